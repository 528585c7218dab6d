"""The theme's small pictures: quality plates and frames, marks, badges, digits and lettering, coins, faces and the
town's buttons."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import goods_icons, paint, sources
from .paint import GOLD, GOLD_DARK, GOLD_LIGHT, font


# Quality colours by grade 0-7, and the letters of their picture names.
QUALITIES = [
    ("p", (150, 150, 150)),
    ("b", (236, 232, 220)),
    ("lv", (70, 200, 60)),
    ("l", (50, 130, 240)),
    ("z", (180, 70, 240)),
    ("c", (240, 140, 40)),
    ("j", (250, 215, 60)),
    ("h", (230, 50, 40)),
]

PLATE_NAMES = ["UI_pd1.png", "UI_bd.png", "UI_lvd.png", "UI_ld1.png", "zd1.png", "UI_cd1.png", "UI_jd1.png",
               "UI_hd1.png"]

def quality_pictures():
    pictures = {}
    for grade, (letter, colour) in enumerate(QUALITIES):
        pictures[PLATE_NAMES[grade]] = plate((100, 100), colour) if grade else empty_place((100, 100))
        if grade >= 1:
            pictures[f"UI_Treasure_Back_{grade:02d}.png"] = plate((100, 100), colour, round_shape=True)
        for family in (1, 2, 3, 4):
            pictures[f"UI_{letter}{family}.png"] = quality_frame((100, 100), colour, family, grade)
    return pictures

def empty_place(size):
    """Quality 0, an empty slot: a socket sunk into the panel, darker than it, with a thin bronze rim."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    socket = Image.new("RGBA", size, (92, 62, 34, 150))
    canvas.paste(socket, (0, 0), paint.rounded(size, 12, 3))
    canvas.alpha_composite(paint.inner_shade(size, 12, 8, 3, 170))
    paint.gold_rim(canvas, 12, 3, 1, (200, 160, 100), (150, 110, 60), (80, 52, 24))
    return canvas

def plate(size, colour, round_shape=False):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    light = tuple(min(255, int(c * 0.8) + 30) for c in colour)
    dark = tuple(int(c * 0.2) + 10 for c in colour)
    glow = Image.new("L", size, 0)
    ImageDraw.Draw(glow).ellipse((-w * 0.2, -h * 0.35, w * 1.2, h * 0.95), fill=255)
    glow = glow.filter(ImageFilter.GaussianBlur(w / 5))
    face = Image.composite(Image.new("RGB", size, light), Image.new("RGB", size, dark), glow)
    face = Image.blend(face, ImageChops.multiply(face, paint.smooth_noise(size, (24, 24), 141).convert("RGB")), 0.1)
    mask = Image.new("L", size, 0)
    if round_shape:
        ImageDraw.Draw(mask).ellipse((4, 4, w - 5, h - 5), fill=255)
    else:
        mask = paint.rounded(size, 12, 4)
    canvas.paste(face, (0, 0), mask)
    if round_shape:
        canvas.alpha_composite(paint.inner_shade(size, w // 2 - 4, 6, 4, 120))
        paint.gold_rim(canvas, w // 2 - 4, 3, 4)
    return canvas

def quality_frame(size, colour, family, grade):
    """The rim around an icon: family 1 heroes and chapters, 2 and 3 items, 4 skills."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    light = tuple(min(255, c + 90) for c in colour)
    dark = tuple(c // 3 for c in colour)
    width = {1: 6, 2: 4, 3: 5, 4: 5}[family]
    radius = {1: 14, 2: 12, 3: 12, 4: 20}[family]
    paint.gold_rim(canvas, radius, width, 2, light, colour, dark)
    if family in (1, 3) and grade >= 2:
        for cx, cy in ((10, 10), (w - 11, 10), (10, h - 11), (w - 11, h - 11)):
            gem_picture = paint.gem((12, 12), colour)
            canvas.alpha_composite(gem_picture, (cx - 6, cy - 6))
    if family == 1:
        draw = ImageDraw.Draw(canvas)
        draw.polygon([(w / 2 - 10, 1), (w / 2, 9), (w / 2 + 10, 1)], fill=light + (255,), outline=dark + (255,))
    return canvas

def marks():
    pictures = {}
    new = paint.gem((30, 30), (220, 40, 30))
    draw = ImageDraw.Draw(new)
    draw.text((15, 15), "!", font=font(20), fill=(255, 250, 230, 255), anchor="mm", stroke_width=1,
              stroke_fill=(90, 10, 6, 255))
    pictures["UI_Mark_New.png"] = new
    # More of a money can be bought: the town's green + on a disc the size of the notice mark, so that a place laid
    # out for one takes the other.
    add = paint.gem((30, 30), (60, 170, 60))
    ImageDraw.Draw(add).text((15, 14), "+", font=font(24), fill=(255, 250, 230, 255), anchor="mm", stroke_width=1,
                             stroke_fill=(14, 60, 10, 255))
    pictures["UI_Mark_Add.png"] = add
    # A treasure made for one hero: a small gold shield with a star, a mark of what it is rather than a call to look.
    crest = Image.new("RGBA", (28, 32), (0, 0, 0, 0))
    outline = [(2, 3), (14, 0), (26, 3), (25, 17), (14, 31), (3, 17)]
    face = paint.vertical_gradient((28, 32), GOLD_LIGHT, GOLD_DARK)
    shape = Image.new("L", (28, 32), 0)
    ImageDraw.Draw(shape).polygon(outline, fill=255)
    crest.paste(face, (0, 0), shape)
    draw = ImageDraw.Draw(crest)
    draw.polygon(outline, outline=(80, 48, 12, 255))
    points = [(14 + r * math.sin(math.pi * k / 5), 14 - r * math.cos(math.pi * k / 5))
              for k, r in zip(range(10), [8, 3.4] * 5)]
    draw.polygon(points, fill=(120, 30, 140, 255), outline=(60, 14, 70, 255))
    pictures["UI_Mark_Exclusive.png"] = crest
    # The count badge's discs: a number stands on them, so they carry no mark of their own.
    pictures["UI_Mark_Count.png"] = paint.gem((30, 30), (220, 40, 30))
    pictures["UI_Mark_Count_Wide.png"] = paint.gem((40, 30), (220, 40, 30))
    check = Image.new("RGBA", (36, 36), (0, 0, 0, 0))
    draw = ImageDraw.Draw(check)
    for width, fill in ((9, (20, 50, 10, 255)), (5, (110, 220, 70, 255))):
        draw.line((6, 19, 14, 28, 30, 8), fill=fill, width=width, joint="curve")
    pictures["UI_Mark_Check.png"] = check
    # A battle goal's bullet: the goal is listed, not judged, so its mark claims nothing of it.
    goal = Image.new("RGBA", (36, 36), (0, 0, 0, 0))
    ImageDraw.Draw(goal).polygon([(18, 8), (28, 18), (18, 28), (8, 18)], fill=GOLD_LIGHT + (255,),
                                  outline=GOLD_DARK + (255,))
    pictures["UI_Mark_Goal.png"] = goal
    # A comment's like: a raised thumb, golden once liked, grey before.
    for name, fill, edge in (("UI_ThumbUp.png", (250, 200, 60, 255), (120, 70, 10, 255)),
                             ("UI_ThumbUp_Grey.png", (160, 160, 165, 255), (70, 70, 75, 255))):
        thumb = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
        draw = ImageDraw.Draw(thumb)
        draw.rounded_rectangle((6, 18, 30, 36), 5, fill=fill, outline=edge, width=2)
        draw.rounded_rectangle((14, 3, 23, 22), 4, fill=fill, outline=edge, width=2)
        draw.rectangle((2, 19, 8, 36), fill=edge)
        pictures[name] = thumb
    lock = Image.new("RGBA", (32, 36), (0, 0, 0, 0))
    draw = ImageDraw.Draw(lock)
    draw.arc((7, 1, 25, 21), 180, 360, fill=(200, 200, 210, 255), width=4)
    draw.line((8, 11, 8, 17), fill=(200, 200, 210, 255), width=4)
    draw.line((24, 11, 24, 17), fill=(200, 200, 210, 255), width=4)
    body = Image.new("RGBA", (32, 36), (0, 0, 0, 0))
    body.paste(paint.vertical_gradient((32, 36), GOLD_LIGHT, GOLD_DARK), (0, 0), paint.rounded((32, 36), 4, 0).crop(
        (0, 0, 32, 36)).point(lambda v: v) if False else _box_mask((32, 36), (3, 15, 28, 34), 4))
    lock.alpha_composite(body)
    ImageDraw.Draw(lock).ellipse((13, 20, 19, 26), fill=(60, 30, 10, 255))
    pictures["UI_Mark_Lock.png"] = lock
    # A fallen hero's or monster's card in a report: the portrait dimmed under a red cross.
    fallen = Image.new("RGBA", (96, 96), (20, 8, 4, 140))
    draw = ImageDraw.Draw(fallen)
    for width, fill in ((17, (60, 6, 2, 255)), (11, (205, 38, 24, 255))):
        draw.line((22, 22, 74, 74), fill=fill, width=width)
        draw.line((74, 22, 22, 74), fill=fill, width=width)
    pictures["UI_Mark_Fallen.png"] = fallen
    # The show-password toggle: an open eye shows the letters, a shut one hides them again.
    for name, shut in (("UI_Mark_Eye.png", False), ("UI_Mark_EyeShut.png", True)):
        eye = Image.new("RGBA", (36, 24), (0, 0, 0, 0))
        draw = ImageDraw.Draw(eye)
        if shut:
            draw.arc((3, -8, 33, 18), 20, 160, fill=(250, 236, 200, 255), width=3)
            for x in (9, 18, 27):
                draw.line((x, 16, x + (x - 18) // 4, 21), fill=(250, 236, 200, 255), width=2)
        else:
            draw.ellipse((3, 3, 33, 21), outline=(250, 236, 200, 255), width=3)
            draw.ellipse((12, 6, 24, 18), fill=(60, 30, 10, 255), outline=(250, 236, 200, 255), width=2)
        pictures[name] = eye
    pictures.update(server_conditions())
    pictures["UI_Star.png"] = star((34, 34), GOLD_LIGHT, GOLD, GOLD_DARK)
    pictures["UI_Star_Empty.png"] = star((34, 34), (120, 110, 100), (70, 62, 54), (30, 24, 20))
    for grade in range(1, 6):
        badge = Image.new("RGBA", (30, 30), (0, 0, 0, 0))
        badge.alpha_composite(paint.gem((30, 30), [(200, 60, 40), (60, 140, 220), (90, 180, 70), (200, 160, 50),
                                                   (160, 80, 210)][grade - 1]))
        pictures[f"UI_Character_Icon_Occupation_{grade}.png"] = badge
    pictures["UI_Character_Icon_Occupation_3_red.png"] = paint.gem((30, 30), (210, 40, 30))
    for element, colour in (("Dark", (110, 60, 150)), ("Fire", (230, 80, 30)), ("Light", (250, 230, 120)),
                            ("Tree", (80, 170, 60)), ("Water", (60, 140, 230))):
        pictures[f"UI_Attribute_{element}.png"] = paint.gem((30, 30), colour)
    pictures["UI_Attribute_Kinds.png"] = attribute_kinds()
    pictures["UI_Mark_Flag.png"] = team_flag()
    pictures["UI_Mark_InBattle.png"] = crossed_swords()
    return pictures

ELEMENTS = {"fire": (230, 80, 30), "wood": (80, 170, 60), "water": (60, 140, 230), "light": (250, 220, 110),
            "dark": (110, 60, 150)}


def element_sign(draw, kind, cx, cy, r):
    """A white sign on an element's gem: flame, leaf, drop, sun or crescent moon."""
    ink, edge = (255, 250, 235, 255), (40, 20, 10, 200)
    if kind == "fire":
        draw.polygon([(cx, cy - r), (cx + r * 0.6, cy + r * 0.1), (cx + r * 0.4, cy + r * 0.7),
                      (cx - r * 0.4, cy + r * 0.7), (cx - r * 0.6, cy + r * 0.1)], fill=ink, outline=edge)
        draw.polygon([(cx, cy - r * 0.1), (cx + r * 0.25, cy + r * 0.45), (cx - r * 0.25, cy + r * 0.45)],
                     fill=(240, 110, 40, 255))
    elif kind == "wood":
        draw.ellipse((cx - r * 0.45, cy - r * 0.8, cx + r * 0.45, cy + r * 0.6), fill=ink, outline=edge)
        draw.line((cx, cy - r * 0.6, cx, cy + r * 0.9), fill=(60, 120, 40, 255), width=max(2, int(r / 6)))
    elif kind == "water":
        draw.polygon([(cx, cy - r * 0.9), (cx + r * 0.5, cy + r * 0.1), (cx - r * 0.5, cy + r * 0.1)], fill=ink)
        draw.ellipse((cx - r * 0.52, cy - r * 0.25, cx + r * 0.52, cy + r * 0.8), fill=ink, outline=edge)
    elif kind == "light":
        for step in range(8):
            angle = step * math.pi / 4
            draw.line((cx + math.cos(angle) * r * 0.5, cy + math.sin(angle) * r * 0.5,
                       cx + math.cos(angle) * r * 0.9, cy + math.sin(angle) * r * 0.9), fill=ink,
                      width=max(2, int(r / 7)))
        draw.ellipse((cx - r * 0.4, cy - r * 0.4, cx + r * 0.4, cy + r * 0.4), fill=ink, outline=edge)
    else:
        draw.ellipse((cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6), fill=ink)
        draw.ellipse((cx - r * 0.25, cy - r * 0.75, cx + r * 0.75, cy + r * 0.4), fill=(80, 40, 115, 255))


def arrow(draw, start, end, colour, both=False, width=5, inset=0):
    """A line from start to end with a head at the end (and at the start too when both)."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    x0, y0, x1, y1 = x0 + ux * inset, y0 + uy * inset, x1 - ux * inset, y1 - uy * inset
    draw.line((x0, y0, x1, y1), fill=colour, width=width)
    for (tx, ty), (dx, dy) in [((x1, y1), (ux, uy))] + ([((x0, y0), (-ux, -uy))] if both else []):
        head = 14
        draw.polygon([(tx, ty), (tx - dx * head - dy * head * 0.6, ty - dy * head + dx * head * 0.6),
                      (tx - dx * head + dy * head * 0.6, ty - dy * head - dx * head * 0.6)], fill=colour)


def attribute_kinds():
    """The five attribute kinds and what weakens what: fire, wood and water in a ring of arrows (each burns,
    drinks or quenches the next), light and darkness side by side with an arrow both ways."""
    canvas = Image.new("RGBA", (420, 170), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    radius = 30
    places = {"fire": (120, 38), "wood": (200, 132), "water": (40, 132), "light": (270, 85), "dark": (385, 85)}
    brown = (110, 60, 20, 255)
    for start, end in (("fire", "wood"), ("wood", "water"), ("water", "fire")):
        arrow(draw, places[start], places[end], brown, inset=radius + 4)
    arrow(draw, places["light"], places["dark"], brown, both=True, inset=radius + 4)
    for kind, (cx, cy) in places.items():
        canvas.alpha_composite(paint.gem((2 * radius, 2 * radius), ELEMENTS[kind]), (cx - radius, cy - radius))
        element_sign(draw, kind, cx, cy, radius * 0.62)
    return canvas


def team_flag():
    """A line-up's pennant on its pole."""
    canvas = Image.new("RGBA", (30, 34), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    draw.line((5, 2, 5, 33), fill=GOLD_DARK + (255,), width=3)
    draw.polygon([(7, 3), (28, 9), (7, 17)], fill=(200, 40, 30, 255), outline=(90, 10, 6, 255))
    draw.ellipse((2, 0, 8, 5), fill=GOLD_LIGHT + (255,))
    return canvas


def crossed_swords():
    """The mark of the line-up that goes into battle: two swords crossed."""
    canvas = Image.new("RGBA", (36, 36), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    for (x0, y0, x1, y1), (gx0, gy0, gx1, gy1) in (((6, 6, 27, 27), (22, 30, 30, 22)),
                                                      ((30, 6, 9, 27), (6, 22, 14, 30))):
        draw.line((x0, y0, x1, y1), fill=(60, 50, 40, 255), width=6)
        draw.line((x0, y0, x1, y1), fill=(225, 228, 235, 255), width=3)
        draw.line((gx0, gy0, gx1, gy1), fill=GOLD + (255,), width=4)
    return canvas

def server_conditions():
    """A server's condition by the last digit of its state: 1 smooth, 2 busy, 3 full, 4 closed for work; the rest
    draw as smooth."""
    colours = {1: (80, 200, 70), 2: (240, 190, 40), 3: (220, 50, 40), 4: (130, 130, 130)}
    pictures = {}
    for state in range(1, 10):
        colour = colours.get(state, colours[1])
        light = Image.new("RGBA", (26, 26), (0, 0, 0, 0))
        draw = ImageDraw.Draw(light)
        draw.ellipse((1, 1, 25, 25), fill=(30, 20, 10, 200))
        draw.ellipse((4, 4, 22, 22), fill=colour + (255,))
        draw.ellipse((8, 6, 14, 11), fill=(255, 255, 255, 150))
        pictures[f"UI_Server_Condition_{state}.png"] = light
    return pictures

def _box_mask(size, box, radius):
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius=radius, fill=255)
    return mask

def star(size, light, mid, dark):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    points = []
    for i in range(10):
        r = (w / 2 - 2) if i % 2 == 0 else (w / 2 - 2) * 0.45
        a = math.radians(-90 + i * 36)
        points.append((w / 2 + r * math.cos(a), h / 2 + 1 + r * math.sin(a)))
    draw.polygon([(x, y + 1.5) for x, y in points], fill=(30, 16, 6, 150))
    draw.polygon(points, fill=mid + (255,), outline=dark + (255,))
    inner = [((x - w / 2) * 0.55 + w / 2, (y - h / 2) * 0.55 + h / 2 - 1) for x, y in points]
    draw.polygon(inner, fill=light + (255,))
    return canvas

def word(text, top, bottom, outline, size=34):
    """A short word in the theme's lettering: a gradient face over a dark outline."""
    face = font(size)
    w, h = int(face.getlength(text)) + 16, size + 18
    stroke = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255, stroke_width=3,
                                stroke_fill=255)
    picture = Image.new("RGBA", (w, h), outline + (0,))
    picture.putalpha(stroke)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255)
    fill = paint.vertical_gradient((w, h), top, bottom).convert("RGBA")
    fill.putalpha(mask)
    picture.alpha_composite(fill)
    return picture

def digits(prefix, colour_top, colour_bottom, outline, size=30, extra="+-%x/", tight=False):
    """A picture a character. Tight pictures are as wide as the ink and its outline, for numbers set digit by digit
    side by side, which would otherwise read as separate numbers ("1 0")."""
    pictures = {}
    face = font(size)
    for char in "0123456789" + extra:
        text_name = {"+": "plus", "-": "minus", "%": "percent", "x": "x", "/": "slash"}.get(char, char)
        x = 0
        if tight:
            left, _, right, _ = face.getbbox(char, anchor="ls")
            w = int(right - left) + 4
            x = face.getlength(char) / 2 - (left + right) / 2
        else:
            w = int(face.getlength(char)) + 8
        h = size + 10
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).text((w / 2 + x, h / 2), char, font=face, fill=255, anchor="mm")
        stroke = Image.new("L", (w, h), 0)
        ImageDraw.Draw(stroke).text((w / 2 + x, h / 2), char, font=face, fill=255, anchor="mm", stroke_width=2,
                                    stroke_fill=255)
        picture = Image.new("RGBA", (w, h), outline + (0,))
        picture.putalpha(stroke)
        fill = paint.vertical_gradient((w, h), colour_top, colour_bottom).convert("RGBA")
        fill.putalpha(mask)
        picture.alpha_composite(fill)
        if tight:
            # The font's box can be wider than what it draws: down to the outline's own columns.
            left, _, right, _ = stroke.getbbox()
            picture = picture.crop((left, 0, right, h))
        pictures[f"{prefix}{text_name}.png"] = picture
    return pictures

def medal():
    """A bronze medal on a red ribbon."""
    picture = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    draw = ImageDraw.Draw(picture)
    draw.polygon([(10, 0), (18, 0), (22, 16), (14, 16)], fill=(190, 40, 40, 255))
    draw.polygon([(22, 0), (30, 0), (26, 16), (18, 16)], fill=(150, 25, 25, 255))
    disk = paint.vertical_gradient((26, 26), (250, 200, 130), (160, 90, 40))
    picture.paste(disk, (7, 13), paint.rounded((26, 26), 13))
    draw = ImageDraw.Draw(picture)
    draw.ellipse((7, 13, 32, 38), outline=(100, 56, 20, 255), width=2)
    inner = star((12, 12), (255, 240, 200), (230, 170, 90), (120, 70, 30))
    picture.alpha_composite(inner, (14, 20))
    return picture.filter(ImageFilter.SMOOTH)

def money_marks():
    """The mark of each money type beside a price or a count: 1 the diamond, 2 silver, drawn as a silver coin, 6 a
    key."""
    common = coins()
    name = "UI_Main_Icon_Coin_{}.png"
    pictures = {name.format(number): common[f"UI_n_Common_Icon_Coin_{source}.png"]
                for number, source in ((1, 2), (2, 1), (3, 3), (4, 4))}
    pictures[name.format(5)] = star((40, 40), GOLD_LIGHT, GOLD, GOLD_DARK)
    # Keys, which the key chest and the key offers count.
    key = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
    goods_icons.key_shape(ImageDraw.Draw(key), (226, 176, 52), 40 / 256)
    pictures[name.format(6)] = key.filter(ImageFilter.SMOOTH)
    # The arena's medal, whose goods id is the money type of the medal store's prices.
    pictures[name.format(1001)] = medal()
    return pictures

def coins():
    pictures = {}
    for index, (top, bottom) in enumerate((goods_icons.SILVER, ((190, 230, 255), (40, 90, 200)),
                                           ((255, 180, 170), (170, 30, 30)), ((200, 255, 170), (40, 130, 30))), 1):
        if index == 2:
            coin = Image.new("RGBA", (40, 40), (0, 0, 0, 0))
            draw = ImageDraw.Draw(coin)
            shape = [(20, 3), (35, 15), (20, 37), (5, 15)]
            draw.polygon(shape, fill=bottom + (255,))
            draw.polygon([(20, 6), (31, 15), (20, 32), (9, 15)], fill=top + (255,))
            draw.polygon([(20, 6), (26, 15), (14, 15)], fill=(255, 255, 255, 200))
        else:
            coin = goods_icons.coin(40, top, bottom, "¤" if index == 1 else "♦")
        pictures[f"UI_n_Common_Icon_Coin_{index}.png"] = coin.filter(ImageFilter.SMOOTH)
    return pictures

def vip_badges():
    pictures = {}
    for level in range(16):
        badge = Image.new("RGBA", (64, 30), (0, 0, 0, 0))
        face = paint.vertical_gradient((64, 30), (120, 40, 140), (50, 10, 70))
        badge.paste(face, (0, 0), paint.rounded((64, 30), 8, 1))
        paint.gold_rim(badge, 8, 2, 1)
        ImageDraw.Draw(badge).text((32, 15), f"VIP{level}", font=font(15), anchor="mm", fill=GOLD_LIGHT + (255,),
                                   stroke_width=1, stroke_fill=(40, 10, 40, 255))
        pictures[f"UI_n_VipLevel_{level}.png"] = badge
    return pictures

def glows():
    pictures = {}
    for name, colour, size in (("effect_glow.png", (255, 220, 130), 96), ("effect_spark.png", (255, 250, 220), 32),
                               ("effect_ring.png", (255, 200, 90), 128), ("biubiu_ball.png", (140, 220, 255), 40)):
        canvas = Image.new("RGBA", (size, size), colour + (0,))
        mask = Image.new("L", (size, size), 0)
        draw = ImageDraw.Draw(mask)
        if name == "effect_ring.png":
            draw.ellipse((10, 10, size - 11, size - 11), outline=255, width=6)
            mask = mask.filter(ImageFilter.GaussianBlur(3))
        else:
            draw.ellipse((size * 0.2, size * 0.2, size * 0.8, size * 0.8), fill=255)
            mask = mask.filter(ImageFilter.GaussianBlur(size / 8))
        canvas.putalpha(mask)
        pictures[name] = canvas
    return pictures

def projectiles():
    """Skill projectiles pointing right, a bright head and a tail that fades behind it, named for their
    resource rows ("NewBiuBiu0" + eight letters)."""
    pictures = {}
    for name, core, glow in (("fireball", (255, 240, 190), (255, 110, 20)),
                             ("frostorb", (235, 250, 255), (80, 170, 255)),
                             ("lightorb", (255, 255, 230), (250, 220, 90))):
        w, h = 64, 28
        canvas = Image.new("RGBA", (w, h), glow + (0,))
        tail = Image.new("L", (w, h), 0)
        draw = ImageDraw.Draw(tail)
        for i in range(w - 14):
            # The tail narrows and fades toward the left.
            share = i / (w - 14)
            r = 2 + share * 8
            draw.ellipse((i - r, h / 2 - r, i + r, h / 2 + r), fill=int(40 + 180 * share))
        canvas.putalpha(tail.filter(ImageFilter.GaussianBlur(2)))
        head = Image.new("RGBA", (w, h), core + (0,))
        head_mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(head_mask).ellipse((w - 26, h / 2 - 9, w - 8, h / 2 + 9), fill=255)
        head.putalpha(head_mask.filter(ImageFilter.GaussianBlur(3)))
        canvas.alpha_composite(head)
        pictures[f"NewBiuBiu0{name}.png"] = canvas
    return pictures

def words():
    pictures = {}
    for name, text, top, bottom in (("text_victory.png", "Victory", GOLD_LIGHT, (200, 120, 20)),
                                    ("text_defeat.png", "Defeat", (220, 200, 200), (110, 30, 30)),
                                    ("text_levelup.png", "Level Up", (255, 255, 200), (220, 150, 30)),
                                    ("text_start.png", "Fight!", (255, 230, 200), (210, 60, 30))):
        face = font(64)
        w = int(face.getlength(text)) + 30
        h = 96
        mask = Image.new("L", (w, h), 0)
        ImageDraw.Draw(mask).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255)
        stroke = Image.new("L", (w, h), 0)
        ImageDraw.Draw(stroke).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255, stroke_width=4,
                                    stroke_fill=255)
        picture = Image.new("RGBA", (w, h), (50, 20, 6, 0))
        picture.putalpha(stroke.filter(ImageFilter.GaussianBlur(1)))
        fill = paint.vertical_gradient((w, h), top, bottom).convert("RGBA")
        fill.putalpha(mask)
        picture.alpha_composite(fill)
        pictures[name] = picture
    return pictures

def faces():
    """Chat faces f001_01.png ...: a round face in two frames each."""
    pictures = {}
    moods = ["smile", "laugh", "wink", "sad", "angry", "surprised", "cool", "sleepy"]
    for number, mood in enumerate(moods, 1):
        for frame in (1, 2):
            canvas = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
            draw = ImageDraw.Draw(canvas)
            draw.ellipse((3, 4, 44, 45), fill=(90, 50, 10, 255))
            draw.ellipse((4, 3, 43, 42), fill=(255, 206, 84, 255))
            draw.ellipse((10, 7, 30, 19), fill=(255, 236, 160, 255))
            eye = 4 if frame == 1 or mood != "wink" else 1
            ink = (70, 36, 10, 255)
            if mood == "sleepy" or (mood == "cool" and frame == 2):
                draw.line((13, 20, 20, 20), fill=ink, width=3)
                draw.line((27, 20, 34, 20), fill=ink, width=3)
            elif mood == "cool":
                draw.rounded_rectangle((10, 16, 37, 24), radius=3, fill=(30, 30, 40, 255))
            else:
                draw.ellipse((14, 18 - eye // 2, 19, 18 + eye), fill=ink)
                draw.ellipse((28, 18 - eye // 2, 33, 18 + eye), fill=ink)
            mouth = {"smile": (14, 24, 33, 36), "laugh": (13, 24, 34, 38), "sad": (15, 31, 32, 40)}.get(mood)
            if mood in ("smile", "wink", "cool", "sleepy"):
                draw.arc((14, 22, 33, 35 + frame), 20, 160, fill=ink, width=3)
            elif mood == "laugh":
                draw.chord(mouth, 0, 180, fill=(150, 40, 30, 255))
            elif mood == "sad":
                draw.arc(mouth, 200, 340, fill=ink, width=3)
            elif mood == "angry":
                draw.line((12, 14, 20, 17), fill=ink, width=3)
                draw.line((35, 14, 27, 17), fill=ink, width=3)
                draw.line((17, 33, 30, 33 + frame), fill=ink, width=3)
            elif mood == "surprised":
                draw.ellipse((20, 27, 27, 36 + frame), fill=ink)
            pictures[f"f{number:03d}_{frame:02d}.png"] = canvas
    return pictures

def pointing_hand():
    """A hand pointing up with its index finger, the other fingers curled into the palm and the thumb along them, on a
    soft shadow: laid on a control, its fingertip marks the spot."""
    w, h = 60, 70
    skin, shade, ink = (255, 222, 184, 255), (226, 170, 128, 255), (110, 62, 34, 255)
    shape = Image.new("L", (w, h), 0)
    draw = ImageDraw.Draw(shape)
    draw.rounded_rectangle((21, 2, 33, 42), radius=6, fill=255)  # the index finger
    draw.rounded_rectangle((14, 30, 50, 66), radius=11, fill=255)  # the palm and curled fingers
    draw.rounded_rectangle((6, 36, 22, 54), radius=8, fill=255)  # the thumb
    hand = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    hand.alpha_composite(paint.shadow(shape, 2, 110))
    edge = Image.new("RGBA", (w, h), ink)
    edge.putalpha(shape.filter(ImageFilter.MaxFilter(3)))
    hand.alpha_composite(edge)
    hand.paste(skin, (0, 0), shape.filter(ImageFilter.MinFilter(3)))
    draw = ImageDraw.Draw(hand)
    # The curled fingers' knuckles, the thumb's crease and the nail, in the shade of the skin.
    for y in (38, 47, 56):
        draw.rounded_rectangle((32, y, 48, y + 8), radius=4, fill=shade, outline=ink, width=1)
    draw.arc((8, 40, 26, 58), 200, 340, fill=ink, width=2)
    draw.rounded_rectangle((23, 4, 31, 12), radius=3, fill=(255, 238, 220, 255), outline=shade, width=1)
    return hand


def guide():
    pictures = {}
    # The ring is stretched around a control's box: its corners are tight, so that it closes over the corners of the
    # shade's rectangular hole, and a soft glow spreads from it over the shade.
    ring_picture = Image.new("RGBA", (120, 120), (0, 0, 0, 0))
    glow = Image.new("L", (120, 120), 0)
    ImageDraw.Draw(glow).rounded_rectangle((6, 6, 113, 113), radius=16, outline=150, width=12)
    ring_picture.paste(GOLD_LIGHT, (0, 0), glow.filter(ImageFilter.GaussianBlur(4)))
    mask = Image.new("L", (120, 120), 0)
    ImageDraw.Draw(mask).rounded_rectangle((8, 8, 111, 111), radius=14, outline=255, width=7)
    ring_picture.paste(GOLD_LIGHT, (0, 0), mask.filter(ImageFilter.GaussianBlur(1)))
    pictures["UI_Guide_Ring.png"] = ring_picture
    pictures["UI_Guide_Hand.png"] = pointing_hand()
    # The tutorial's shade around the one control a step leaves free: one even colour, stretched over each strip.
    pictures["45%1x1.png"] = Image.new("RGBA", (4, 4), (10, 6, 4, 170))
    return pictures

def rune_circle():
    size = 160
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    for r, width in ((76, 3), (60, 2), (40, 2)):
        draw.ellipse((80 - r, 80 - r, 80 + r, 80 + r), outline=(140, 210, 255, 220), width=width)
    for i in range(8):
        a = math.radians(i * 45)
        x, y = 80 + 68 * math.cos(a), 80 + 68 * math.sin(a)
        draw.polygon([(x - 5, y), (x, y - 7), (x + 5, y), (x, y + 7)], fill=(200, 240, 255, 255))
    return {"UI_Synthsis_Circle.png": canvas.filter(ImageFilter.SMOOTH)}

def combat_numbers():
    """The pieces of the numbers that rise over figures in a fight: a label picture and digits of each kind."""
    kinds = {
        "bj": ((255, 250, 180), (250, 150, 20), (70, 24, 0), 40),
        "jy": ((190, 220, 255), (60, 110, 230), (10, 20, 60), 30),
        "zm": ((255, 200, 160), (230, 40, 20), (60, 6, 2), 32),
        "duoshan": ((230, 230, 230), (150, 150, 160), (30, 30, 40), 28),
        "zq": ((255, 240, 170), (220, 170, 30), (60, 40, 0), 30),
        "ls": ((200, 255, 170), (40, 190, 40), (6, 40, 6), 32),
    }
    pictures = {}
    # The pieces stand side by side, each as far on as it is wide: as wide as their ink, so that they read as one
    # number.
    for kind, (top, bottom, outline, size) in kinds.items():
        pictures.update(digits(f"effect_{kind}_", top, bottom, outline, size, "", tight=True))
    pictures["effect_bj_baoji.png"] = word("Crit", *kinds["bj"][:3], 34)
    pictures["effect_jy_jia.png"] = digits("x", *kinds["jy"][:3], 30, "+", tight=True)["xplus.png"]
    pictures["effect_zm_jian.png"] = digits("x", *kinds["zm"][:3], 32, "-", tight=True)["xminus.png"]
    pictures["effect_ds_duoshan.png"] = word("Dodge", *kinds["duoshan"][:3], 30)
    pictures["effect_duoshan_ds.png"] = word("Dodge", *kinds["duoshan"][:3], 24)
    pictures["miaosha.png"] = word("Slain!", (255, 220, 220), (200, 20, 20), (40, 0, 0), 40)
    pictures["effect_zq_zhenqi.png"] = word("Energy", *kinds["zq"][:3], 24)
    pictures["effect_zq_jia.png"] = digits("x", *kinds["zq"][:3], 30, "+", tight=True)["xplus.png"]
    pictures["xishou.png"] = word("Absorb", (220, 240, 255), (90, 150, 220), (10, 30, 60), 26)
    pictures["effect_ls_jia.png"] = digits("x", *kinds["ls"][:3], 32, "+", tight=True)["xplus.png"]
    # The word each status shows as it begins, by its kind: what harms in red, what helps in gold.
    harmful = ((255, 210, 190), (220, 50, 30), (50, 6, 2))
    helpful = ((255, 246, 190), (230, 170, 40), (60, 36, 0))
    statuses = {
        1: ("Bleed", harmful), 2: ("Mana Burn", harmful), 3: ("Whirl", harmful), 4: ("Stun", harmful),
        5: ("Silence", harmful), 6: ("Fear", harmful), 7: ("Blind", harmful), 9: ("Knock Back", harmful),
        10: ("Scatter", harmful), 11: ("Leech", helpful), 12: ("Mana Leech", helpful), 13: ("Mending", helpful),
        14: ("Mana Flow", helpful), 15: ("Transform", helpful), 16: ("Grow", helpful), 17: ("Dispel", harmful),
        18: ("Summon", helpful), 21: ("Untouchable", helpful), 22: ("Stone Skin", helpful), 23: ("Light Echo", helpful),
        24: ("Redemption", helpful), 25: ("Devotion", helpful), 26: ("Selfless", helpful), 27: ("Taunt", helpful),
        28: ("Mirror", helpful), 29: ("Bond", helpful), 30: ("Thorns", helpful), 31: ("Sacrifice", harmful),
        32: ("Drain", harmful), 33: ("Mana Back", helpful), 34: ("Charge", helpful), 35: ("Purify", helpful),
        36: ("Immune", helpful), 37: ("Mana Shield", helpful), 38: ("Freedom", helpful), 39: ("Mark", helpful),
        40: ("Boil", helpful), 41: ("Undying", helpful), 42: ("Death Toll", harmful), 43: ("Exile", harmful),
        44: ("Rage", helpful), 45: ("Focus", helpful), 46: ("Rebirth", helpful), 47: ("Bad Luck", harmful),
        48: ("Feast", helpful), 49: ("Payback", harmful), 50: ("Offering", harmful), 51: ("Disaster", harmful),
        52: ("Last Stand", helpful), 53: ("Die Trying", harmful), 54: ("Salvation", helpful), 55: ("Sanctuary", helpful),
        57: ("Damnation", harmful), 58: ("Blood Price", harmful), 59: ("Revenge", harmful), 60: ("Bulwark", helpful),
        61: ("Inspire", helpful), 62: ("Lethal", harmful), 63: ("Eliminate", harmful), 64: ("Revive", helpful),
        65: ("Expose", harmful), 1909: ("Haste", helpful), 1910: ("Swift", helpful), 1911: ("Vigour", helpful),
        1912: ("Insight", helpful), 1913: ("Might", helpful), 1914: ("Wisdom", helpful), 1915: ("Agility", helpful),
        1916: ("Fortitude", helpful), 1917: ("Quicken", helpful), 1918: ("War Song", helpful), 2009: ("Slow", harmful),
        2010: ("Hobble", harmful), 2011: ("Frailty", harmful), 2012: ("Dullness", harmful), 2013: ("Weaken", harmful),
        2014: ("Confuse", harmful), 2015: ("Clumsy", harmful), 2016: ("Wither", harmful), 2017: ("Sluggish", harmful),
        2018: ("Sap", harmful),
    }
    for kind, (text, colours) in statuses.items():
        pictures[f"effect_buff_{kind}.png"] = word(text, *colours, 20)
    return pictures

def badges():
    """Small pictures that screens name: quality badges, locks, the text cursor, VIP crowns and lottery series."""
    pictures = {}
    for grade, (letter, colour) in enumerate(QUALITIES[1:], 1):
        badge = paint.gem((36, 36), colour)
        ImageDraw.Draw(badge).text((18, 18), str(grade), font=font(16), anchor="mm", fill=(255, 255, 255, 255),
                                   stroke_width=2, stroke_fill=tuple(c // 3 for c in colour) + (255,))
        pictures[f"UI_Character_Quality_{grade}.png"] = badge
    # The new hero card's back for qualities 1-6: a dark plate that glows in the quality's colour at its rim, drawn
    # as a nine-slice so that the card stretches it.
    for name, (_, colour) in zip(("White", "Green", "Blue", "Purple", "Orange", "Gold"), QUALITIES[1:7]):
        size = (120, 120)
        card = Image.new("RGBA", size, (0, 0, 0, 0))
        card.paste(paint.vertical_gradient(size, tuple(c // 3 for c in colour), (24, 18, 14)), (0, 0),
                   paint.rounded(size, 18))
        glow = Image.new("RGBA", size, colour + (0,))
        glow.putalpha(paint.ring(size, 18, 10).filter(ImageFilter.GaussianBlur(4)))
        card.alpha_composite(glow)
        card.paste(colour + (255,), (0, 0), paint.ring(size, 18, 3))
        pictures[f"UI_Member_Active_Light_{name}.png"] = card
    pictures.update(digits("UI_Common_Number_Yellow_", (255, 246, 150), (230, 170, 30), (60, 30, 0), 26, "",
                           tight=True))
    locked = marks()["UI_Mark_Lock.png"]
    pictures["UI_Lock_Locked.png"] = locked
    pictures["UI_Lock_Open.png"] = paint.brighten(locked.transpose(Image.Transpose.FLIP_LEFT_RIGHT), 1.1)
    pictures["cursor.png"] = Image.new("RGBA", (4, 24), (60, 36, 20, 255))
    back = Image.new("RGBA", (60, 30), (0, 0, 0, 0))
    back.paste((255, 246, 220, 255), (0, 0), paint.rounded((60, 30), 6))
    back.paste((140, 100, 60, 255), (0, 0), paint.ring((60, 30), 6, 2))
    pictures["cursorbackground.png"] = back
    for grade in range(16):
        for look, (top, bottom) in (("Light", (GOLD_LIGHT, (200, 130, 30))), ("Grey", ((200, 200, 200), (90, 90, 90)))):
            pictures[f"UI_VIP_{look}_{grade}.png"] = word(str(grade), top, bottom, (30, 16, 6), 26)
    # The number of a VIP grade whose gift the activity centre's VIP page shows.
    for grade in range(16):
        pictures[f"UI_Recharge_Number_{grade}.png"] = word(str(grade), GOLD_LIGHT, (200, 130, 30), (30, 16, 6), 40)
    for look, (top, bottom) in (("", (GOLD_LIGHT, (200, 130, 30))), ("_Grey", ((200, 200, 200), (90, 90, 90)))):
        crown = Image.new("RGBA", (56, 44), (0, 0, 0, 0))
        draw = ImageDraw.Draw(crown)
        shape = [(4, 40), (4, 12), (16, 24), (28, 4), (40, 24), (52, 12), (52, 40)]
        draw.polygon([(x, y + 2) for x, y in shape], fill=(30, 16, 6, 160))
        face = paint.vertical_gradient((56, 44), top, bottom)
        mask = Image.new("L", (56, 44), 0)
        ImageDraw.Draw(mask).polygon(shape, fill=255)
        crown.paste(face, (0, 0), mask)
        pictures[f"UI_VIP_Crown_Big{look}.png"] = crown
        pictures[f"UI_VIP{look or '_Light'}.png"] = word("VIP", top, bottom, (30, 16, 6), 24)
    for series in range(1, 9):
        pictures[f"UI_lottery_Series_{series}.png"] = word(f"Series {series}", GOLD_LIGHT, (200, 120, 30),
                                                           (40, 16, 4), 24)
    # The chest a draw came from, on the draw's result: the silver, the key and the diamond chest.
    for name, wood, band in (("Brown", (150, 96, 48), (208, 212, 224)), ("Gold", (196, 150, 52), (120, 72, 24)),
                             ("Blue", (64, 96, 176), (214, 222, 255))):
        pictures[f"UI_GetMember_Box_{name}.png"] = goods_icons.box_picture(wood, band, 56)
    # A mail's list row: something comes with the mail, whatever it is (the list does not say what).
    pictures["UI_Mark_Attachment.png"] = goods_icons.box_picture((150, 96, 48), (226, 182, 72), 40)
    pictures.update(money_marks())
    pictures["UI_LV_Icon.png"] = word("Lv", GOLD_LIGHT, (200, 130, 30), (40, 16, 4), 22)
    # The leaderboards mark power as the town's player block does.
    pictures["UI_Power_Icon.png"] = star((40, 40), GOLD_LIGHT, GOLD, GOLD_DARK)
    pictures["UI_LvUP.png"] = words()["text_levelup.png"].resize((160, 48), Image.LANCZOS)
    return pictures

# Town and battle buttons: a glyph of the borrowed skill icons (by grid cell) on a round badge.
HUD_BADGES = {
    "UI_Main_Above_Icon_Assitant.png": 6, "UI_Main_Above_Icon_FirstPay.png": 20, "UI_Main_Above_Icon_RTask.png": 16,
    "UI_Main_Above_Icon_Task.png": 28, "UI_Main_Below_First_Icon_Achievement.png": 4,
    "UI_Main_Below_First_Icon_Faction.png": 1, "UI_Main_Below_First_Icon_Shop.png": 30,
    "UI_Main_Below_First_Icon_Tavern.png": 11, "UI_Main_Below_Second_Icon_Arena.png": 5,
    "UI_Main_Below_Second_Icon_Instance.png": 12, "UI_Main_Below_Second_Icon_Tower.png": 19,
    "UI_Main_Below_Second_Icon_Treasure.png": 21, "UI_MainBattle_Button_Auto_Start_1.png": 9,
    "UI_MainBattle_Button_Auto_Cancel_1.png": 9, "UI_Awaken.png": 7, "UI_member_Icon.png": 29,
    "UI_Activity_AnswerBook.png": 28, "UI_Activity_TanXian.png": 22,
}

GLYPHS = "fantasycore/images/icons/icons.png"

def hud_badges():
    icons = Image.open(sources.art(GLYPHS)).convert("RGBA")
    pictures = {}
    for name, cell in HUD_BADGES.items():
        size = 88
        glyph_cell = icons.crop(((cell % 8) * 32, (cell // 8) * 32, (cell % 8) * 32 + 32, (cell // 8) * 32 + 32))
        # Only the light strokes of the icon; scaled first, then cut, so the edges stay smooth.
        glyph = glyph_cell.convert("L").resize((52, 52), Image.BICUBIC).point(lambda v: max(0, min(255, (v - 160) * 5)))
        badge = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        disc = paint.rounded((size, size), size // 2, 3)
        badge.alpha_composite(paint.shadow(disc, 3, 160, (0, 3)))
        cancel = "Cancel" in name
        top, bottom = ((150, 50, 40), (70, 16, 12)) if cancel else ((104, 66, 36), (40, 24, 12))
        badge.paste(paint.vertical_gradient((size, size), top, bottom), (0, 0), disc)
        badge.alpha_composite(paint.inner_shade((size, size), size // 2, 6, 3, 110))
        paint.gold_rim(badge, size // 2 - 3, 4, 3)
        face = paint.vertical_gradient((52, 52), (255, 250, 226), GOLD).convert("RGBA")
        face.putalpha(glyph)
        dark = Image.new("RGBA", (52, 52), (30, 14, 4, 0))
        dark.putalpha(glyph.filter(ImageFilter.MaxFilter(3)))
        badge.alpha_composite(dark, (18, 20))
        badge.alpha_composite(face, (18, 18))
        pictures[name] = badge
    return pictures
