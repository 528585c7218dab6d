"""Pictures of the player heads: a head background for every hero quality and a VIP mark for every VIP level."""
from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import paint
from .paint import GOLD_LIGHT, font
from .theme_marks import QUALITIES

# The highest VIP level a head can show.
VIP_LEVELS = 20


def head_backs():
    """UI_Player_Head_Back_<quality>.png: a dim painted ground behind the portrait, a soft light where the head
    goes and the quality's colour in its rim, so that a face drawn without a ground of its own stands out on it."""
    pictures = {}
    size = (96, 96)
    for grade, (_, colour) in enumerate(QUALITIES):
        back = Image.new("RGBA", size, (0, 0, 0, 0))
        top = tuple(int(c * 0.22) + 26 for c in colour)
        bottom = tuple(int(c * 0.08) + 12 for c in colour)
        ground = paint.vertical_gradient(size, top, bottom)
        halo = Image.new("L", size, 0)
        ImageDraw.Draw(halo).ellipse((14, 6, 82, 74), fill=120)
        halo = halo.filter(ImageFilter.GaussianBlur(14))
        lit = tuple(min(255, int(c * 0.35) + 60) for c in colour)
        ground = Image.composite(Image.new("RGB", size, lit), ground, halo)
        grain = paint.smooth_noise(size, (12, 12), 77 + grade).convert("RGB")
        ground = Image.blend(ground, ImageChops.multiply(ground, grain), 0.25)
        back.paste(ground, (0, 0), paint.rounded(size, 14, 2))
        back.alpha_composite(paint.inner_shade(size, 14, 6, 2, 140))
        rim_light = tuple(min(255, c + 60) for c in colour)
        paint.gold_rim(back, 14, 3, 1, rim_light, colour, tuple(c // 3 for c in colour))
        pictures[f"UI_Player_Head_Back_{grade}.png"] = back
    return pictures


def vip_marks():
    """UI_VIP<level>.png: the word VIP and the level on a purple plate."""
    pictures = {}
    for level in range(1, VIP_LEVELS + 1):
        mark = Image.new("RGBA", (56, 26), (0, 0, 0, 0))
        mark.paste(paint.vertical_gradient((56, 26), (150, 60, 170), (60, 16, 80)), (0, 0), paint.rounded((56, 26), 7, 1))
        ImageDraw.Draw(mark).text((28, 13), f"V{level}", font=font(14), anchor="mm", fill=GOLD_LIGHT + (255,),
                                  stroke_width=1, stroke_fill=(40, 10, 40, 255))
        pictures[f"UI_VIP{level}.png"] = mark
    return pictures
