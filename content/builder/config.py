"""The property lists the game reads before its database: language.plist and res_config.plist."""
import plistlib
from pathlib import Path

from . import names
from .context import BuildError, digest, load_yaml, mark_built, up_to_date

ORDER = 5
HERE = Path(__file__)
FILES = {"config/language.yaml": "language.plist", "config/res_config.yaml": "res_config.plist"}


def build(context):
    context = context.inside(names.PACK)
    for source, target in FILES.items():
        path = context.source / source
        key = digest(path, HERE)
        if up_to_date(context, target, key):
            continue
        values = load_yaml(path, source) or {}
        for name, value in values.items():
            if not isinstance(value, str):
                raise BuildError(f"{source}: {name} must be a text (quote it)")
        context.out(target).write_bytes(plistlib.dumps(values, sort_keys=False))
        mark_built(context, target, key)
