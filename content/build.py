#!/usr/bin/env python3
"""Builds the sample content pack from the sources beside this file. Usage: build.py OUTPUT_FOLDER

Each module of builder/ that has a function build(context) adds its part of the pack. Work is skipped when the
outputs are newer than their sources, so an edit rebuilds only what it touches.
"""
import importlib
import pkgutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

from builder.context import BuildError, Context  # noqa: E402


def main(output):
    context = Context(source=HERE, output=Path(output))
    import builder

    steps = []
    for module in pkgutil.iter_modules(builder.__path__):
        loaded = importlib.import_module(f"builder.{module.name}")
        if hasattr(loaded, "build"):
            steps.append((getattr(loaded, "ORDER", 50), module.name, loaded))
    try:
        for _, _, module in sorted(steps):
            module.build(context)
    except BuildError as error:
        sys.exit(f"content: error: {error}")


if __name__ == "__main__":
    main(sys.argv[1])
