"""Compiles the layouts of layouts/<Folder>/<Name>.yaml into 20130603/Files/<Folder>/<Name>.ccbi.

A layout names a style of theme/styles.yaml and lists its items; rows, columns, grids and alignment are resolved
here into positions, so the file holds only finished nodes. See content/README.md for the items and their keys.
"""
import functools
from pathlib import Path

import yaml
from PIL import Image, ImageFont

from . import layout_binary, names, sheets, theme
from .context import BuildError, digest, mark_built, up_to_date
from .layout_binary import Node, Timeline, Value

ORDER = 30
HERE = Path(__file__)
STYLES = "theme/styles.yaml"
SOURCES = "layouts"

CONTAINERS = ("row", "column", "grid", "node", "list", "frame")
ITEM_TYPES = ("label", "button", "tab", "sprite", "layout", "bar", "slot", "divider") + CONTAINERS
COMMON_KEYS = {"member", "id", "class", "size", "at", "align", "offset", "anchor", "scale", "rotation", "opacity",
               "visible", "tag", "repeat", "from", "style"}
ITEM_KEYS = {
    "label": {"width", "color", "halign"},
    "button": {"click", "enabled", "selected", "color"},
    "tab": {"click", "enabled", "selected"},
    "sprite": {"insets", "flip"},
    "layout": set(),
    "bar": {"value", "back_member"},
    "slot": {"quality", "icon"},
    "divider": set(),
    "row": {"gap", "valign"},
    "column": {"gap", "halign"},
    "grid": {"columns", "gap", "cell"},
    "node": set(),
    "list": {"gap", "direction", "halign"},
    "frame": {"items", "arrange", "gap", "halign", "valign"},
}
TOP_KEYS = {"class", "style", "modal", "size", "title", "title_member", "close", "close_member", "body", "arrange",
            "gap",
            "halign", "valign", "timelines", "autoplay", "kind"}
ALIGNMENTS = {
    "top-left": (0, 0), "top": (0.5, 0), "top-right": (1, 0), "left": (0, 0.5), "center": (0.5, 0.5),
    "right": (1, 0.5), "bottom-left": (0, 1), "bottom": (0.5, 1), "bottom-right": (1, 1),
}
TOUCH_UP_INSIDE = 32
TIMELINE_TYPES = {"position": "point", "scale": "point", "opacity": "int", "rotation": "float", "visible": "bool",
                  "color": "color", "picture": "picture", "contentSize": "size"}


class Compiler:
    """Compiles every layout of one build; nested layouts are compiled once, on first use."""

    def __init__(self, context):
        self.context = context
        self.root = context.source / SOURCES
        with open(context.source / STYLES, encoding="utf-8") as file:
            self.theme = yaml.safe_load(file)
        self.styles = self.theme["styles"]
        self.screen = tuple(self.theme["screen"])
        self.compiled = {}  # layout name -> (root class, root kind, size, key)
        self.active = []
        self._frames = None

    # Pictures ------------------------------------------------------------------------------------------------

    def frames(self):
        """frame name -> (sheet in the pack, size in points), over every sheet the theme draws."""
        if self._frames is None:
            self._frames = {}
            for sheet in theme.theme_sheets():
                path = self.context.output / sheet
                for frame in sheets.frames_of(path):
                    self._frames.setdefault(frame, (sheet, path))
        return self._frames

    def picture(self, name, where):
        """A picture reference: a frame of a theme sheet, or a picture file of the pack (a path with a '/')."""
        if "/" in name:
            path = self.context.output / name
            if not path.is_file():
                raise BuildError(f"{where}: unknown picture: {name}")
            with Image.open(path) as image:
                return ("", name), image.size
        found = self.frames().get(name)
        if found is None:
            raise BuildError(f"{where}: unknown picture: {name}")
        sheet, path = found
        return (sheet, name), sheets.frame_size(path, name)

    def style(self, name, where, wanted=None):
        style = self.styles.get(name)
        if style is None or (wanted and wanted not in style):
            raise BuildError(f"{where}: unknown style: {name}")
        return style

    # Text ----------------------------------------------------------------------------------------------------

    @functools.lru_cache(maxsize=64)
    def font(self, size):
        return ImageFont.truetype(str(self.context.output / self.theme["font"]), int(size))

    def measure(self, text, size, width=None):
        face = self.font(size)
        line_height = round(size * 1.3)
        if width is None:
            lines = str(text).split("\n")
            return max(face.getlength(line) for line in lines), line_height * len(lines)
        count = 0
        for paragraph in str(text).split("\n"):
            line = ""
            count += 1
            for word in paragraph.split(" "):
                trial = f"{line} {word}".strip()
                if line and face.getlength(trial) > width:
                    count += 1
                    line = word
                else:
                    line = trial
        return width, line_height * count

    # Layout files ----------------------------------------------------------------------------------------------

    def source(self, name):
        return self.root / f"{name}.yaml"

    def compile(self, name):
        """Compiles layouts/<name>.yaml when needed; returns its root class, kind, size and build key."""
        if name in self.compiled:
            return self.compiled[name]
        if name in self.active:
            raise BuildError(f"{self.source(self.active[-1])}: nested layouts form a loop: {' -> '.join(self.active)}")
        path = self.source(name)
        if not path.is_file():
            where = self.source(self.active[-1]) if self.active else path
            raise BuildError(f"{where}: unknown nested layout: {name}")
        self.active.append(name)
        try:
            with open(path, encoding="utf-8") as file:
                spec = yaml.safe_load(file) or {}
            where = str(path.relative_to(self.context.source.parent))
            nested = sorted(set(_nested_names(spec)))
            nested_keys = [self.compile(n)[3] for n in nested]
            key = digest(path, self.context.source / STYLES, HERE, Path(layout_binary.__file__),
                         Path(theme.__file__), nested_keys)
            folder, _, stem = name.rpartition("/")
            target = names.layout_path(folder, stem)
            summary = self.context.stamps / (target.replace("/", "~") + ".summary")
            if up_to_date(self.context, target, key) and summary.exists():
                class_name, kind, width, height = summary.read_text().split("\n")
                result = (class_name, kind, (float(width), float(height)), key)
            else:
                root, timelines, autoplay = LayoutFile(self, where, stem, spec).build()
                data = layout_binary.encode(root, timelines, autoplay)
                self.context.out(target).write_bytes(data)
                size = root.get("contentSize")
                summary.parent.mkdir(parents=True, exist_ok=True)
                summary.write_text(f"{root.class_name}\n{root.kind}\n{size[0]}\n{size[1]}")
                mark_built(self.context, target, key)
                result = (root.class_name, root.kind, tuple(size), key)
            self.compiled[name] = result
            return result
        finally:
            self.active.pop()


def _describe(item):
    kind = next((k for k in item if k in ITEM_TYPES), "item")
    if item.get("member"):
        return str(item["member"])
    return kind if kind in CONTAINERS or kind == "item" else f"{kind} {str(item[kind])[:24]!r}"


def _nested_names(spec):
    if isinstance(spec, dict):
        if isinstance(spec.get("layout"), str):
            yield spec["layout"]
        for value in spec.values():
            yield from _nested_names(value)
    elif isinstance(spec, list):
        for value in spec:
            yield from _nested_names(value)


def _expand(items, where):
    """Items with `repeat: n` become n copies; "{}" in their texts becomes the number, from `from` (1) on."""
    result = []
    for item in items or []:
        if not isinstance(item, dict):
            raise BuildError(f"{where}: an item must be a mapping, not {item!r}")
        count = item.get("repeat")
        if count is None:
            result.append(item)
            continue
        first = item.get("from", 1)
        for number in range(first, first + int(count)):
            copy_ = _substitute({k: v for k, v in item.items() if k not in ("repeat", "from")}, str(number))
            result.append(copy_)
    return result


def _substitute(value, number):
    """"{}" becomes the number everywhere inside a repeated item, but for items repeated themselves."""
    if isinstance(value, str):
        return value.replace("{}", number)
    if isinstance(value, dict):
        if "repeat" in value:
            return value
        return {k: _substitute(v, number) for k, v in value.items()}
    if isinstance(value, list):
        return [_substitute(v, number) for v in value]
    return value


class LayoutFile:
    """One layout: builds the node tree and its timelines."""

    def __init__(self, compiler, where, stem, spec):
        self.c = compiler
        self.where = where
        self.stem = stem
        self.spec = spec
        self.members = {}
        self.ids = {}

    def error(self, message):
        raise BuildError(f"{self.where}: {message}")

    def name_node(self, node, item):
        member = item.get("member")
        if member:
            if member in self.members:
                self.error(f"duplicate id: member {member}")
            self.members[member] = node
            node.member = member
        if "id" in item:
            if item["id"] in self.ids or item["id"] in self.members:
                self.error(f"duplicate id: {item['id']}")
            self.ids[item["id"]] = node

    # The whole file --------------------------------------------------------------------------------------------

    def build(self):
        spec = self.spec
        for key in spec:
            if key not in TOP_KEYS:
                self.error(f"unknown key: {key}")
        style_name = spec.get("style", "screen")
        class_name = spec.get("class", self.stem)
        screen_w, screen_h = self.c.screen
        if style_name in ("window", "popup"):
            root, panel = self.panel(class_name, style_name, spec)
        elif style_name == "screen":
            root = Node(class_name, spec.get("kind", "Layer"))
            size = tuple(spec.get("size", (screen_w, screen_h)))
            _geometry(root, size, (0, 0), (0, 0))
            if spec.get("modal"):
                root.children.append(self.shield())
            self.arrange(root, size, spec.get("body"), spec.get("arrange", "stack"), spec, (0, 0, 0, 0))
            panel = None
        else:
            style = self.c.style(style_name, self.where, "picture")
            size = tuple(spec.get("size") or self.error("a layout of a frame style needs a size"))
            root = Node(class_name, spec.get("kind", "Layer"))
            _geometry(root, size, (0, 0), (0, 0))
            back = self.nine_slice(style, size, "background")
            _geometry(back, size, (size[0] / 2, size[1] / 2))
            root.children.append(back)
            self.arrange(root, size, spec.get("body"), spec.get("arrange", "row"), spec, style.get("padding", (0,) * 4))
            panel = None
        self.ids.setdefault("root", root)
        timelines = self.timelines(spec, style_name, panel)
        autoplay = spec.get("autoplay", "open" if panel is not None else "")
        if autoplay and not any(t.name == autoplay for t in timelines):
            self.error(f"unknown timeline to start: {autoplay}")
        return root, timelines, autoplay

    def panel(self, class_name, style_name, spec):
        style = self.c.style(style_name, self.where)
        screen_w, screen_h = self.c.screen
        root = Node(class_name, "Layer")
        _geometry(root, (screen_w, screen_h), (0, 0), (0, 0))
        root.children.append(self.shield())
        size = tuple(spec.get("size") or self.error(f"a {style_name} needs a size"))
        if "shadow" in style:
            shadow = style["shadow"]
            spread = shadow["spread"]
            shade_size = (size[0] + 2 * spread, size[1] + 2 * spread)
            shade = self.nine_slice(shadow, shade_size)
            _geometry(shade, shade_size, (screen_w / 2, screen_h / 2 - shadow["drop"]))
            root.children.append(shade)
        panel = self.nine_slice(style, size, "panel")
        _geometry(panel, size, (screen_w / 2, screen_h / 2))
        root.children.append(panel)
        self.ids["panel"] = panel
        padding = style.get("padding", (0, 0, 0, 0))
        content = Node("Node", "Node")
        content_size = (size[0] - padding[0] - padding[2], size[1] - padding[1] - padding[3])
        _geometry(content, content_size, (padding[0] + content_size[0] / 2, padding[3] + content_size[1] / 2))
        panel.children.append(content)
        options = dict(spec)
        options.setdefault("valign", "center" if style_name == "popup" else "top")
        self.arrange(content, content_size, spec.get("body"), spec.get("arrange", "column"), options, (0, 0, 0, 0))
        if "title" in spec:
            title_style = style["title"]
            item = {"label": spec["title"], "style": title_style["style"], "member": spec.get("title_member")}
            node, node_size = self.item(item)
            look = self.c.styles[title_style["style"]]
            if "picture" in look:
                # A title on a ribbon: the label sits in the middle of the ribbon's picture.
                ribbon_size = (max(look["size"][0], node_size[0] + 120), look["size"][1])
                ribbon = self.nine_slice(look, ribbon_size)
                _geometry(ribbon, ribbon_size, (size[0] / 2, size[1] - title_style["top"]))
                _geometry(node, node_size, (ribbon_size[0] / 2, ribbon_size[1] / 2 + 2))
                ribbon.children.append(node)
                node = ribbon
            else:
                _geometry(node, node_size, (size[0] / 2, size[1] - title_style["top"]))
            panel.children.append(node)
        if "close" in spec:
            close = style["close"]
            item = {"button": "", "style": close["style"], "click": spec["close"], "member": spec.get("close_member")}
            node, node_size = self.item(item)
            dx, dy = close["corner"]
            _geometry(node, node_size, (size[0] + dx, size[1] - dy))
            panel.children.append(node)
        return root, panel

    def shield(self):
        """A screen-sized button without a picture: it swallows every touch that nothing above it takes."""
        screen_w, screen_h = self.c.screen
        shield = Node("ControlButton", "ControlButton")
        _geometry(shield, (screen_w, screen_h), (screen_w / 2, screen_h / 2))
        shield.set("zoomOnTouchDown", "bool", False)
        return shield

    def nine_slice(self, style, size, what=""):
        picture, _ = self.c.picture(style["picture"], self.where)
        node = Node("Scale9Sprite", "Scale9Sprite")
        node.set("picture", "picture", picture)
        node.set("insets", "insets", tuple(style.get("insets", (0, 0, 0, 0))))
        return node

    # Arranging children ----------------------------------------------------------------------------------------

    def arrange(self, parent, size, items, how, options, padding):
        """Places items inside parent's box (size), within padding [left, top, right, bottom]."""
        items = _expand(items, self.where)
        built = [(item, *self.item(item)) for item in items]
        inner = (size[0] - padding[0] - padding[2], size[1] - padding[1] - padding[3])
        left, top = padding[0], padding[1]
        if how == "stack":
            for item, node, node_size in built:
                self.place(node, node_size, item, size, padding)
                parent.children.append(node)
            return
        group = Node("Node", "Node")
        group_size, placed = self.flow(how, built, options, inner)
        if group_size[0] > inner[0] + 1 or group_size[1] > inner[1] + 1:
            self.error(f"the {how} of {', '.join(_describe(i) for i, _, _ in built)} takes "
                       f"{group_size[0]:g} x {group_size[1]:g} points, more than its box of {inner[0]:g} x {inner[1]:g}")
        for node, x, y, node_size in placed:
            _geometry(node, node_size, _anchor_point(node, node_size, x, y, group_size[1]))
            group.children.append(node)
        # The flow sits at the top of the box, centred across; a frame's valign may move it.
        valign = options.get("valign", "top" if how == "column" else "center")
        oy = {"top": 0, "center": (inner[1] - group_size[1]) / 2, "bottom": inner[1] - group_size[1]}[valign]
        halign = options.get("halign", "center") if how != "row" else options.get("justify", "left")
        ox = {"left": 0, "center": (inner[0] - group_size[0]) / 2, "right": inner[0] - group_size[0]}.get(halign, 0)
        for node in group.children:
            x, y = node.get("position")
            node.set("position", "point", (x + left + ox, y + (size[1] - top - oy - group_size[1])))
            parent.children.append(node)

    def flow(self, how, built, options, inner):
        """Positions (top-left, y down) of items in a row, column or grid, and the size they take."""
        placed = []
        if how == "column":
            gap = options.get("gap", 12)
            width = max([s[0] for _, _, s in built] + [0])
            y = 0
            for item, node, node_size in built:
                halign = item.get("align", options.get("halign", "center"))
                x = {"left": 0, "center": (width - node_size[0]) / 2, "right": width - node_size[0]}.get(halign, 0)
                placed.append((node, x, y, node_size))
                y += node_size[1] + gap
            return (width, max(0, y - gap)), placed
        if how == "row":
            gap = options.get("gap", 16)
            height = max([s[1] for _, _, s in built] + [0])
            x = 0
            for item, node, node_size in built:
                valign = item.get("align", options.get("valign", "center"))
                y = {"top": 0, "center": (height - node_size[1]) / 2, "bottom": height - node_size[1]}.get(valign, 0)
                placed.append((node, x, y, node_size))
                x += node_size[0] + gap
            return (max(0, x - gap), height), placed
        if how == "grid":
            columns = int(options.get("columns", 4))
            gap = options.get("gap", [12, 12])
            gap = (gap, gap) if isinstance(gap, (int, float)) else tuple(gap)
            widest = max([s[0] for _, _, s in built] + [0])
            tallest = max([s[1] for _, _, s in built] + [0])
            cell = options.get("cell") or (widest, tallest)
            for index, (item, node, node_size) in enumerate(built):
                col, row = index % columns, index // columns
                x = col * (cell[0] + gap[0]) + (cell[0] - node_size[0]) / 2
                y = row * (cell[1] + gap[1]) + (cell[1] - node_size[1]) / 2
                placed.append((node, x, y, node_size))
            rows = (len(built) + columns - 1) // columns
            used_columns = min(columns, len(built))
            return (used_columns * cell[0] + max(0, used_columns - 1) * gap[0],
                    rows * cell[1] + max(0, rows - 1) * gap[1]), placed
        self.error(f"unknown arrangement: {how}")

    def place(self, node, node_size, item, box, padding):
        """A child of a stack: by `at` (its top-left corner, y down) or by `align` and `offset`."""
        if "at" in item:
            x, y = item["at"]
        else:
            ax, ay = ALIGNMENTS.get(item.get("align", "center")) or self.error(f"unknown alignment: {item['align']}")
            inner_w = box[0] - padding[0] - padding[2]
            inner_h = box[1] - padding[1] - padding[3]
            x = padding[0] + (inner_w - node_size[0]) * ax
            y = padding[1] + (inner_h - node_size[1]) * ay
        dx, dy = item.get("offset", (0, 0))
        _geometry(node, node_size, _anchor_point(node, node_size, x + dx, y + dy, box[1]))

    # Items ---------------------------------------------------------------------------------------------------

    def item(self, item):
        kinds = [k for k in item if k in ITEM_TYPES]
        if len(kinds) != 1:
            self.error(f"an item needs exactly one of {', '.join(ITEM_TYPES)}: {item!r}")
        kind = kinds[0]
        for key in item:
            if key != kind and key not in COMMON_KEYS and key not in ITEM_KEYS[kind]:
                self.error(f"unknown key for a {kind}: {key}")
        node, size = getattr(self, f"item_{kind}")(item, item[kind])
        if "class" in item:
            node.class_name = item["class"]
        if kind != "bar":  # a bar names its fill itself
            self.name_node(node, item)
        if "size" in item and kind not in ("label", "button", "tab", "bar", "divider", "slot", "list", "frame", "node"):
            size = tuple(item["size"])
        for key, type_ in (("rotation", "float"), ("opacity", "int"), ("visible", "bool"), ("tag", "int")):
            if key in item:
                node.set(key, type_, item[key])
        if "scale" in item:
            scale = item["scale"]
            scale = (scale, scale) if isinstance(scale, (int, float)) else tuple(scale)
            node.set("scale", "point", scale)
            node.unscaled = tuple(size)
            size = (size[0] * scale[0], size[1] * scale[1])
        if "anchor" in item:
            node.set("anchorPoint", "point", tuple(item["anchor"]))
        return node, size

    def text_style(self, item, default):
        style = self.c.style(item.get("style", default), self.where, "text")
        return style["text"]

    def item_label(self, item, text):
        look = self.text_style(item, "text")
        node = Node("Label", "Label")
        node.set("text", "text", str(text))
        node.set("font", "text", self.c.theme["font"])
        node.set("fontSize", "float", look["font_size"])
        node.set("color", "color", tuple(item.get("color", look["color"])))
        if "outline" in look:
            node.set("outlineColor", "color", tuple(look["outline"]))
        halign = item.get("halign", "center")
        node.set("horizontalAlignment", "int", {"left": 0, "center": 1, "right": 2}[halign])
        width = item.get("width") or (item.get("size") or [None])[0]
        size = self.c.measure(text, look["font_size"], width)
        if "size" in item:
            size = tuple(item["size"])
        if width or "size" in item:
            node.set("dimensions", "size", size)
        return node, size

    def button_node(self, item, text, default_style):
        style = self.c.style(item.get("style", default_style), self.where)
        node = Node("ControlButton", "ControlButton")
        natural = style.get("size")
        if "states" in style:
            for state in ("normal", "highlighted", "disabled", "selected"):
                picture, natural = self.c.picture(style["states"][state], self.where)
                node.set(f"{state}Picture", "picture", picture)
        elif not style.get("hit_area"):
            self.error(f"unknown style: {item.get('style', default_style)} is no button style")
        if "insets" in style:
            node.set("insets", "insets", tuple(style["insets"]))
        size = tuple(item.get("size", style.get("size", natural)))
        if text:
            look = style.get("text") or self.error(f"unknown style: {item.get('style', default_style)} has no text")
            node.set("title", "text", str(text))
            node.set("titleFont", "text", self.c.theme["font"])
            node.set("titleFontSize", "float", look["font_size"])
            node.set("titleColor", "color", tuple(item.get("color", look["color"])))
            for key in ("disabled", "selected"):
                if f"{key}_color" in look:
                    node.set(f"titleColor{key.capitalize()}", "color", tuple(look[f"{key}_color"]))
            text_width = self.c.measure(text, look["font_size"])[0]
            if "size" not in item:
                size = (max(size[0], text_width + 48), size[1])
        node.set("zoomOnTouchDown", "bool", False)
        if item.get("enabled") is False:
            node.set("enabled", "bool", False)
        if item.get("selected"):
            node.set("selected", "bool", True)
        if item.get("click"):
            node.selectors.append(("ccControl", item["click"], TOUCH_UP_INSIDE))
        return node, size

    def item_button(self, item, text):
        return self.button_node(item, text, "button")

    def item_tab(self, item, text):
        return self.button_node(item, text, "tab")

    def item_sprite(self, item, name):
        picture, size = self.c.picture(str(name), self.where)
        if "size" in item:
            node = Node("Scale9Sprite", "Scale9Sprite")
            node.set("insets", "insets", tuple(item.get("insets", (0, 0, 0, 0))))
            size = tuple(item["size"])
        else:
            node = Node("Sprite", "Sprite")
        node.set("picture", "picture", picture)
        if item.get("flip"):
            node.set("flipX", "bool", True)
        return node, tuple(size)

    def item_layout(self, item, name):
        class_name, kind, size, _ = self.c.compile(str(name))
        folder, _, stem = str(name).rpartition("/")
        node = Node(class_name, kind, nested=names.layout_path(folder, stem))
        return node, size

    def item_divider(self, item, _):
        style = self.c.style(item.get("style", "divider"), self.where, "picture")
        width = (item.get("size") or [style["size"][0]])[0]
        size = (width, style["size"][1])
        return self.nine_slice(style, size, "divider"), size

    def item_bar(self, item, value):
        style = self.c.style(item.get("style", "bar"), self.where, "fill")
        size = tuple(item.get("size", style["size"]))
        back = self.nine_slice(style, size, "bar")
        if item.get("back_member"):
            self.name_node(back, {"member": item["back_member"]})
        fill_picture, fill_size = self.c.picture(style["fill"], self.where)
        fill = Node("Scale9Sprite", "Scale9Sprite")
        fill.set("picture", "picture", fill_picture)
        fill.set("insets", "insets", (8, 6, 8, 6))
        inner = (size[0] - 4, size[1] - 6)
        share = max(0.0, min(1.0, float(value if value is not None else 1)))
        _geometry(fill, (max(16, inner[0] * share), inner[1]), (2, size[1] / 2), (0, 0.5))
        back.children.append(fill)
        # The member names the fill, which code shrinks; the background stays.
        self.name_node(fill, {"member": item.get("member")})
        return back, size

    def item_slot(self, item, _):
        style = self.c.style(item.get("style", "slot"), self.where, "frame")
        size = tuple(item.get("size", style["size"]))
        grade = int(item.get("quality", 0))
        node = Node("Node", "Node")
        plate_name = theme.PLATE_NAMES[grade] if "quality" in item else style["picture"]
        frame_name = f"UI_{theme.QUALITIES[grade][0]}2.png" if "quality" in item else style["frame"]
        for name in [plate_name] + ([str(item["icon"])] if "icon" in item else []) + [frame_name]:
            picture, natural = self.c.picture(name, self.where)
            child = Node("Sprite", "Sprite")
            child.set("picture", "picture", picture)
            fit = min(size[0] / natural[0], size[1] / natural[1]) * (0.84 if name == str(item.get("icon")) else 1)
            child.set("scale", "point", (fit, fit))
            _geometry(child, natural, (size[0] / 2, size[1] / 2))
            node.children.append(child)
        return node, size

    def container(self, item, items, how, size=None, padding=(0, 0, 0, 0), kind=("Node", "Node")):
        node = Node(*kind)
        if size is None:
            probe = LayoutFile(self.c, self.where, self.stem, self.spec)
            built = [(i, *probe.item(i)) for i in _expand(items, self.where)]
            if how == "stack":
                size = (max([s[0] for _, _, s in built] + [0]), max([s[1] for _, _, s in built] + [0]))
            else:
                size = probe.flow(how, built, item, (0, 0))[0]
            size = (size[0] + padding[0] + padding[2], size[1] + padding[1] + padding[3])
        self.arrange(node, size, items, how, item, padding)
        return node, tuple(size)

    def item_row(self, item, items):
        return self.container(item, items, "row", item.get("size"))

    def item_column(self, item, items):
        return self.container(item, items, "column", item.get("size"))

    def item_grid(self, item, items):
        return self.container(item, items, "grid", item.get("size"))

    def item_node(self, item, items):
        return self.container(item, items, "stack", item.get("size"))

    def item_frame(self, item, style_name):
        """A framed box: `frame: STYLE` with its items under `items`."""
        style = self.c.style(str(style_name), self.where, "picture")
        padding = tuple(style.get("padding", (0, 0, 0, 0)))
        node, size = self.container(item, item.get("items"), item.get("arrange", "column"), item.get("size"), padding,
                                    ("Scale9Sprite", "Scale9Sprite"))
        picture, _ = self.c.picture(style["picture"], self.where)
        node.set("picture", "picture", picture)
        node.set("insets", "insets", tuple(style.get("insets", (0, 0, 0, 0))))
        return node, size

    def item_list(self, item, items):
        """A scroll view showing its items in a column (or a row), clipped to `size`."""
        size = tuple(item.get("size") or self.error("a list needs a size"))
        horizontal = item.get("direction", "vertical") == "horizontal"
        how = "row" if horizontal else "column"
        options = dict(item)
        options.setdefault("gap", 8)
        probe = LayoutFile(self.c, self.where, self.stem, self.spec)
        built = [(i, *probe.item(i)) for i in _expand(items, self.where)]
        content = probe.flow(how, built, options, size)[0]
        content = (max(content[0], size[0]), max(content[1], size[1])) if not horizontal else (
            max(content[0], size[0]), size[1])
        node = Node("ScrollView", "ScrollView")
        node.set("direction", "int", 0 if horizontal else 1)
        node.set("viewSize", "size", size)
        container = Node("Node", "Node")
        self.arrange(container, content, items, how, options, (0, 0, 0, 0))
        # The container's top meets the view's top, so the first items show.
        _geometry(container, content, (0, size[1] - content[1]), (0, 0))
        node.children.append(container)
        return node, size

    # Timelines -----------------------------------------------------------------------------------------------

    def timelines(self, spec, style_name, panel):
        given = spec.get("timelines") or {}
        result = []
        if panel is not None and "open" not in given:
            given = dict(given)
            given["open"] = {
                "duration": 0.25,
                "tracks": [
                    {"node": "panel", "property": "scale", "keys": [[0, 0.86, "backOut"], [0.25, 1.0]]},
                    {"node": "panel", "property": "opacity", "keys": [[0, 0, "out"], [0.15, 255]]},
                ],
            }
        ids = layout_binary.number_nodes(self.ids["root"])
        for name, timeline in given.items():
            for key in timeline:
                if key not in ("duration", "tracks", "callbacks"):
                    self.error(f"timeline {name}: unknown key: {key}")
            duration = float(timeline.get("duration", 0))
            built = Timeline(str(name), duration)
            for track in timeline.get("tracks", []):
                target = self.ids.get(track.get("node")) or self.members.get(track.get("node"))
                if target is None:
                    self.error(f"timeline {name}: unknown node: {track.get('node')}")
                prop = track.get("property")
                type_ = TIMELINE_TYPES.get(prop) or self.error(f"timeline {name}: unknown property: {prop}")
                keys = []
                for key in track.get("keys", []):
                    time, value = float(key[0]), key[1]
                    easing = key[2] if len(key) > 2 else "linear"
                    if easing not in layout_binary.EASINGS:
                        self.error(f"timeline {name}: unknown easing: {easing}")
                    rate = float(key[3]) if len(key) > 3 else 2.0 if easing in ("in", "out", "inOut") else 0.0
                    if keys and time < keys[-1][0]:
                        self.error(f"timeline {name}: keys of {prop} go back in time")
                    if type_ == "point" and isinstance(value, (int, float)):
                        value = (value, value)
                    if type_ == "picture":
                        value = self.c.picture(str(value), self.where)[0]
                    keys.append((time, easing, rate, Value(type_, value)))
                built.tracks.append((ids[id(target)], prop, keys))
            for time, selector in timeline.get("callbacks", []):
                built.callbacks.append((float(time), str(selector)))
            result.append(built)
        return result


def _geometry(node, size, position, anchor=None):
    """Sets a node's box (size as drawn, after its scale); the anchor stays as the item set it, else the centre."""
    node.set("contentSize", "size", tuple(float(v) for v in (node.unscaled or size)))
    node.set("anchorPoint", "point", tuple(anchor or node.get("anchorPoint") or (0.5, 0.5)))
    node.set("position", "point", tuple(float(v) for v in position))


def _anchor_point(node, size, left, top, parent_height):
    """Where a node's anchor lands when its box's top-left corner is at (left, top), y counted down."""
    ax, ay = node.get("anchorPoint") or (0.5, 0.5)
    return left + size[0] * ax, parent_height - top - size[1] * (1 - ay)


def layout_names(context):
    root = context.source / SOURCES
    return sorted(str(p.relative_to(root).with_suffix("")) for p in root.rglob("*.yaml"))


def build(context):
    context = context.inside(names.PACK)
    compiler = Compiler(context)
    for name in layout_names(context):
        compiler.compile(name)
