"""Fails when the source breaks one of the naming rules that the compiler cannot hold. Usage: check_names.py ROOT

- A wire field has a name: no member of a message under game/protocol/ is called value1, value2, ...
- A button whose selector follows the rule ("onClick<Name>:" answered by onClickButtonCallBack_<Name>) is bound by
  its name with ON_CLICK; only selectors that break the rule are written out in a screen's bind().
"""
import re
import sys
from pathlib import Path

NUMBERED_FIELD = re.compile(r"\bvalue[0-9]+\b")
TYPED_SELECTOR = re.compile(
    r'layout\.button\(\s*"onClick(?P<name>[A-Za-z0-9_]+):"\s*,\s*&[A-Za-z0-9_:]+::onClickButtonCallBack_(?P=name)\s*\)'
)
# Selectors of the rule's spelling still written out, each with its reason.
TYPED_ON_PURPOSE = {
    # A handler bound by its name must answer a button of some layout of the pack, and no layout holds this panel.
    "UIInstanceDifficultyCloseBtn",
}


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


def numbered_fields(root):
    for path in sorted((root / "game" / "protocol").rglob("*.h")):
        text = path.read_text()
        for found in NUMBERED_FIELD.finditer(text):
            yield f"{path.relative_to(root)}:{line_of(text, found.start())}: error: the wire field {found.group(0)} " \
                  "takes its name from what it carries"


def typed_selectors(root):
    for path in sorted((root / "game").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text()
        for found in TYPED_SELECTOR.finditer(text):
            if found.group("name") in TYPED_ON_PURPOSE:
                continue
            yield f"{path.relative_to(root)}:{line_of(text, found.start())}: error: onClick{found.group('name')}: " \
                  f"follows the rule; define its handler with ON_CLICK instead of binding it in bind()"


def main(root):
    root = Path(root)
    found = [*numbered_fields(root), *typed_selectors(root)]
    sys.exit("\n".join(found) or None)


if __name__ == "__main__":
    main(*sys.argv[1:])
