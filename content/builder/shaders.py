"""The shader sources that labels of their own look read at run time: shaders/ becomes Shaders/ of the pack."""
from pathlib import Path

from . import names
from .context import digest, mark_built, up_to_date

ORDER = 6
HERE = Path(__file__)


def build(context):
    context = context.inside(names.PACK)
    for path in sorted((context.source / "shaders").glob("*.[vf]sh")):
        target = f"Shaders/{path.name}"
        key = digest(path, HERE)
        if up_to_date(context, target, key):
            continue
        context.out(target).write_bytes(path.read_bytes())
        mark_built(context, target, key)
