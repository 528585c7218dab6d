"""The camp war's pictures: the shields of the two camps and of the choice of either, and the fills of the camps'
share bars on the battlefield."""
from PIL import Image, ImageDraw, ImageFilter

from . import paint
from .paint import GOLD_DARK, GOLD_LIGHT

# Camp -> (field light, field dark, charge colour).
CAMP_COLOURS = {
    "Angel": ((120, 170, 235), (30, 60, 130), (255, 240, 190)),
    "Demon": ((210, 70, 60), (80, 14, 20), (30, 10, 12)),
}
SHIELD_SIZE = (140, 150)


def shield_mask(size):
    """A heater shield: straight top, sides curving to a point."""
    w, h = size
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    draw.rounded_rectangle((4, 4, w - 5, h * 0.55), radius=10, fill=255)
    draw.polygon([(4, h * 0.5), (w - 5, h * 0.5), (w / 2, h - 4)], fill=255)
    draw.ellipse((4, h * 0.2, w - 5, h * 0.9), fill=255)
    return mask


def shield(field_light, field_dark, charge):
    """A shield of the field's colours with a gold rim; charge(draw, size) paints its device."""
    canvas = Image.new("RGBA", SHIELD_SIZE, (0, 0, 0, 0))
    mask = shield_mask(SHIELD_SIZE)
    canvas.alpha_composite(paint.shadow(mask, 4, 160))
    rim = paint.vertical_gradient(SHIELD_SIZE, GOLD_LIGHT, GOLD_DARK).convert("RGBA")
    canvas.paste(rim, (0, 0), mask)
    inner = shield_mask((SHIELD_SIZE[0] - 16, SHIELD_SIZE[1] - 16))
    field = paint.vertical_gradient(inner.size, field_light, field_dark).convert("RGBA")
    canvas.paste(field, (8, 8), inner)
    charge(ImageDraw.Draw(canvas), SHIELD_SIZE)
    return canvas


def wings(draw, size):
    """A rising sun between two wings."""
    w, h = size
    light = CAMP_COLOURS["Angel"][2] + (255,)
    cx, cy = w / 2, h * 0.46
    draw.ellipse((cx - 16, cy - 16, cx + 16, cy + 16), fill=(255, 214, 90, 255), outline=light, width=2)
    for side in (-1, 1):
        for k in range(4):
            x0 = cx + side * (20 + k * 9)
            draw.line((cx + side * 16, cy, x0, cy - 30 + k * 10), fill=light, width=5)
    draw.polygon([(cx - 10, h * 0.62), (cx + 10, h * 0.62), (cx, h * 0.84)], fill=light)


def horns(draw, size):
    """A horned skull."""
    w, h = size
    bone = (235, 220, 200, 255)
    cx, cy = w / 2, h * 0.5
    for side in (-1, 1):
        draw.polygon([(cx + side * 16, cy - 14), (cx + side * 46, cy - 46), (cx + side * 26, cy - 6)], fill=bone)
    draw.ellipse((cx - 24, cy - 24, cx + 24, cy + 20), fill=bone)
    draw.rectangle((cx - 14, cy + 12, cx + 14, cy + 30), fill=bone)
    for side in (-1, 1):
        draw.ellipse((cx + side * 12 - 7, cy - 8, cx + side * 12 + 7, cy + 6), fill=(60, 10, 14, 255))
    for k in range(-1, 2):
        draw.line((cx + k * 7, cy + 16, cx + k * 7, cy + 30), fill=(60, 10, 14, 255), width=2)


def halves(draw, size):
    """The two camps' fields side by side, and a question mark over both."""
    w, h = size
    mark = paint.font(64)
    draw.text((w / 2, h * 0.47), "?", font=mark, anchor="mm", fill=(255, 246, 220, 255), stroke_width=4,
              stroke_fill=(60, 36, 12, 255))


def either_shield():
    canvas = Image.new("RGBA", SHIELD_SIZE, (0, 0, 0, 0))
    mask = shield_mask(SHIELD_SIZE)
    canvas.alpha_composite(paint.shadow(mask, 4, 160))
    canvas.paste(paint.vertical_gradient(SHIELD_SIZE, GOLD_LIGHT, GOLD_DARK).convert("RGBA"), (0, 0), mask)
    inner = shield_mask((SHIELD_SIZE[0] - 16, SHIELD_SIZE[1] - 16))
    w, h = inner.size
    field = Image.new("RGBA", inner.size)
    field.paste(paint.vertical_gradient((w // 2, h), *CAMP_COLOURS["Angel"][:2]), (0, 0))
    field.paste(paint.vertical_gradient((w - w // 2, h), *CAMP_COLOURS["Demon"][:2]), (w // 2, 0))
    canvas.paste(field, (8, 8), inner)
    halves(ImageDraw.Draw(canvas), SHIELD_SIZE)
    return canvas


def bar_fill(width, light, dark):
    """A slice of a share bar, stretched across by the battlefield: a rounded-off band in the camp's colours."""
    size = (width, 18)
    fill = paint.vertical_gradient(size, light, dark).convert("RGBA")
    shine = Image.new("L", size, 0)
    ImageDraw.Draw(shine).rectangle((0, 2, width, 6), fill=90)
    fill.paste((255, 255, 255), (0, 0), shine.filter(ImageFilter.GaussianBlur(1)))
    return fill


def camp_pictures():
    angel, demon = CAMP_COLOURS["Angel"], CAMP_COLOURS["Demon"]
    return {
        "UI_Faction_Angel.png": shield(angel[0], angel[1], wings),
        "UI_Faction_Demon.png": shield(demon[0], demon[1], horns),
        "UI_Faction_Random.png": either_shield(),
        "UI_Faction_Bar_Angel.png": bar_fill(11, (150, 200, 255), (40, 90, 190)),
        "UI_Faction_Bar_Demon.png": bar_fill(7, (255, 120, 100), (150, 20, 20)),
    }
