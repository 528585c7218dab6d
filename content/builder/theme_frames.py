"""The theme's frames and controls: wooden panels with parchment, list rows, buttons in four states, tabs, bars."""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import paint
from .paint import GOLD, GOLD_DARK, GOLD_LIGHT


STATES = ["Normal", "Highlighted", "Disabled", "Selected"]

def framed_panel(size, wood_width, radius, seed, inner=None):
    """Parchment inside a dark wooden border with a gold rim outside and a gold line inside."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    outer = paint.rounded(size, radius)
    canvas.paste(paint.wood(size, seed), (0, 0), outer)
    paper = inner or paint.parchment((w - 2 * wood_width, h - 2 * wood_width), seed + 1)
    paper_mask = paint.rounded(paper.size, max(2, radius - wood_width))
    canvas.paste(paper, (wood_width, wood_width), paper_mask)
    canvas.alpha_composite(paint.inner_shade(size, max(2, radius - wood_width), 6, wood_width, 120))
    paint.gold_rim(canvas, radius, 4)
    paint.gold_rim(canvas, max(2, radius - wood_width + 3), 3, wood_width - 3)
    for cx, cy in ((wood_width // 2 + 1, wood_width // 2 + 1), (w - wood_width // 2 - 2, wood_width // 2 + 1),
                   (wood_width // 2 + 1, h - wood_width // 2 - 2), (w - wood_width // 2 - 2, h - wood_width // 2 - 2)):
        stud(canvas, (cx, cy), max(4, wood_width // 3))
    return canvas

def stud(canvas, centre, r):
    """A gold rivet."""
    x, y = centre
    piece = Image.new("RGBA", (4 * r, 4 * r), (0, 0, 0, 0))
    draw = ImageDraw.Draw(piece)
    draw.ellipse((r, r + 1, 3 * r, 3 * r + 1), fill=(30, 16, 6, 160))
    draw.ellipse((r, r, 3 * r - 1, 3 * r - 1), fill=GOLD_DARK + (255,))
    draw.ellipse((r + 1, r + 1, 3 * r - 2, 3 * r - 2), fill=GOLD + (255,))
    draw.ellipse((r + r // 2, r + r // 3, 2 * r, 2 * r - r // 4), fill=GOLD_LIGHT + (255,))
    canvas.alpha_composite(piece.filter(ImageFilter.SMOOTH), (x - 2 * r, y - 2 * r))

def panels():
    pictures = {
        "UI_Window.png": framed_panel((200, 200), 30, 22, 11),
        "UI_Popup.png": framed_panel((150, 150), 20, 16, 21),
    }
    # A title ribbon: crimson cloth with a gold rim.
    w, h = 360, 58
    title = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    cloth = Image.blend(paint.vertical_gradient((w, h), (170, 40, 34), (86, 16, 16)),
                        paint.smooth_noise((w, h), (12, 4), 5).convert("RGB"), 0.08)
    title.paste(cloth, (0, 0), paint.rounded((w, h), 12))
    paint.gold_rim(title, 12, 3)
    pictures["UI_TitleBar.png"] = title
    # A soft shadow for windows to float on: a dark rounded box blurred by 16 px inside a 32-px margin.
    shade = Image.new("RGBA", (160, 160), (12, 6, 2, 0))
    mask = Image.new("L", (160, 160), 0)
    ImageDraw.Draw(mask).rounded_rectangle((32, 32, 127, 127), radius=20, fill=170)
    shade.putalpha(mask.filter(ImageFilter.GaussianBlur(14)))
    pictures["UI_Shadow.png"] = shade
    pictures["UI_Row.png"] = card((120, 90), 12, selected=False)
    pictures["UI_Row_Selected.png"] = card((120, 90), 12, selected=True)
    pictures["UI_Row_Veil.png"] = veil(card((120, 90), 12, selected=False))
    pictures["UI_Inset.png"] = inset((100, 100))
    pictures["UI_Divider.png"] = divider((300, 14))
    pictures["UI_Scroll_Track.png"], pictures["UI_Scroll_Thumb.png"] = scroll_bar()
    pictures["UI_Selected.png"] = glow_frame((100, 100))
    pictures["UI_iczhezhao.png"] = mask_square((100, 100))
    pictures["UI_Tooltip.png"] = framed_panel((90, 90), 8, 10, 31, paint.wood((74, 74), 33, (34, 22, 14), (64, 44, 28)))
    return pictures

def card(size, radius, selected):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    mask = paint.rounded(size, radius, 1)
    base = paint.parchment(size, 41)
    base = Image.blend(base, Image.new("RGB", size, (200, 168, 118)), 0.35)
    canvas.paste(base, (0, 0), mask)
    canvas.alpha_composite(paint.inner_shade(size, radius, 5, 1, 90))
    edge = paint.ring(size, radius, 2, 1)
    canvas.paste((110, 72, 38), (0, 0), edge)
    if selected:
        paint.gold_rim(canvas, radius, 3, 1)
        glow = paint.ring(size, radius, 6, 4).filter(ImageFilter.GaussianBlur(3))
        light = Image.new("RGBA", size, (255, 220, 120, 0))
        light.putalpha(glow.point(lambda v: v * 3 // 5))
        canvas.alpha_composite(light)
    return canvas

def veil(row):
    """A row's card as a veil over a row that cannot be entered: see-through over the row's left part, where its name
    stays readable, and whole over its right part, where the reason it is shut is written. The change from one to the
    other lies inside the picture's stretched middle, where a row's name ends and its first-clear reward begins."""
    w, h = row.size
    ramp = Image.new("L", (w, 1), 0)
    for x in range(w):
        ramp.putpixel((x, 0), 180 if x < 62 else 255 if x >= 65 else 180 + (x - 62) * 25)
    alpha = ImageChops.multiply(row.getchannel("A"), ramp.resize((w, h)))
    row.putalpha(alpha)
    return row

def inset(size):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    mask = paint.rounded(size, 12)
    paper = Image.blend(paint.parchment(size, 51), Image.new("RGB", size, (150, 112, 70)), 0.45)
    canvas.paste(paper, (0, 0), mask)
    canvas.alpha_composite(paint.inner_shade(size, 12, 8, 0, 200))
    canvas.paste((86, 54, 26), (0, 0), paint.ring(size, 12, 2))
    return canvas

def divider(size):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(canvas)
    mid = h // 2
    for x in range(w):
        fade = min(1.0, min(x, w - 1 - x) / (w * 0.3))
        draw.point((x, mid - 1), fill=GOLD_LIGHT + (int(200 * fade),))
        draw.point((x, mid), fill=GOLD + (int(255 * fade),))
        draw.point((x, mid + 1), fill=GOLD_DARK + (int(220 * fade),))
    cx = w // 2
    draw.polygon([(cx - 9, mid), (cx, mid - 6), (cx + 9, mid), (cx, mid + 6)], fill=GOLD + (255,),
                 outline=GOLD_DARK + (255,))
    draw.polygon([(cx - 4, mid), (cx, mid - 3), (cx + 4, mid), (cx, mid + 3)], fill=GOLD_LIGHT + (255,))
    return canvas

def scroll_bar():
    track = Image.new("RGBA", (14, 80), (0, 0, 0, 0))
    track.paste((60, 36, 18), (0, 0), paint.rounded((14, 80), 7))
    track.alpha_composite(paint.inner_shade((14, 80), 7, 3, 0, 160))
    thumb = Image.new("RGBA", (14, 48), (0, 0, 0, 0))
    thumb.paste(paint.vertical_gradient((14, 48), GOLD_LIGHT, GOLD_DARK), (0, 0), paint.rounded((14, 48), 7))
    paint.gold_rim(thumb, 7, 1)
    return track, thumb

def glow_frame(size):
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    band = paint.ring(size, 14, 10, 2).filter(ImageFilter.GaussianBlur(3))
    light = Image.new("RGBA", size, (255, 226, 120, 0))
    light.putalpha(band)
    canvas.alpha_composite(light)
    paint.gold_rim(canvas, 12, 3, 4)
    return canvas

def mask_square(size):
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    canvas.paste((10, 6, 4, 150), (0, 0), paint.rounded(size, 12, 4))
    return canvas

def button_face(size, radius, top, bottom, seed):
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    canvas.alpha_composite(paint.shadow(paint.rounded(size, radius, 2), 2, 150, (0, 2)))
    face = paint.vertical_gradient(size, top, bottom)
    grain = paint.smooth_noise(size, (40, 3), seed).convert("RGB")
    face = Image.blend(face, ImageChops.multiply(face, grain), 0.25)
    canvas.paste(face, (0, 0), paint.rounded(size, radius, 2))
    gloss = Image.new("RGBA", size, (255, 255, 255, 0))
    gloss_mask = Image.new("L", size, 0)
    ImageDraw.Draw(gloss_mask).rounded_rectangle((6, 5, w - 7, h // 2 - 1), radius=radius - 4, fill=70)
    gloss.putalpha(gloss_mask.filter(ImageFilter.GaussianBlur(2)))
    canvas.alpha_composite(gloss)
    paint.gold_rim(canvas, radius, 3, 2)
    return canvas

def button_states(prefix, size, radius, top, bottom, seed, label=None):
    normal = button_face(size, radius, top, bottom, seed)
    pressed = button_face(size, radius, tuple(c * 7 // 10 for c in bottom), tuple(c * 8 // 10 for c in top), seed)
    result = {
        f"{prefix}_Normal.png": normal,
        f"{prefix}_Highlighted.png": paint.brighten(pressed, 1.05, 6),
        f"{prefix}_Disabled.png": paint.desaturate(normal),
        f"{prefix}_Selected.png": selected_glow(normal),
    }
    if label:
        for name, picture in result.items():
            label(picture, "Disabled" in name)
    return result

def selected_glow(picture):
    w, h = picture.size
    canvas = paint.brighten(picture, 1.12, 10)
    band = paint.ring((w, h), 12, 4, 0).filter(ImageFilter.GaussianBlur(2))
    light = Image.new("RGBA", (w, h), (255, 236, 150, 0))
    light.putalpha(band)
    canvas.alpha_composite(light)
    return canvas

def buttons():
    pictures = {}
    pictures.update(button_states("UI_Button", (140, 60), 14, (184, 52, 40), (96, 20, 16), 61))
    pictures.update(button_states("UI_Button_Wood", (140, 60), 14, (140, 92, 52), (70, 42, 22), 62))
    pictures.update(button_states("UI_Button_Green", (140, 60), 14, (70, 150, 60), (28, 76, 26), 63))
    # An option that is on, in a filter or a list of choices: a lit gold face, whether the screen marks it by
    # highlighting it or by disabling it.
    pictures["UI_Button_Chosen.png"] = selected_glow(button_face((140, 60), 14, (222, 166, 58), (138, 86, 18), 67))
    # The regional edition's second platform on type 4: one face for all its states.
    pictures["UI_Button_GameCenter.png"] = button_face((140, 60), 14, (60, 120, 170), (22, 50, 86), 66)

    def cross(picture, dim):
        draw = ImageDraw.Draw(picture)
        w, h = picture.size
        colour = (180, 170, 160, 255) if dim else (255, 240, 210, 255)
        for offset, fill in ((2, (40, 10, 6, 200)), (0, colour)):
            draw.line((w * 0.34, h * 0.34 + offset, w * 0.66, h * 0.66 + offset), fill=fill, width=5)
            draw.line((w * 0.66, h * 0.34 + offset, w * 0.34, h * 0.66 + offset), fill=fill, width=5)

    pictures.update(button_states("UI_Close", (52, 52), 26, (170, 44, 36), (80, 14, 12), 64, cross))

    for state in STATES:
        pictures[f"UI_Tab_{state}.png"] = tab((150, 52), state)
    for direction, angle in (("Left", 180), ("Right", 0), ("Up", 90), ("Down", 270)):
        pictures.update({name.replace("UI_Round", f"UI_Arrow_{direction}"): picture for name, picture in
                         button_states("UI_Round", (56, 56), 28, (140, 92, 52), (70, 42, 22), 65,
                                       lambda p, dim, a=angle: arrow(p, a, dim)).items()})
    return pictures

def arrow(picture, angle, dim):
    w, h = picture.size
    draw = ImageDraw.Draw(picture)
    r = w * 0.2
    points = []
    for a in (0, 140, 220):
        t = math.radians(angle + a)
        points.append((w / 2 + r * math.cos(t), h / 2 - r * math.sin(t)))
    colour = (170, 160, 150, 255) if dim else GOLD_LIGHT + (255,)
    draw.polygon([(x, y + 2) for x, y in points], fill=(30, 14, 6, 180))
    draw.polygon(points, fill=colour, outline=GOLD_DARK + (255,))

def tab(size, state):
    """A tab's face. Screens mark the open tab by disabling it, so a disabled tab wears the open tab's parchment,
    joined to the page, rather than a greyed face that would read as out of use."""
    w, h = size
    canvas = Image.new("RGBA", size, (0, 0, 0, 0))
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).rounded_rectangle((2, 2, w - 3, h + 20), radius=14, fill=255)
    if state in ("Selected", "Disabled"):
        face = paint.parchment(size, 71)
    else:
        face = paint.wood(size, 72, (40, 24, 14) if state != "Highlighted" else (66, 42, 24), (98, 62, 34))
    canvas.paste(face, (0, 0), mask)
    rim = Image.new("RGBA", (w, h + 22), (0, 0, 0, 0))
    paint.gold_rim(rim, 14, 3, 2)
    canvas.alpha_composite(rim.crop((0, 0, w, h)))
    return canvas

def bar_back(size):
    w, h = size
    back = Image.new("RGBA", size, (0, 0, 0, 0))
    back.paste((34, 20, 12), (0, 0), paint.rounded(size, h // 2 - 1))
    back.alpha_composite(paint.inner_shade(size, h // 2 - 1, 3, 0, 180))
    paint.gold_rim(back, h // 2 - 1, 2)
    return back

def bar_fill(size, top, bottom):
    w, h = size
    fill = Image.new("RGBA", size, (0, 0, 0, 0))
    fill.paste(paint.vertical_gradient(size, top, bottom), (0, 0), paint.rounded(size, h // 2))
    shine = Image.new("RGBA", size, (255, 255, 255, 0))
    shine_mask = Image.new("L", size, 0)
    ImageDraw.Draw(shine_mask).rounded_rectangle((4, 2, w - 5, max(3, h * 3 // 8)), radius=3, fill=90)
    shine.putalpha(shine_mask)
    fill.alpha_composite(shine)
    return fill

BAR_COLOURS = {"Red": ((250, 90, 70), (150, 20, 16)), "Green": ((120, 230, 90), (30, 120, 20)),
               "Blue": ((110, 180, 255), (20, 60, 170)), "Gold": (GOLD_LIGHT, (170, 110, 20))}

def bars():
    pictures = {"UI_Bar_Back.png": bar_back((120, 22))}
    for name, (top, bottom) in BAR_COLOURS.items():
        pictures[f"UI_Bar_Fill_{name}.png"] = bar_fill((116, 16), top, bottom)
    hp_back = Image.new("RGBA", (60, 10), (0, 0, 0, 0))
    hp_back.paste((20, 10, 6, 220), (0, 0), paint.rounded((60, 10), 4))
    pictures["UI_MainBattle_Player_Head_Back.png"] = hp_back
    pictures["UI_MainBattle_Player_Head_HP.png"] = bar_fill((58, 8), *BAR_COLOURS["Red"])
    return pictures

def bubbles():
    pictures = {}
    for side in ("left", "right"):
        w, h = 90, 70
        canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        body = paint.rounded((w, h - 14), 16, 1)
        full = Image.new("L", (w, h), 0)
        full.paste(body, (0, 0))
        tail_x = 22 if side == "right" else w - 22
        ImageDraw.Draw(full).polygon([(tail_x - 8, h - 16), (tail_x + 8, h - 16), (tail_x, h - 2)], fill=255)
        canvas.paste(paint.parchment((w, h), 81), (0, 0), full)
        outline = ImageChops.subtract(full, full.filter(ImageFilter.MinFilter(5)))
        canvas.paste((90, 58, 30), (0, 0), outline)
        pictures[f"talkback{side}.png"] = canvas
    return pictures

def tip_backs():
    """The band behind a screen notice: a rounded end (flipped for the right one) and a middle that stretches.
    The game centres the ends on the text's edges and stretches the middle between them, taking each piece as 22
    wide, so that the band reaches 11 past the text on either side. The right end lies half over the middle, so
    the band is opaque: a see-through one would show the overlap darker. Both pieces fill their whole height: the
    sheet trims a picture's empty rows, and a piece stretched to its place from what is left would stand taller than
    the other."""
    w, h = 22, 40
    end = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    # Softened on a taller and wider mask, so that the end's inner edge and its top and bottom stay solid where the
    # middle meets it.
    mask = Image.new("L", (w + 8, h + 8), 0)
    ImageDraw.Draw(mask).rounded_rectangle((2, 0, w + 30, h + 7), radius=22, fill=255)
    end.paste((18, 10, 4), (0, 0), mask.filter(ImageFilter.GaussianBlur(1)).crop((0, 4, w, h + 4)))
    middle = Image.new("RGBA", (w, h), (18, 10, 4, 255))
    return {"UI_Tips_Back_Left.png": end, "UI_Tips_Back_Middle.png": middle}

def backdrop():
    size = (640, 360)
    canvas = paint.wood(size, 91, (30, 18, 10), (74, 46, 26)).convert("RGBA")
    return {"UI_Main_Back.png": paint.vignette(canvas, 0.5).convert("RGBA")}

def card_back():
    canvas = framed_panel((120, 170), 10, 12, 101, paint.wood((100, 150), 102, (90, 20, 20), (150, 40, 34)))
    stud(canvas, (60, 85), 10)
    return {"UI_Lottery_Card.png": canvas}

def cover():
    canvas = Image.new("RGBA", (64, 64), (8, 4, 2, 190))
    return {"cover_dark.png": canvas}
