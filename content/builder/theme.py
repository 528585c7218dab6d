"""The interface pictures, drawn here in one theme: dark wood, parchment and gold trim.

theme_frames.py and theme_marks.py draw them, each function returning {frame name: picture}; SHEETS says which sheet
of 20130603/ResourcesNew/ holds which group, and files() lists the pictures the game loads as files of their own.
Nine-slice insets live in theme/styles.yaml.
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter

from . import names, paint, sheets, sources
from .context import BuildError, digest, mark_built, up_to_date
from .paint import GOLD_LIGHT, SANS, font
from .theme_frames import (BAR_COLOURS, backdrop, bar_back, bar_fill, bars, bubbles, buttons, card_back, cover,
                           framed_panel, panels, tip_backs)
from .theme_camps import camp_pictures
from .theme_icons import head_backs, vip_marks
from .theme_tower import tower_pictures
from .theme_town import buildings
from .theme_marks import (GLYPHS, badges, coins, combat_numbers, digits, faces, glows, guide, hud_badges, marks,
                          projectiles, quality_pictures, rune_circle, vip_badges, words)

ORDER = 20

HERE = Path(__file__)

# Sheet -> the groups drawn into it. The loading scene loads all of these, so each must exist; the login scene loads
# UI_Main_i_1 alone, so the heads backgrounds its pages show are drawn there.
SHEETS = {
    "UI_Main_1.plist": [panels],
    "UI_Main_b_1.plist": [buttons],
    "UI_Main_c_1.plist": [bars],
    "UI_Main_e_1.plist": [quality_pictures],
    "UI_Main_f_1.plist": [marks, badges, tower_pictures, camp_pictures],
    "UI_Main_g_1.plist": [lambda: digits("UI_Num_", GOLD_LIGHT, (200, 130, 30), (50, 24, 6))],
    "UI_Main_h_1.plist": [coins],
    "UI_Main_i_1.plist": [bubbles, guide, hud_badges, tip_backs, head_backs],
    "UI_Main_Back.plist": [backdrop],
    # The VIP marks of players' heads are named by code alone, so they live in a sheet the loading scene loads.
    "UI_n_VipLevel.plist": [vip_badges, vip_marks],
    "effect1.plist": [glows],
    "text1.plist": [words],
    "UI_Synthsis.plist": [rune_circle],
    "cover.plist": [cover],
    "UI_Lottery.plist": [card_back],
    "number1.plist": [lambda: digits("number1_", (255, 255, 255), (200, 210, 220), (20, 30, 40), 24)],
    "UI_uinew.plist": [lambda: {k.replace("UI_Arrow", "UI_uinew_Arrow"): v for k, v in buttons().items()
                                if k.startswith("UI_Arrow") and k.endswith("_Normal.png")}],
    "uinew2.plist": [lambda: {"uinew2_Parchment.png": paint.parchment((128, 128), 111).convert("RGBA")}],
    "uinew3.plist": [lambda: {"uinew3_Wood.png": paint.wood((128, 128), 121).convert("RGBA")}],
    "Emoticons_1.plist": [faces],
}

# Sheets elsewhere in the pack.
OTHER_SHEETS = {
    "20130323/effectResources/NewBiuBiu_1.plist": [glows, projectiles],
    "images/effect/effect_number.plist": [combat_numbers],
}

def files():
    """Pictures the game loads as files of their own."""
    walking_own = ring_under_feet((70, 220, 120))
    walking_other = ring_under_feet((230, 70, 50))
    name_back = Image.new("RGBA", (120, 26), (0, 0, 0, 0))
    name_back.paste((16, 10, 6, 170), (0, 0), paint.rounded((120, 26), 12))
    # The dark of a treasure room, with the clear light the team carries in its middle; the game scales it
    # twentyfold around the team, wide enough to reach past the screen wherever the team stands on it.
    cover_circle = Image.new("RGBA", (128, 128), (0, 0, 0, 0))
    cover_mask = Image.new("L", (128, 128), 225)
    ImageDraw.Draw(cover_mask).ellipse((46, 50, 81, 77), fill=0)
    cover_circle.paste((8, 4, 14), (0, 0), cover_mask.filter(ImageFilter.GaussianBlur(5)))
    fire = glows()["effect_glow.png"].resize((32, 32), Image.LANCZOS)
    return {
        "images/ai_walking.png": walking_own,
        "images/ai_walking1.png": walking_other,
        f"{names.RESOURCES}/gap_transparent1x1.png": Image.new("RGBA", (1, 1), (0, 0, 0, 0)),
        f"{names.RESOURCES}/UI_Back_Main_PlayerName.png": name_back,
        "images/ornament_covoer.png": cover_circle,
        "fire.png": fire,
        "images/effect/particle_spark.png": glows()["effect_spark.png"],
        f"{names.RESOURCES}/ui_tongyong_logo_3.png": logo(),
        f"{names.RESOURCES}/ui_common_back.png": bar_back((800, 28)),
        f"{names.RESOURCES}/ui_common_down.png": bar_fill((792, 20), *BAR_COLOURS["Gold"]),
        "fangchengmi.png": notice(),
        f"{names.RESOURCES}/GooglePlay.png": store_notice(),
        **buildings(),
    }

def notice():
    """The play-time notice shown before login."""
    return notice_panel("Play in moderation.", "Rest your eyes now and then,", "and mind the time you spend.")

def store_notice():
    """The first picture of the regional edition: where the game comes from."""
    return notice_panel("The regional edition", "Sign in with a platform account,", "or play at once as a visitor.")

def notice_panel(title, *lines):
    """A framed panel with a title and lines of plain text below it."""
    panel = framed_panel((640, 300), 24, 18, 131)
    draw = ImageDraw.Draw(panel)
    draw.text((320, 110), title, font=font(34), anchor="mm", fill=(92, 46, 18, 255))
    plain = font(24, SANS)
    for row, line in enumerate(lines):
        draw.text((320, 170 + 34 * row), line, font=plain, anchor="mm", fill=(70, 42, 22, 255))
    return panel

def ring_under_feet(colour):
    canvas = Image.new("RGBA", (64, 28), (0, 0, 0, 0))
    mask = Image.new("L", (64, 28), 0)
    ImageDraw.Draw(mask).ellipse((3, 3, 60, 24), outline=255, width=3)
    canvas.paste(colour, (0, 0), mask.filter(ImageFilter.GaussianBlur(1)))
    return canvas

def logo():
    face = font(72)
    text = "Brenmoor"
    w, h = int(face.getlength(text)) + 60, 130
    canvas = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    stroke = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255, stroke_width=6, stroke_fill=255)
    shade = Image.new("RGBA", (w, h), (40, 16, 4, 0))
    shade.putalpha(stroke.filter(ImageFilter.GaussianBlur(2)))
    canvas.alpha_composite(shade)
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text((w / 2, h / 2), text, font=face, anchor="mm", fill=255)
    fill = paint.vertical_gradient((w, h), GOLD_LIGHT, (170, 100, 20)).convert("RGBA")
    fill.putalpha(mask)
    canvas.alpha_composite(fill)
    return canvas

def theme_sheets():
    """sheet path in the pack -> its drawing functions."""
    result = {f"{names.RESOURCES}/{name}": groups for name, groups in SHEETS.items()}
    result.update(OTHER_SHEETS)
    return result

def drawing_sources():
    """Every file that draws a picture of the theme: an edit to any of them draws the sheets again."""
    return [HERE, Path(paint.__file__), Path(sheets.__file__), HERE.with_name("goods_icons.py"),
            *sorted(HERE.parent.glob("theme_*.py"))]


def build(context):
    context = context.inside(names.PACK)
    for face in (paint.SERIF, paint.SANS):
        if not Path(face).is_file():
            raise BuildError(f"builder/paint.py: no such font: {face} (install fonts-dejavu-core)")
    key = digest(drawing_sources(), sources.art(GLYPHS))
    for target, groups in theme_sheets().items():
        if up_to_date(context, target, key):
            continue
        pictures = {}
        for group in groups:
            pictures.update(group())
        sheets.write_sheet(context.out(target), pictures)
        mark_built(context, target, key)
    if not all(up_to_date(context, target, key) for target in files()):
        for target, picture in files().items():
            picture.save(context.out(target))
            mark_built(context, target, key)
