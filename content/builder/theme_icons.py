"""Pictures of the player heads: a head background for every hero quality and a VIP mark for every VIP level."""
from PIL import Image, ImageDraw

from . import paint
from .paint import GOLD_LIGHT, font
from .theme_marks import QUALITIES

# The highest VIP level a head can show.
VIP_LEVELS = 20


def head_backs():
    """UI_Player_Head_Back_<quality>.png: a rounded square in the quality's colour behind the portrait."""
    pictures = {}
    for grade, (_, colour) in enumerate(QUALITIES):
        back = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
        light = tuple(min(255, c + 50) for c in colour)
        dark = tuple(c // 3 for c in colour)
        back.paste(paint.vertical_gradient((96, 96), light, dark), (0, 0), paint.rounded((96, 96), 14, 2))
        paint.gold_rim(back, 14, 3, 1)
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
