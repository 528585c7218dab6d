"""One layout file: its root by style (window, popup, screen or a frame), the arranging of items in rows, columns,
grids and stacks, and its timelines."""
import math

from . import layout_binary
from .context import BuildError, load_yaml
from .layout_binary import Node, Timeline, Value
from .layout_items import CONTAINERS, ITEM_TYPES, Items, anchor_point, expand_repeats, set_box

TOP_KEYS = {"class", "style", "modal", "size", "title", "title_member", "close", "close_member", "back_member", "body",
            "arrange", "gap", "halign", "valign", "timelines", "autoplay", "kind", "lies_over"}
ALIGNMENTS = {
    "top-left": (0, 0), "top": (0.5, 0), "top-right": (1, 0), "left": (0, 0.5), "center": (0.5, 0.5),
    "right": (1, 0.5), "bottom-left": (0, 1), "bottom": (0.5, 1), "bottom-right": (1, 1),
}
# The tag of a window's close button: the game's back key presses the close button of the window on top.
CLOSE_BUTTON_TAG = 9998
# The least room between a window's title ribbon and the screen's top.
PANEL_MARGIN = 2
TIMELINE_TYPES = {"position": "point", "scale": "point", "opacity": "int", "rotation": "float", "visible": "bool",
                  "color": "color", "picture": "picture", "contentSize": "size"}


def _describe(item):
    kind = next((k for k in item if k in ITEM_TYPES), "item")
    if item.get("member"):
        return str(item["member"])
    return kind if kind in CONTAINERS or kind == "item" else f"{kind} {str(item[kind])[:24]!r}"


class LayoutFile(Items):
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
            set_box(root, size, (0, 0), (0, 0))
            if spec.get("modal"):
                root.children.append(self.shield())
            self.arrange(root, size, spec.get("body"), spec.get("arrange", "stack"), spec, (0, 0, 0, 0))
            panel = None
            if "lies_over" in spec:
                # A page laid over a window's body stands where that window stands.
                window = load_yaml(self.c.source(spec["lies_over"]), spec["lies_over"]) or {}
                self.lower(root.children[1 if spec.get("modal") else 0:], self.window_drop(window))
        else:
            style = self.c.style(style_name, self.where, "picture")
            size = tuple(spec.get("size") or self.error("a layout of a frame style needs a size"))
            root = Node(class_name, spec.get("kind", "Layer"))
            set_box(root, size, (0, 0), (0, 0))
            back = self.nine_slice(style, size, "background")
            set_box(back, size, (size[0] / 2, size[1] / 2))
            root.children.append(back)
            self.arrange(root, size, spec.get("body"), spec.get("arrange", "row"), spec, style.get("padding", (0,) * 4))
            panel = None
        if "back_member" in spec:
            # A screen whose close button is in its body names it for the back key.
            button = self.members.get(spec["back_member"]) or self.error(f"unknown back_member: {spec['back_member']}")
            button.set("tag", "int", CLOSE_BUTTON_TAG)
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
        set_box(root, (screen_w, screen_h), (0, 0), (0, 0))
        root.children.append(self.shield())
        size = tuple(spec.get("size") or self.error(f"a {style_name} needs a size"))
        if "shadow" in style:
            shadow = style["shadow"]
            spread = shadow["spread"]
            shade_size = (size[0] + 2 * spread, size[1] + 2 * spread)
            shade = self.nine_slice(shadow, shade_size)
            set_box(shade, shade_size, (screen_w / 2, screen_h / 2 - shadow["drop"]))
            root.children.append(shade)
        panel = self.nine_slice(style, size, "panel")
        set_box(panel, size, (screen_w / 2, screen_h / 2))
        root.children.append(panel)
        self.ids["panel"] = panel
        padding = style.get("padding", (0, 0, 0, 0))
        content = Node("Node", "Node")
        content_size = (size[0] - padding[0] - padding[2], size[1] - padding[1] - padding[3])
        set_box(content, content_size, (padding[0] + content_size[0] / 2, padding[3] + content_size[1] / 2))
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
                set_box(ribbon, ribbon_size, (size[0] / 2, size[1] - title_style["top"]))
                set_box(node, node_size, (ribbon_size[0] / 2, ribbon_size[1] / 2 + 2))
                ribbon.children.append(node)
                node = ribbon
            else:
                set_box(node, node_size, (size[0] / 2, size[1] - title_style["top"]))
            panel.children.append(node)
        if "close" in spec:
            close = style["close"]
            item = {"button": "", "style": close["style"], "click": spec["close"], "member": spec.get("close_member")}
            node, node_size = self.item(item)
            node.set("tag", "int", CLOSE_BUTTON_TAG)
            dx, dy = close["corner"]
            set_box(node, node_size, (size[0] + dx, size[1] - dy))
            panel.children.append(node)
        # A window as tall as the screen would hold its title ribbon above the screen's top: such a panel, with its
        # shadow, stands lower by whole points, so that the ribbon stays whole; the tallest lose a strip of their
        # foot's border instead.
        self.lower(root.children[1:], self.window_drop(spec))
        return root, panel

    def window_drop(self, spec):
        """How many points a window with a title ribbon stands lower than the screen's middle: none unless it is
        too tall for its ribbon to stay on the screen."""
        style_name = spec.get("style", "screen")
        if style_name not in ("window", "popup") or "title" not in spec:
            return 0
        title = self.c.style(style_name, self.where)["title"]
        look = self.c.styles[title["style"]]
        if "picture" not in look:
            return 0
        over = look["size"][1] / 2 - title["top"]
        size = spec.get("size") or self.error(f"a {style_name} needs a size")
        return math.ceil(max(0, size[1] / 2 + over - (self.c.screen[1] / 2 - PANEL_MARGIN)))

    @staticmethod
    def lower(nodes, points):
        for node in nodes if points else ():
            x, y = node.get("position")
            node.set("position", "point", (x, y - points))

    def shield(self):
        """A screen-sized button without a picture: it swallows every touch that nothing above it takes."""
        screen_w, screen_h = self.c.screen
        shield = Node("ControlButton", "ControlButton")
        set_box(shield, (screen_w, screen_h), (screen_w / 2, screen_h / 2))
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
        items = expand_repeats(items, self.where)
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
                       f"{group_size[0]:g} x {group_size[1]:g} points, more than its box of "
                       f"{inner[0]:g} x {inner[1]:g}")
        for node, x, y, node_size in placed:
            set_box(node, node_size, anchor_point(node, node_size, x, y, group_size[1]))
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
        set_box(node, node_size, anchor_point(node, node_size, x + dx, y + dy, box[1]))

    # Items ---------------------------------------------------------------------------------------------------

    def timelines(self, spec, style_name, panel):
        given = spec.get("timelines") or {}
        result = []
        if panel is not None and "open" not in given:
            given = dict(given)
            given["open"] = {
                "duration": 0.25,
                # Scale only: a fade of the panel alone would leave its contents drawn on nothing.
                "tracks": [{"node": "panel", "property": "scale", "keys": [[0, 0.86, "backOut"], [0.25, 1.0]]}],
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
