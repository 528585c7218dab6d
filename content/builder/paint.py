"""Drawing tools of the theme: textures (wood, parchment, metal), bevelled rims and shapes, all with Pillow."""
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageOps

WOOD_DARK = (46, 28, 16)
WOOD_LIGHT = (112, 72, 40)
PARCHMENT_LIGHT = (246, 230, 196)
PARCHMENT_DARK = (214, 184, 136)
GOLD_LIGHT = (255, 236, 160)
GOLD = (214, 164, 64)
GOLD_DARK = (120, 78, 24)
INK = (58, 36, 20)
SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def font(size, path=SERIF):
    return ImageFont.truetype(path, size)


def smooth_noise(size, cell, seed):
    """Grey noise that varies over about `cell` pixels."""
    rng = random.Random(seed)
    w, h = size
    small = Image.new("L", (max(2, w // cell[0] + 2), max(2, h // cell[1] + 2)))
    small.putdata([rng.randrange(256) for _ in range(small.width * small.height)])
    return small.resize((w, h), Image.BICUBIC)


def blend_colors(mask, dark, light):
    """A picture coloured from dark to light by a grey mask."""
    return Image.merge("RGB", [ImageOps.autocontrast(mask).point(lambda v, a=a, b=b: a + (b - a) * v // 255)
                               for a, b in zip(dark, light)])


def wood(size, seed=1, dark=WOOD_DARK, light=WOOD_LIGHT, vertical=False):
    w, h = size
    if vertical:
        return wood((h, w), seed, dark, light).transpose(Image.Transpose.ROTATE_90)
    grain = smooth_noise(size, (90, 3), seed)
    fine = smooth_noise(size, (30, 1), seed + 7)
    rings = ImageChops.add(grain.point(lambda v: (v * 3) % 256 // 2), fine.point(lambda v: v // 2))
    mask = Image.blend(grain, rings, 0.45).filter(ImageFilter.GaussianBlur(0.6))
    return blend_colors(mask, dark, light)


def parchment(size, seed=2):
    w, h = size
    cloud = smooth_noise(size, (60, 60), seed)
    fibre = smooth_noise(size, (6, 6), seed + 3)
    mask = Image.blend(cloud, fibre, 0.25)
    paper = blend_colors(mask.point(lambda v: 110 + v * 145 // 255), PARCHMENT_DARK, PARCHMENT_LIGHT)
    return vignette(paper, 0.22)


def vignette(image, strength):
    """Darkens the edges, as old paper or a lit panel."""
    w, h = image.size
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle((w * 0.06, h * 0.06, w * 0.94, h * 0.94), radius=min(w, h) // 5, fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(min(w, h) / 10))
    dark = ImageOps.colorize(Image.new("L", (w, h), 0), (60, 34, 14), (60, 34, 14))
    return Image.composite(image.convert("RGB"), Image.blend(image.convert("RGB"), dark, strength), mask)


def rounded(size, radius, inset=0):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((inset, inset, size[0] - 1 - inset, size[1] - 1 - inset), radius=radius,
                                           fill=255)
    return mask


def vertical_gradient(size, top, bottom):
    w, h = size
    column = Image.new("RGB", (1, h))
    for y in range(h):
        t = y / max(1, h - 1)
        column.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)))
    return column.resize((w, h))


def ring(size, radius, width, inset=0):
    """A band along the edge of a rounded rectangle."""
    outer = rounded(size, radius, inset)
    inner = rounded(size, max(0, radius - width), inset + width)
    return ImageChops.subtract(outer, inner)


def gold_rim(canvas, radius, width, inset=0, light=GOLD_LIGHT, mid=GOLD, dark=GOLD_DARK):
    """A bevelled metal rim: lit from above, with a dark line inside and out."""
    size = canvas.size
    band = ring(size, radius, width, inset)
    metal = vertical_gradient(size, light, dark)
    shine = vertical_gradient(size, mid, light).transpose(Image.Transpose.FLIP_TOP_BOTTOM)
    metal = Image.blend(metal, shine, 0.35)
    canvas.paste(metal, (0, 0), band)
    edge = ring(size, radius, 1, inset)
    canvas.paste(dark + (255,) if len(dark) == 3 else dark, (0, 0), edge)
    inner_edge = ring(size, max(0, radius - width), 1, inset + width - 1)
    canvas.paste((70, 44, 14), (0, 0), inner_edge)
    top_light = ring(size, radius - 1, 1, inset + 1)
    lit = vertical_gradient(size, (255, 250, 220), (0, 0, 0))
    highlight = Image.composite(lit, Image.new("RGB", size), top_light)
    canvas.paste(highlight, (0, 0), ImageChops.multiply(top_light, lit.convert("L")))
    return canvas


def shadow(mask, blur, opacity=160, offset=(0, 3)):
    w, h = mask.size
    shade = Image.new("RGBA", (w, h), (20, 10, 4, 0))
    alpha = ImageChops.offset(mask, *offset).filter(ImageFilter.GaussianBlur(blur)).point(lambda v: v * opacity // 255)
    shade.putalpha(alpha)
    return shade


def inner_shade(size, radius, depth, inset=0, opacity=150):
    """Darkness inside the edge of a rounded rectangle, as of a sunken panel."""
    outer = rounded(size, radius, inset)
    blurred = ImageOps.invert(outer).filter(ImageFilter.GaussianBlur(depth))
    alpha = ImageChops.multiply(blurred, outer).point(lambda v: min(255, v * opacity // 100))
    layer = Image.new("RGBA", size, (40, 20, 6, 0))
    layer.putalpha(alpha)
    return layer


def with_alpha(image, mask):
    image = image.convert("RGBA")
    image.putalpha(ImageChops.multiply(image.getchannel("A"), mask))
    return image


def gem(size, color, seed=0):
    """A cut, glinting stone: for marks and the quality plates."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    light = tuple(min(255, c + 110) for c in color)
    dark = tuple(c // 3 for c in color)
    draw.ellipse((1, 1, w - 2, h - 2), fill=dark + (255,))
    draw.ellipse((3, 3, w - 4, h - 4), fill=color + (255,))
    draw.ellipse((w * 0.22, h * 0.14, w * 0.6, h * 0.46), fill=light + (200,))
    return canvas.filter(ImageFilter.SMOOTH)


def desaturate(image, amount=0.85, darken=0.8):
    rgba = image.convert("RGBA")
    grey = ImageOps.grayscale(rgba).convert("RGB")
    mixed = Image.blend(rgba.convert("RGB"), grey, amount).point(lambda v: int(v * darken))
    mixed.putalpha(rgba.getchannel("A"))
    return mixed


def brighten(image, factor=1.18, glow=0):
    rgba = image.convert("RGBA")
    lit = rgba.convert("RGB").point(lambda v: min(255, int(v * factor) + glow))
    lit.putalpha(rgba.getchannel("A"))
    return lit
