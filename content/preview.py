#!/usr/bin/env python3
"""Draws a built layout roughly as the game will, to look at it: preview.py PACK LAYOUT.ccbi OUT.png [BACKDROP]

Reads the binary form back (the same rules as engine/layout/document.cpp), then draws nine-slice pictures,
sprites, labels and button faces; nested layouts are drawn in place.
"""
import struct
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, str(Path(__file__).resolve().parent))
from contact_sheet import frames  # noqa: E402


class Reader:
    def __init__(self, data):
        self.data, self.at = data, 0

    def byte(self):
        self.at += 1
        return self.data[self.at - 1]

    def varint(self):
        value = shift = 0
        while True:
            part = self.byte()
            value |= (part & 0x7F) << shift
            shift += 7
            if not part & 0x80:
                return value

    def real(self):
        self.at += 4
        return struct.unpack("<f", self.data[self.at - 4:self.at])[0]


def decode(data):
    r = Reader(data)
    assert data[:4] == b"BRLY"
    r.at = 6
    strings = []
    for _ in range(r.varint()):
        length = r.varint()
        strings.append(data[r.at:r.at + length].decode())
        r.at += length
    text = lambda: strings[r.varint()]  # noqa: E731

    def value():
        kind = r.byte()
        if kind == 0:
            return bool(r.byte())
        if kind == 1:
            v = r.varint()
            return (v >> 1) ^ -(v & 1)
        if kind == 2:
            return r.real()
        if kind == 3:
            return text()
        if kind in (4, 5):
            return (r.real(), r.real())
        if kind == 6:
            return tuple(r.byte() for _ in range(4))
        if kind == 7:
            return (text(), text())
        if kind == 8:
            return tuple(r.real() for _ in range(4))

    def node():
        n = {"class": text(), "kind": text(), "member": text(), "nested": text(), "props": {}, "children": []}
        for _ in range(r.varint()):
            name = text()
            n["props"][name] = value()
        for _ in range(r.varint()):
            text(), text(), r.varint()
        for _ in range(r.varint()):
            n["children"].append(node())
        return n

    return node()


class Painter:
    def __init__(self, pack):
        self.pack = pack
        self.sheets = {}

    def picture(self, ref):
        sheet, frame = ref
        if not sheet:
            return Image.open(self.pack / frame).convert("RGBA")
        if sheet not in self.sheets:
            self.sheets[sheet] = frames(self.pack / sheet)
        return self.sheets[sheet][frame][0]

    def nine(self, image, size, insets):
        w, h = max(1, round(size[0])), max(1, round(size[1]))
        l, b, rgt, t = (int(v) for v in insets)
        if l + rgt >= image.width or t + b >= image.height or (l, b, rgt, t) == (0, 0, 0, 0):
            return image.resize((w, h), Image.LANCZOS)
        out = Image.new("RGBA", (w, h))
        xs = [(0, l, 0, l), (l, image.width - rgt, l, w - rgt), (image.width - rgt, image.width, w - rgt, w)]
        ys = [(0, t, 0, t), (t, image.height - b, t, h - b), (image.height - b, image.height, h - b, h)]
        for sx0, sx1, dx0, dx1 in xs:
            for sy0, sy1, dy0, dy1 in ys:
                if dx1 > dx0 and dy1 > dy0:
                    out.alpha_composite(image.crop((sx0, sy0, sx1, sy1)).resize((dx1 - dx0, dy1 - dy0)), (dx0, dy0))
        return out

    def draw(self, canvas, n, origin, height):
        """origin: the bottom-left of the parent's box in canvas pixels (y down), height of the canvas."""
        p = n["props"]
        size = p.get("contentSize", (0, 0))
        ax, ay = p.get("anchorPoint", (0.5, 0.5))
        px, py = p.get("position", (0, 0))
        sx, sy = p.get("scale", (1, 1))
        left = origin[0] + px - size[0] * ax * sx
        bottom = origin[1] - py + size[1] * ay * sy  # canvas y of the box's bottom edge
        box = (left, bottom - size[1] * sy)
        if p.get("visible") is False:
            return
        image = None
        if n["nested"]:
            nested = decode((self.pack / n["nested"]).read_bytes())
            nested["props"]["position"] = (px, py)
            nested["props"]["anchorPoint"] = (ax, ay)
            self.draw(canvas, nested, origin, height)
            return
        if n["kind"] == "Scale9Sprite" and "picture" in p:
            image = self.nine(self.picture(p["picture"]), (size[0] * sx, size[1] * sy), p.get("insets", (0,) * 4))
        elif n["kind"] == "Sprite" and "picture" in p:
            image = self.picture(p["picture"])
            image = image.resize((max(1, round(image.width * sx)), max(1, round(image.height * sy))), Image.LANCZOS)
            box = (origin[0] + px - image.width * ax, origin[1] - py - image.height * (1 - ay))
        elif n["kind"] == "ControlButton" and "normalPicture" in p:
            state = "selected" if p.get("selected") else "disabled" if p.get("enabled") is False else "normal"
            image = self.nine(self.picture(p[state + "Picture"]), size, p.get("insets", (0,) * 4))
        if image is not None:
            canvas.alpha_composite(image, (round(box[0]), round(box[1])))
        if n["kind"] == "ControlButton" and p.get("title"):
            colour = p.get("titleColorSelected") if p.get("selected") else p.get("titleColor")
            self.text(canvas, p["title"], p["titleFontSize"], colour or (255, 255, 255, 255), None,
                      (box[0] + size[0] / 2, box[1] + size[1] / 2), "mm")
        if n["kind"] == "Label":
            align = ["la", "ma", "ra"][p.get("horizontalAlignment", 1)]
            x = box[0] + size[0] * [0, 0.5, 1][p.get("horizontalAlignment", 1)]
            self.text(canvas, p["text"], p["fontSize"], p.get("color"), p.get("outlineColor"), (x, box[1]), align,
                      p.get("dimensions", (None,))[0])
        child_origin = (box[0], box[1] + size[1] * sy)
        if n["kind"] == "ScrollView":
            # A scroll view shows only what lies inside its box.
            layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
            for child in n["children"]:
                self.draw(layer, child, child_origin, height)
            clip = Image.new("L", canvas.size, 0)
            ImageDraw.Draw(clip).rectangle((box[0], box[1], box[0] + size[0], box[1] + size[1]), fill=255)
            layer.putalpha(Image.composite(layer.getchannel("A"), clip, clip))
            canvas.alpha_composite(layer)
            return
        for child in n["children"]:
            self.draw(canvas, child, child_origin, height)

    def text(self, canvas, text, size, colour, outline, at, anchor, width=None):
        face = ImageFont.truetype(str(self.pack / "font.ttf"), int(size))
        draw = ImageDraw.Draw(canvas)
        lines = [text]
        if width:
            lines, line = [], ""
            for word in text.split(" "):
                trial = f"{line} {word}".strip()
                if line and face.getlength(trial) > width:
                    lines.append(line)
                    line = word
                else:
                    line = trial
            lines.append(line)
        y = at[1]
        for line in lines:
            kwargs = {"stroke_width": 2, "stroke_fill": tuple(outline)} if outline else {}
            draw.text((at[0], y), line, font=face, fill=tuple(colour), anchor=anchor, **kwargs)
            y += round(size * 1.3)


def main(pack, layout, out, backdrop=None):
    pack = Path(pack)
    canvas = Image.new("RGBA", (1280, 720), (40, 50, 40, 255))
    if backdrop:
        canvas.alpha_composite(Image.open(backdrop).convert("RGBA").resize((1280, 720)))
        canvas.alpha_composite(Image.new("RGBA", (1280, 720), (0, 0, 0, 110)))
    root = decode((pack / layout).read_bytes())
    root["props"]["anchorPoint"] = (0, 0)
    Painter(pack).draw(canvas, root, (0, 720), 720)
    canvas.save(out)


if __name__ == "__main__":
    main(*sys.argv[1:])
