"""Fails when a source file includes a header that lies above it. Usage: check_includes.py ROOT FOLDER..."""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
SERVER_MAY_USE = ["engine", "game/core", "game/protocol", "game/data", "server"]


def violations(root, folder, allowed):
    prefixes = tuple(f"{name}/" for name in allowed)
    for path in sorted((root / folder).rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for header in INCLUDE.findall(path.read_text()):
                if not header.startswith(prefixes):
                    yield f'{path.relative_to(root)}: error: {folder}/ may not include "{header}"'


def main(root, *game_folders):
    layers = ["engine", *(f"game/{name}" for name in game_folders)]
    rules = {layer: layers[: index + 1] for index, layer in enumerate(layers)} | {"server": SERVER_MAY_USE}
    found = [line for folder, allowed in rules.items() for line in violations(Path(root), folder, allowed)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main(*sys.argv[1:])
