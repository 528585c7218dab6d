"""The items a layout lists, each made into a node of the engine kind it stands for, with its size."""
from . import names, theme_marks
from .context import BuildError
from .layout_binary import Node

CONTAINERS = ("row", "column", "grid", "node", "list", "frame")
ITEM_TYPES = ("label", "button", "tab", "sprite", "layout", "bar", "slot", "divider") + CONTAINERS
COMMON_KEYS = {"member", "id", "class", "size", "at", "align", "offset", "anchor", "scale", "rotation", "opacity",
               "visible", "tag", "repeat", "from", "style"}
ITEM_KEYS = {
    "label": {"width", "color", "halign", "valign"},
    "button": {"click", "enabled", "selected", "color"},
    "tab": {"click", "enabled", "selected"},
    "sprite": {"insets", "flip", "framed"},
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

TOUCH_UP_INSIDE = 32  # the control event of a tap that ends on the button
# Room kept between a caption of more than one letter and either edge of its button: the rim of the button pictures
# and a little air.
CAPTION_MARGIN = 14


def expand_repeats(items, where):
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


def set_box(node, size, position, anchor=None):
    """Sets a node's box (size as drawn, after its scale); the anchor stays as the item set it, else the centre."""
    node.set("contentSize", "size", tuple(float(v) for v in (node.unscaled or size)))
    node.set("anchorPoint", "point", tuple(anchor or node.get("anchorPoint") or (0.5, 0.5)))
    node.set("position", "point", tuple(float(v) for v in position))


def anchor_point(node, size, left, top, parent_height):
    """Where a node's anchor lands when its box's top-left corner is at (left, top), y counted down."""
    ax, ay = node.get("anchorPoint") or (0.5, 0.5)
    return left + size[0] * ax, parent_height - top - size[1] * (1 - ay)


class Items:
    """The item makers of LayoutFile: item_<type>(item, value) -> (node, size)."""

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

    def caption(self, text):
        """A text as a layout gives it: a number is the id of a text of the tables, which the game shows in the
        player's language, and a string is shown as it stands. Wording is always an id; a string holds only
        figures and signs, such as a sample value that the code replaces."""
        if isinstance(text, int) and not isinstance(text, bool):
            return text, self.c.text(text, self.where)
        text = str(text)
        if any(character.isalpha() for character in text):
            self.error(f"wording in a layout must be a text id of tables/texts, not {text!r}")
        return None, text

    def item_label(self, item, text):
        look = self.text_style(item, "text")
        node = Node("Label", "Label")
        text_id, text = self.caption(text)
        node.set("text", "text", text)
        if text_id is not None:
            node.set("textId", "int", text_id)
        node.set("font", "text", self.c.theme["font"])
        node.set("fontSize", "float", look["font_size"])
        node.set("color", "color", tuple(item.get("color", look["color"])))
        if "outline" in look:
            node.set("outlineColor", "color", tuple(look["outline"]))
        halign = item.get("halign", "center")
        node.set("horizontalAlignment", "int", {"left": 0, "center": 1, "right": 2}[halign])
        if "valign" in item:  # within a label given its height: a text of a line or several keeps its place
            node.set("verticalAlignment", "int", {"top": 0, "center": 1, "bottom": 2}[item["valign"]])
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
        text_id, text = self.caption(text)
        if text_id is not None:
            node.set("titleId", "int", text_id)
        if not text and style.get("text"):
            # A caption the code writes still takes the style's colours, so that a disabled or selected tab's words
            # stay dark on its pale picture.
            self.title_colours(node, item, style["text"])
        if text:
            look = style.get("text") or self.error(f"unknown style: {item.get('style', default_style)} has no text")
            node.set("title", "text", str(text))
            node.set("titleFont", "text", self.c.theme["font"])
            node.set("titleFontSize", "float", look["font_size"])
            self.title_colours(node, item, look)
            text_width = self.c.measure(text, look["font_size"])[0]
            if "size" not in item:
                size = (max(size[0], text_width + 48), size[1])
            elif len(str(text)) > 1 and text_width + 2 * CAPTION_MARGIN > size[0]:
                self.error(f"caption touches its button's edges: {text!r} is {round(text_width)} wide in {size[0]}")
        node.set("zoomOnTouchDown", "bool", False)
        if item.get("enabled") is False:
            node.set("enabled", "bool", False)
        if item.get("selected"):
            node.set("selected", "bool", True)
        if item.get("click"):
            node.selectors.append(("ccControl", item["click"], TOUCH_UP_INSIDE))
        return node, size

    @staticmethod
    def title_colours(node, item, look):
        node.set("titleColor", "color", tuple(item.get("color", look["color"])))
        for key in ("disabled", "selected"):
            if f"{key}_color" in look:
                node.set(f"titleColor{key.capitalize()}", "color", tuple(look[f"{key}_color"]))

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
        if "framed" in item:
            node.children.append(self.icon_frame(int(item["framed"]), size))
        return node, tuple(size)

    def icon_frame(self, grade, size):
        """The quality frame of an item slot, drawn round a lone icon (`framed: GRADE` on a sprite) so that the
        icon's dark ground reads as a slot: it stays with the picture code sets and hides with it."""
        picture, natural = self.c.picture(f"UI_{theme_marks.QUALITIES[grade][0]}3.png", self.where)
        frame = Node("Sprite", "Sprite")
        frame.set("picture", "picture", picture)
        fit = max(size) * 1.04 / max(natural)
        frame.set("scale", "point", (fit, fit))
        set_box(frame, natural, (size[0] / 2, size[1] / 2))
        return frame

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
        set_box(fill, (max(16, inner[0] * share), inner[1]), (2, size[1] / 2), (0, 0.5))
        back.children.append(fill)
        # The member names the fill, which code shrinks; the background stays.
        self.name_node(fill, {"member": item.get("member")})
        return back, size

    def item_slot(self, item, _):
        style = self.c.style(item.get("style", "slot"), self.where, "frame")
        size = tuple(item.get("size", style["size"]))
        grade = int(item.get("quality", 0))
        node = Node("Node", "Node")
        plate_name = theme_marks.PLATE_NAMES[grade] if "quality" in item else style["picture"]
        frame_name = f"UI_{theme_marks.QUALITIES[grade][0]}2.png" if "quality" in item else style["frame"]
        for name in [plate_name] + ([str(item["icon"])] if "icon" in item else []) + [frame_name]:
            picture, natural = self.c.picture(name, self.where)
            child = Node("Sprite", "Sprite")
            child.set("picture", "picture", picture)
            fit = min(size[0] / natural[0], size[1] / natural[1]) * (0.84 if name == str(item.get("icon")) else 1)
            child.set("scale", "point", (fit, fit))
            set_box(child, natural, (size[0] / 2, size[1] / 2))
            node.children.append(child)
        return node, size

    def container(self, item, items, how, size=None, padding=(0, 0, 0, 0), kind=("Node", "Node")):
        node = Node(*kind)
        if size is None:
            probe = type(self)(self.c, self.where, self.stem, self.spec)
            built = [(i, *probe.item(i)) for i in expand_repeats(items, self.where)]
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
        probe = type(self)(self.c, self.where, self.stem, self.spec)
        built = [(i, *probe.item(i)) for i in expand_repeats(items, self.where)]
        content = probe.flow(how, built, options, size)[0]
        content = (max(content[0], size[0]), max(content[1], size[1])) if not horizontal else (
            max(content[0], size[0]), size[1])
        node = Node("ScrollView", "ScrollView")
        node.set("direction", "int", 0 if horizontal else 1)
        node.set("viewSize", "size", size)
        container = Node("Node", "Node")
        self.arrange(container, content, items, how, options, (0, 0, 0, 0))
        # The container's top meets the view's top, so the first items show.
        set_box(container, content, (0, size[1] - content[1]), (0, 0))
        node.children.append(container)
        return node, size

    # Timelines -----------------------------------------------------------------------------------------------
