"""The twenty legion flags, icon ids 301-320: a banner on its pole in one of five colours, with one of four emblems.
Each is drawn at four times its size and scaled down to 64 px, on the dark ground of the other icons."""
import math
from pathlib import Path

from PIL import Image, ImageDraw

from . import names
from .context import digest, mark_built, up_to_date

ORDER = 12  # beside the other icons drawn here

HERE = Path(__file__)
BIG = 256
SIZE = 64
FIRST = 301

CLOTHS = [(176, 36, 40), (40, 84, 168), (36, 128, 64), (196, 150, 40), (104, 52, 140)]
TRIM = (236, 214, 150)


def _shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour) + (255,)


def _star(draw, cx, cy, outer, inner, fill):
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = -math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    draw.polygon(points, fill=fill)


def _emblem(draw, kind, cx, cy):
    ink = TRIM + (255,)
    dark = (60, 40, 20, 255)
    if kind == 0:  # a sun
        draw.ellipse((cx - 26, cy - 26, cx + 26, cy + 26), fill=ink, outline=dark, width=4)
    elif kind == 1:  # a star
        _star(draw, cx, cy, 34, 14, ink)
    elif kind == 2:  # a cross
        draw.rectangle((cx - 9, cy - 34, cx + 9, cy + 34), fill=ink)
        draw.rectangle((cx - 30, cy - 9, cx + 30, cy + 9), fill=ink)
    else:  # a tower
        draw.rectangle((cx - 20, cy - 14, cx + 20, cy + 30), fill=ink, outline=dark, width=3)
        for x in (cx - 20, cx - 4, cx + 12):
            draw.rectangle((x, cy - 28, x + 8, cy - 14), fill=ink)
        draw.rectangle((cx - 6, cy + 10, cx + 6, cy + 30), fill=dark)


def flag(number):
    cloth = CLOTHS[number % len(CLOTHS)]
    kind = number // len(CLOTHS)
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 255))
    draw = ImageDraw.Draw(image)
    # The pole and its finial.
    draw.rectangle((46, 24, 58, 236), fill=(120, 86, 48, 255), outline=(60, 40, 20, 255), width=3)
    draw.ellipse((40, 12, 64, 36), fill=TRIM + (255,), outline=(110, 80, 30, 255), width=3)
    # The banner with its swallowtail, a trim along its edge and a fold shadow.
    banner = [(58, 44), (222, 44), (222, 196), (180, 170), (140, 196), (58, 196)]
    draw.polygon(banner, fill=_shade(cloth, 1.0), outline=_shade(cloth, 0.45))
    draw.line(banner + [banner[0]], fill=TRIM + (255,), width=6)
    draw.polygon([(58, 44), (90, 44), (90, 196), (58, 196)], fill=_shade(cloth, 0.8))
    _emblem(draw, kind, 150, 112)
    return image


def build(context):
    context = context.inside(names.PACK)
    for number in range(20):
        target = names.icon_path(FIRST + number)
        key = digest("flag", number, HERE, SIZE)
        if up_to_date(context, target, key):
            continue
        flag(number).resize((SIZE, SIZE), Image.LANCZOS).save(context.out(target))
        mark_built(context, target, key)
