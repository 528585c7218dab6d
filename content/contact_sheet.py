#!/usr/bin/env python3
"""Draws a contact sheet of a built pack, to look at:
  contact_sheet.py PACK OUT.png [figures | icons | theme | map MAP_ID [OVERLAY 0/1]]
"""
import plistlib
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont


def frames(plist):
    document = plistlib.loads(Path(plist).read_bytes())
    texture = Image.open(Path(plist).with_name(document["metadata"]["textureFileName"])).convert("RGBA")
    scale = document["metadata"].get("scale", 1.0)
    result = {}
    for name, frame in document["frames"].items():
        numbers = [float(n) for n in frame["frame"].replace("{", "").replace("}", "").split(",")]
        x, y, w, h = (int(n) for n in numbers)
        ox, oy = (float(n) for n in frame["offset"].strip("{}").split(","))
        sw, sh = (int(n) for n in frame["sourceSize"].strip("{}").split(","))
        canvas = Image.new("RGBA", (sw, sh), (0, 0, 0, 0))
        corner = (round(sw / 2 + ox - w / 2), round(sh / 2 - oy - h / 2))
        canvas.alpha_composite(texture.crop((x, y, x + w, y + h)), corner)
        result[name] = (canvas, scale)
    return result


def figures(pack, out):
    sheets = sorted((pack / "images/ai").glob("*_1.plist"), key=lambda p: int(p.name.split("_")[0]))
    cell = 118
    columns = 5 * 2
    rows = (len(sheets) + 1) // 2
    sheet = Image.new("RGBA", (columns * cell, rows * cell), (74, 92, 60, 255))
    draw = ImageDraw.Draw(sheet)
    for n, plist in enumerate(sheets):
        avatar = plist.name.split("_")[0]
        found = frames(plist)
        for d in range(5):
            image, scale = found[f"{avatar}_5_{d}_0.png"]
            image = image.resize((round(image.width * 2.3 / scale), round(image.height * 2.3 / scale)), Image.LANCZOS)
            x, y = ((n % 2) * 5 + d) * cell, (n // 2) * cell
            sheet.alpha_composite(image, (x + (cell - image.width) // 2, y + cell - image.height))
        draw.text(((n % 2) * 5 * cell + 4, (n // 2) * cell + 2), avatar, fill=(255, 255, 255, 255))
    sheet.save(out)


def icons(pack, out):
    files = sorted((pack / "images/icon1").rglob("*.png"))
    cell = 68
    columns = 20
    sheet = Image.new("RGBA", (columns * cell, ((len(files) + columns - 1) // columns) * cell), (40, 30, 24, 255))
    for n, path in enumerate(files):
        image = Image.open(path).convert("RGBA").resize((64, 64), Image.LANCZOS)
        sheet.alpha_composite(image, ((n % columns) * cell + 2, (n // columns) * cell + 2))
    sheet.save(out)


def theme(pack, out):
    plists = sorted((pack / "20130603/ResourcesNew").glob("*.plist"))
    pictures = {}
    for plist in plists:
        for name, (image, scale) in frames(plist).items():
            pictures[name] = image
    width = 1600
    x = y = row = 0
    placed = []
    for name in sorted(pictures):
        image = pictures[name]
        if image.width > 600:
            image = image.resize((600, round(image.height * 600 / image.width)))
        if x + image.width + 8 > width:
            x, y, row = 0, y + row + 22, 0
        placed.append((name, image, x, y))
        x += max(image.width, 110) + 8
        row = max(row, image.height)
    sheet = Image.new("RGBA", (width, y + row + 30), (58, 48, 40, 255))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.load_default()
    for name, image, x, y in placed:
        sheet.alpha_composite(image, (x, y))
        draw.text((x, y + image.height + 2), name[:22], fill=(230, 220, 200, 255), font=font)
    sheet.save(out)




def world(pack, out, map_id="400000", overlay="1"):
    """A map's blocks put together, its walk grid over them (red blocked, blue cover), and figures standing on
    walkable cells at town scale."""
    import random
    import xml.etree.ElementTree as ElementTree

    pack = Path(pack)
    tree = ElementTree.parse(pack / f"xml/{map_id}.xml").getroot()
    grid = tree[0][0]
    width, height = int(grid.get("grid_h")), int(grid.get("grid_v"))
    picture = Image.new("RGBA", (width * 16, height * 16))
    for path in (pack / f"tmap/{map_id}").glob("layer_*.jpg"):
        row, column = (int(n) for n in path.stem.split("_")[1:])
        picture.paste(Image.open(path), (column * 256, height * 16 - (row + 1) * 256))
    cells = {}
    for tile in tree[1]:
        cells[int(tile.get("x")), int(tile.get("y"))] = int(tile.get("s")) + 10 * int(tile.get("m"))
    if overlay == "1":
        shade = Image.new("RGBA", picture.size, (0, 0, 0, 0))
        draw = ImageDraw.Draw(shade)
        for (x, y), value in cells.items():
            if value % 10 == 1:
                draw.rectangle((x * 16, y * 16, x * 16 + 15, y * 16 + 15), fill=(255, 0, 0, 70))
            elif value // 10 == 1:
                draw.rectangle((x * 16, y * 16, x * 16 + 15, y * 16 + 15), fill=(0, 80, 255, 90))
        picture.alpha_composite(shade)
    rng = random.Random(3)
    walkable = [cell for cell, value in cells.items() if value % 10 != 1]
    sheets = sorted((pack / "images/ai").glob("*_1.plist"))
    for _ in range(40):
        x, y = rng.choice(walkable)
        plist = rng.choice(sheets)
        avatar = plist.name.split("_")[0]
        image, scale = frames(plist)[f"{avatar}_5_{rng.randrange(5)}_0.png"]
        image = image.resize((round(image.width * 2.3 / scale), round(image.height * 2.3 / scale)), Image.LANCZOS)
        picture.alpha_composite(image, (x * 16 + 8 - image.width // 2, y * 16 + 8 - image.height))
    picture.save(out)


if __name__ == "__main__":
    kind = sys.argv[3] if len(sys.argv) > 3 else "figures"
    {"figures": figures, "icons": icons, "theme": theme, "map": world}[kind](Path(sys.argv[1]), sys.argv[2],
                                                                            *sys.argv[4:])
