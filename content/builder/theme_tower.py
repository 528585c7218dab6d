"""The tower's pictures: its gates in three states and two sizes, the stone of its floors, the cups of the first ten
ranks, and the experience mark of reward lines."""
from PIL import Image, ImageDraw, ImageFilter

from . import paint
from .paint import GOLD, GOLD_DARK, GOLD_LIGHT, font
from .theme_marks import word

# Gate state -> (stone light, stone dark, door light, door dark).
GATE_STATES = {
    "Done": ((236, 214, 160), (150, 110, 60), (110, 200, 90), (30, 90, 30)),
    "Ready": ((250, 228, 170), (170, 120, 50), (255, 200, 80), (170, 80, 20)),
    "Normal": ((150, 146, 140), (70, 66, 62), (70, 64, 70), (28, 24, 30)),
}
CUP_COLOURS = [(255, 210, 60), (220, 225, 235), (220, 140, 70)]


def gate(size, stone_light, stone_dark, door_light, door_dark):
    """An arched doorway in a block of stone; the door glows for an open floor."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    arch = Image.new("L", size, 0)
    draw = ImageDraw.Draw(arch)
    draw.rounded_rectangle((2, h * 0.28, w - 3, h - 3), radius=6, fill=255)
    draw.ellipse((2, 2, w - 3, h * 0.56), fill=255)
    canvas.alpha_composite(paint.shadow(arch, 3, 150))
    stone = paint.vertical_gradient(size, stone_light, stone_dark).convert("RGBA")
    noise = paint.smooth_noise(size, (6, 6), w + h).convert("RGBA")
    stone = Image.blend(stone, Image.composite(noise, stone, noise.convert("L")), 0.15)
    canvas.paste(stone, (0, 0), arch)
    door = Image.new("L", size, 0)
    draw = ImageDraw.Draw(door)
    inset = max(6, w // 6)
    draw.rectangle((inset, h * 0.42, w - 1 - inset, h - 6), fill=255)
    draw.ellipse((inset, h * 0.2, w - 1 - inset, h * 0.62), fill=255)
    canvas.paste(paint.vertical_gradient(size, door_light, door_dark).convert("RGBA"), (0, 0), door)
    lines = ImageDraw.Draw(canvas)
    for y in range(int(h * 0.45), h - 6, max(8, h // 8)):
        lines.line((3, y, inset - 2, y), fill=stone_dark + (200,), width=1)
        lines.line((w - inset + 1, y, w - 4, y), fill=stone_dark + (200,), width=1)
    return canvas


def cup(size, colour, rank):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    light = tuple(min(255, c + 40) for c in colour)
    dark = tuple(int(c * 0.45) for c in colour)
    mask = Image.new("L", size, 0)
    draw = ImageDraw.Draw(mask)
    draw.pieslice((w * 0.18, -h * 0.3, w * 0.82, h * 0.62), 0, 180, fill=255)
    draw.rectangle((w * 0.44, h * 0.55, w * 0.56, h * 0.78), fill=255)
    draw.rounded_rectangle((w * 0.26, h * 0.76, w * 0.74, h * 0.92), radius=3, fill=255)
    draw.arc((w * 0.04, h * 0.06, w * 0.34, h * 0.42), 90, 270, fill=255, width=max(2, w // 14))
    draw.arc((w * 0.66, h * 0.06, w * 0.96, h * 0.42), 270, 90, fill=255, width=max(2, w // 14))
    canvas.alpha_composite(paint.shadow(mask, 2, 140))
    canvas.paste(paint.vertical_gradient(size, light, dark).convert("RGBA"), (0, 0), mask)
    ImageDraw.Draw(canvas).text((w / 2, h * 0.3), str(rank), font=font(int(h * 0.3)), fill=(255, 252, 240, 255),
                                anchor="mm", stroke_width=2, stroke_fill=dark + (255,))
    return canvas


def rank_badge(size, rank):
    """Ranks 4 to 10: a round medal with the number."""
    w, h = size
    canvas = paint.gem(size, (120, 90, 160) if rank <= 6 else (90, 110, 150))
    ImageDraw.Draw(canvas).text((w / 2, h / 2), str(rank), font=font(int(h * 0.42)), fill=(255, 250, 235, 255),
                                anchor="mm", stroke_width=2, stroke_fill=(30, 20, 40, 255))
    return canvas


def floor_stone(size, top=(120, 104, 92), bottom=(64, 54, 50), seed=171):
    """A page of the tower: its wall, for the floor map's background."""
    w, h = size
    wall = paint.vertical_gradient(size, top, bottom).convert("RGBA")
    draw = ImageDraw.Draw(wall)
    row = 36
    for index, y in enumerate(range(0, h, row)):
        draw.line((0, y, w, y), fill=(40, 32, 30, 255), width=2)
        for x in range(-(index % 2) * 40, w, 80):
            draw.line((x, y, x, y + row), fill=(40, 32, 30, 255), width=2)
    return Image.blend(wall, paint.smooth_noise(size, (30, 30), seed).convert("RGBA"), 0.08)


def tower_base(size):
    """The lowest page: the wall standing on grass."""
    w, h = size
    page = floor_stone(size, (104, 92, 84), (70, 60, 54), 173)
    ground = paint.vertical_gradient((w, 60), (90, 150, 60), (40, 80, 30)).convert("RGBA")
    page.alpha_composite(ground, (0, h - 60))
    return page


def tower_summit(size):
    """The summit: night sky over the last wall and its pointed roof."""
    w, h = size
    page = paint.vertical_gradient(size, (20, 24, 60), (70, 80, 130)).convert("RGBA")
    draw = ImageDraw.Draw(page)
    for index in range(40):
        x, y = (index * 193) % w, (index * 71) % (h // 2)
        draw.ellipse((x, y, x + 2, y + 2), fill=(255, 250, 220, 200))
    wall = floor_stone((w - 160, h // 2), seed=177)
    page.alpha_composite(wall, (80, h - h // 2))
    draw.polygon([(60, h // 2 + 4), (w / 2, 30), (w - 60, h // 2 + 4)], fill=(110, 40, 40, 255),
                 outline=(50, 16, 16, 255))
    return page


def tower_pictures():
    pictures = {}
    for state, colours in GATE_STATES.items():
        pictures[f"UI_Tower_Gate_{state}_Small.png"] = gate((64, 80), *colours)
        pictures[f"UI_Tower_Gate_{state}_Big.png"] = gate((96, 120), *colours)
    for rank in range(1, 11):
        pictures[f"UI_Ranking_{rank}.png"] = (cup((56, 56), CUP_COLOURS[rank - 1], rank) if rank <= 3 else
                                              rank_badge((48, 48), rank))
    pictures["UI_Icon_Exp.png"] = word("EXP", (220, 240, 255), (70, 130, 210), (10, 30, 60), 24)
    page = (880, 446)
    pictures["UI_Tower_Wall_1.png"] = floor_stone(page)
    pictures["UI_Tower_Wall_2.png"] = floor_stone(page, (104, 96, 104), (58, 52, 62), 175)
    pictures["UI_Tower_Base.png"] = tower_base(page)
    pictures["UI_Tower_Summit.png"] = tower_summit(page)
    return pictures
