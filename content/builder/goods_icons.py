"""Item icons drawn here for goods that the borrowed icon sheets have no picture of: two chests, a ticket, bread, ore,
an ingot, a nail, the diamond, the silver coin, the arena's medal, the gold key and the VIP gift. Each is drawn at
four times its size on the sheets' black ground and scaled down to 64 px."""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

from . import names, paint
from .context import digest, mark_built, up_to_date

ORDER = 12  # after the borrowed icons, whose ids these go on from

HERE = Path(__file__)
BIG = 256
SIZE = 64


def _canvas(ground=(0, 0, 0, 255)):
    return Image.new("RGBA", (BIG, BIG), ground)


def _shade(colour, amount):
    return tuple(max(0, min(255, int(c * amount))) for c in colour) + (255,)


def _chest(wood, band, ground=(0, 0, 0, 255)):
    image = _canvas(ground)
    draw = ImageDraw.Draw(image)
    # The box, its domed lid and the planks' seams.
    draw.rounded_rectangle((34, 112, 222, 214), 10, fill=_shade(wood, 0.9), outline=_shade(wood, 0.45), width=6)
    draw.chord((34, 54, 222, 170), 180, 360, fill=_shade(wood, 1.1), outline=_shade(wood, 0.45), width=6)
    draw.rectangle((37, 110, 219, 118), fill=_shade(wood, 0.45))
    for y in (146, 180):
        draw.line((40, y, 216, y), fill=_shade(wood, 0.6), width=4)
    # Iron bands and the lock.
    for x in (68, 168):
        draw.rectangle((x, 66, x + 20, 212), fill=band + (255,), outline=_shade(band, 0.4), width=3)
    draw.rounded_rectangle((110, 104, 146, 146), 6, fill=(226, 182, 72, 255), outline=(110, 72, 20, 255), width=4)
    draw.ellipse((122, 114, 134, 126), fill=(50, 30, 10, 255))
    draw.rectangle((126, 122, 130, 136), fill=(50, 30, 10, 255))
    return image


def chest():
    return _chest(wood=(150, 96, 48), band=(92, 92, 100))


def silver_chest():
    return _chest(wood=(96, 66, 44), band=(208, 212, 224))


def vip_chest():
    """The VIP grades' gift: a purple chest with gold bands."""
    return _chest(wood=(112, 46, 120), band=(232, 192, 76))


def box_picture(wood, band, size):
    """A chest on a clear ground, for screens that show one by itself."""
    return _chest(wood, band, (0, 0, 0, 0)).resize((size, size), Image.LANCZOS)


def ticket():
    image = _canvas()
    paper = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(paper)
    draw.rounded_rectangle((30, 70, 226, 186), 12, fill=(238, 214, 160, 255), outline=(130, 84, 34, 255), width=6)
    # Notches where the stub tears off, and its dotted line.
    tear = 168
    draw.ellipse((tear - 14, 56, tear + 14, 84), fill=(0, 0, 0, 0))
    draw.ellipse((tear - 14, 172, tear + 14, 200), fill=(0, 0, 0, 0))
    for y in range(92, 168, 14):
        draw.line((tear, y, tear, y + 7), fill=(130, 84, 34, 255), width=4)
    draw.rectangle((44, 86, 156, 104), fill=(170, 44, 36, 255))
    # A star for the three-star chapters a sweep needs, on the body; a smaller one on the stub.
    draw.regular_polygon((100, 144, 28), 5, rotation=90, fill=(214, 164, 64, 255), outline=(120, 78, 24, 255))
    draw.regular_polygon((198, 128, 14), 5, rotation=90, fill=(214, 164, 64, 255))
    image.alpha_composite(paper.rotate(12, resample=Image.BICUBIC, center=(128, 128)))
    return image


def bread():
    image = _canvas()
    draw = ImageDraw.Draw(image)
    draw.ellipse((28, 80, 228, 200), fill=(160, 92, 36, 255), outline=(90, 46, 14, 255), width=6)
    draw.ellipse((46, 86, 210, 168), fill=(206, 140, 64, 255))
    draw.ellipse((70, 94, 150, 128), fill=(232, 184, 110, 255))
    for x in (82, 122, 162):
        draw.arc((x - 22, 98, x + 22, 160), 200, 320, fill=(120, 64, 20, 255), width=8)
    return image.filter(ImageFilter.SMOOTH)


def ore():
    image = _canvas()
    draw = ImageDraw.Draw(image)
    rock = (104, 96, 90)
    for lump in ([(40, 190), (60, 120), (110, 96), (150, 130), (140, 200)],
                 [(120, 206), (132, 140), (180, 110), (222, 150), (212, 210)],
                 [(70, 120), (96, 70), (150, 64), (170, 112), (120, 118)]):
        draw.polygon(lump, fill=_shade(rock, 1.0), outline=_shade(rock, 0.5), width=5)
    # Veins of metal and streaks of rust across the rock.
    for n, (x, y, dx, dy) in enumerate([(64, 160, 40, -22), (150, 150, 46, 18), (104, 80, 34, 14),
                                        (84, 184, 30, 8), (176, 186, 24, -14)]):
        draw.line((x, y, x + dx, y + dy), fill=(196, 198, 210, 255) if n % 2 == 0 else (150, 84, 52, 255), width=6)
    return image


def ingot():
    image = _canvas()
    draw = ImageDraw.Draw(image)
    edge = (60, 62, 70, 255)
    draw.polygon([(36, 184), (52, 128), (204, 128), (220, 184)], fill=(150, 154, 168, 255), outline=edge, width=5)
    draw.polygon([(52, 128), (80, 92), (176, 92), (204, 128)], fill=(226, 230, 240, 255), outline=edge, width=5)
    draw.line((90, 102, 168, 102), fill=(255, 255, 255, 255), width=6)
    draw.line((60, 170, 196, 170), fill=(120, 124, 138, 255), width=4)
    return image


def nail():
    image = Image.new("RGBA", (BIG, BIG), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    rust, dark = (156, 82, 38, 255), (84, 40, 18, 255)
    draw.polygon([(116, 60), (140, 60), (136, 200), (128, 236), (120, 200)], fill=rust, outline=dark)
    draw.rounded_rectangle((88, 36, 168, 62), 8, fill=(128, 66, 30, 255), outline=dark, width=5)
    for y in (96, 140, 176):
        draw.ellipse((118, y, 138, y + 14), fill=(110, 56, 24, 255))
    ground = _canvas()
    ground.alpha_composite(image.rotate(-38, resample=Image.BICUBIC, center=(128, 128)))
    return ground


def diamond():
    """The goods that stands for diamonds, cut as the money bar's diamond: a blue stone with a lighter table."""
    image = _canvas()
    draw = ImageDraw.Draw(image)
    girdle, point = 96, 228
    draw.polygon([(60, 60), (196, 60), (236, girdle), (128, point), (20, girdle)], fill=(40, 90, 200, 255),
                 outline=(20, 44, 110, 255), width=6)
    draw.polygon([(72, 70), (184, 70), (214, girdle), (128, 206), (42, girdle)], fill=(110, 170, 240, 255))
    draw.polygon([(92, 70), (164, 70), (186, girdle), (70, girdle)], fill=(190, 230, 255, 255))
    for x in (70, 128, 186):
        draw.line((x, girdle, 128, 206), fill=(40, 90, 200, 255), width=4)
    draw.polygon([(100, 76), (124, 76), (108, 90)], fill=(255, 255, 255, 255))
    return image.filter(ImageFilter.SMOOTH)


SILVER = ((240, 242, 248), (120, 126, 142))


def coin(size, top, bottom, mark):
    """A coin as the money bar shows one: a metal disk in a gold rim with its mark struck in the middle, drawn at
    any size in the proportions of the bar's 40 px."""
    scale = size / 40
    picture = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    radius, inset = round(19 * scale), round(2 * scale)
    picture.paste(paint.vertical_gradient((size, size), top, bottom), (0, 0), paint.rounded((size, size), radius, inset))
    paint.gold_rim(picture, radius, round(3 * scale), inset, top, bottom, tuple(c // 2 for c in bottom))
    ImageDraw.Draw(picture).text((size // 2, size // 2), mark, font=paint.font(round(16 * scale)), anchor="mm",
                                 fill=tuple(c // 2 for c in bottom) + (255,))
    return picture


def silver_coin():
    """The goods that stands for silver, the money bar's silver coin on the sheets' black ground."""
    image = _canvas()
    image.alpha_composite(coin(224, *SILVER, "¤"), (16, 16))
    return image.filter(ImageFilter.SMOOTH)


def medal():
    """The arena's medal, as the medal store prices in it: a bronze disk with a star, on a red ribbon."""
    image = _canvas()
    draw = ImageDraw.Draw(image)
    draw.polygon([(64, 16), (112, 16), (136, 112), (88, 112)], fill=(190, 40, 40, 255))
    draw.polygon([(144, 16), (192, 16), (168, 112), (120, 112)], fill=(150, 25, 25, 255))
    draw.ellipse((48, 84, 208, 244), fill=(196, 128, 60, 255), outline=(100, 56, 20, 255), width=10)
    draw.ellipse((72, 108, 184, 220), fill=(232, 176, 106, 255))
    draw.regular_polygon((128, 166, 40), 5, rotation=90, fill=(255, 236, 190, 255), outline=(120, 70, 30, 255))
    return image.filter(ImageFilter.SMOOTH)


def key_shape(draw, metal, scale=1.0, origin=(0, 0)):
    """A key lying from top-right to bottom-left: a ring bow, a shaft and two bits, in the given metal."""
    ox, oy = origin

    def at(x, y):
        return ox + x * scale, oy + y * scale

    light, mid, dark = _shade(metal, 1.25), _shade(metal, 1.0), _shade(metal, 0.45)
    width = max(2, int(26 * scale))
    draw.line((*at(170, 86), *at(52, 204)), fill=dark, width=width + max(2, int(10 * scale)))
    draw.line((*at(170, 86), *at(52, 204)), fill=mid, width=width)
    for bit in ((78, 178, 108, 208), (100, 156, 126, 182)):
        x0, y0, x1, y1 = bit
        draw.line((*at(x0, y0), *at(x1, y1)), fill=dark, width=width + max(2, int(6 * scale)))
        draw.line((*at(x0, y0), *at(x1, y1)), fill=mid, width=width - max(1, int(6 * scale)))
    bow = (*at(138, 18), *at(238, 118))
    draw.ellipse(bow, fill=mid, outline=dark, width=max(2, int(12 * scale)))
    draw.ellipse((*at(166, 46), *at(210, 90)), fill=(0, 0, 0, 0) if scale < 1 else (0, 0, 0, 255),
                 outline=dark, width=max(1, int(8 * scale)))
    draw.arc((*at(150, 30), *at(226, 106)), 200, 300, fill=light, width=max(1, int(8 * scale)))


def gold_key():
    """The Gold Key, gold where the silver key is pale."""
    image = _canvas()
    key_shape(ImageDraw.Draw(image), (226, 176, 52))
    return image.filter(ImageFilter.SMOOTH)


# icon id -> what draws it
DRAWN = {
    200441: chest,
    200442: ticket,
    200443: bread,
    200444: ore,
    200445: ingot,
    200446: nail,
    200447: silver_chest,
    200448: diamond,
    200449: medal,
    200450: silver_coin,
    200451: vip_chest,
    200452: gold_key,
}


def build(context):
    context = context.inside(names.PACK)
    for icon_id, draw in DRAWN.items():
        target = names.icon_path(icon_id)
        key = digest(draw.__name__, HERE, SIZE)
        if up_to_date(context, target, key):
            continue
        draw().resize((SIZE, SIZE), Image.LANCZOS).save(context.out(target))
        mark_built(context, target, key)
