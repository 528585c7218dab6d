"""Figure sheets: the walk loop of every avatar in art/mapping.yaml, five facings of three frames in a 50-point box.

Heroes are built from layered parts (body, outfit, weapons) drawn in the order the source gives for each facing;
monsters come from one animation each. The feet stand near the bottom centre of the box; the source is enlarged by
the mapping's `zoom` (shrunk for big monsters), and drawn at the pixel density `scale`. A monster's face, the picture it
shows in portraits, is its whole standing figure: icon `FACES + avatar - 20000`.
"""
from pathlib import Path

from PIL import Image

from . import names, sheets, sources
from .art import MAPPING, Claims, load_mapping
from .context import BuildError, digest, mark_built, up_to_date

ORDER = 11
HERE = Path(__file__)
BOX = 50  # points
FEET = 4  # points from the bottom of the box to the feet
FACES = 100100  # the face icon of monster avatar 20000 + n is FACES + n
FACE_SIZE = 128  # pixels, as the painted portraits' icons
FACE_FACING = 6  # the source facing that looks out of the screen
FACE_ROOM = 1.08  # the icon's side, as a share of the figure's larger side
FACE_BACK = ((74, 58, 44), (28, 22, 18))  # the backdrop, top to bottom

# Drawing order of the parts for each source facing, first drawn first.
LAYERS = {
    0: ["main", "feet", "legs", "hands", "chest", "head", "off"],
    1: ["main", "feet", "legs", "hands", "chest", "head", "off"],
    2: ["off", "feet", "legs", "hands", "chest", "head", "main"],
    3: ["off", "feet", "legs", "hands", "chest", "head", "main"],
    4: ["off", "feet", "legs", "hands", "chest", "head", "main"],
    5: ["feet", "legs", "hands", "chest", "head", "off", "main"],
    6: ["main", "feet", "legs", "hands", "chest", "head", "off"],
    7: ["main", "feet", "legs", "hands", "chest", "head", "off"],
}


HERO_KEYS = {"body", "outfit", "main", "offhand", "head"}
BODIES = ("male", "female")


def hero_parts(avatar, hero, outfits):
    """part type -> animation file of a hero."""
    for key in hero:
        if key not in HERO_KEYS:
            raise BuildError(f"{MAPPING}: figure {avatar}: unknown key: {key}")
    body = hero.get("body")
    if body not in BODIES:
        raise BuildError(f"{MAPPING}: figure {avatar}: unknown body: {body}")
    outfit = outfits.get(hero.get("outfit"))
    if outfit is None:
        raise BuildError(f"{MAPPING}: figure {avatar}: unknown outfit: {hero.get('outfit')}")
    parts = dict(outfit)
    for key, kind in (("main", "main"), ("offhand", "off"), ("head", "head")):
        if key in hero:
            parts[kind] = hero[key]
    return {kind: f"fantasycore/animations/avatar/{body}/{name}.txt" for kind, name in parts.items()}


def _cuts(parts, walk, avatar):
    """[(d, i)] -> list of (picture, x, y, w, h, anchor_x, anchor_y) in drawing order."""
    loaded = {kind: sources.animation(relative) for kind, relative in parts.items()}
    pictures = {kind: Image.open(picture).convert("RGBA") for kind, (picture, _) in loaded.items()}
    result = {}
    for d, facing in enumerate(walk["directions"]):
        order = LAYERS[facing] if len(parts) > 1 else list(parts)
        for i, frame in enumerate(walk["frames"]):
            pieces = []
            for kind in order:
                if kind not in loaded:
                    continue
                animations = loaded[kind][1]
                run = animations.get(walk["animation"]) or animations.get("stance")
                if not run:
                    raise BuildError(f"{MAPPING}: figure {avatar}: {parts[kind]} has no {walk['animation']} animation")
                count = 1 + max(index for index, _ in run)
                cut = run.get((frame % count, facing))
                if cut is None:
                    raise BuildError(f"{MAPPING}: figure {avatar}: {parts[kind]} lacks frame {frame} facing {facing}")
                pieces.append((pictures[kind], *cut))
            result[(d, i)] = pieces
    return result


def draw_figure(parts, walk, scale, zoom, avatar):
    """The frames of one figure at pixel density `scale`. The source is enlarged by `zoom`, or less when the figure
    would not fit in the box."""
    cuts = _cuts(parts, walk, avatar)
    # How far the figure reaches from its feet, in source pixels.
    reach_up = max(ay for pieces in cuts.values() for *_, ay in pieces)
    reach_side = max(max(ax, w - ax) for pieces in cuts.values() for _, _, _, w, _, ax, _ in pieces)
    reach_down = max(h - ay for pieces in cuts.values() for _, _, _, _, h, _, ay in pieces)
    box = round(BOX * scale)
    feet = round(FEET * scale)
    # Heroes keep one size and may lose a weapon's tip at the box's edge; big monsters shrink until they fit.
    zoom = min(zoom, (box - feet - 2) / reach_up)
    if len(parts) == 1:
        zoom = min(zoom, (box / 2 - 1) / reach_side)
    wide = 2 * max(reach_up, reach_side, reach_down) + 2
    frames = {}
    for (d, i), pieces in cuts.items():
        canvas = Image.new("RGBA", (wide, wide), (0, 0, 0, 0))
        for picture, x, y, w, h, ax, ay in pieces:
            canvas.alpha_composite(picture.crop((x, y, x + w, y + h)), (wide // 2 - ax, wide // 2 - ay))
        size = max(1, round(wide * zoom))
        canvas = canvas.resize((size, size), Image.LANCZOS)
        frame = Image.new("RGBA", (box, box), (0, 0, 0, 0))
        frame.alpha_composite(canvas, (box // 2 - size // 2, box - feet - size // 2))
        frames[names.figure_frame(avatar, d, i)] = frame
    return frames


def draw_face(relative):
    """A monster's face icon: its first standing frame, facing out, on a dark backdrop."""
    picture, animations = sources.animation(relative)
    run = animations.get("stance") or next(iter(animations.values()))
    x, y, w, h, _, _ = run.get((0, FACE_FACING)) or next(iter(run.values()))
    figure = Image.open(picture).convert("RGBA").crop((x, y, x + w, y + h))
    # The whole figure, weapon and all, with a little room about it: its frames are small, and a close-up of the
    # head alone would be magnified into a blur.
    left, top, right, bottom = figure.getbbox() or (0, 0, w, h)
    side = max(8, round(max(right - left, bottom - top) * FACE_ROOM))
    middle, centre = (left + right) // 2, (top + bottom) // 2
    head = figure.crop((middle - side // 2, centre - side // 2, middle - side // 2 + side, centre - side // 2 + side))
    face = Image.new("RGBA", (FACE_SIZE, FACE_SIZE))
    (r0, g0, b0), (r1, g1, b1) = FACE_BACK
    for row in range(FACE_SIZE):
        t = row / (FACE_SIZE - 1)
        face.paste((round(r0 + (r1 - r0) * t), round(g0 + (g1 - g0) * t), round(b0 + (b1 - b0) * t), 255),
                   (0, row, FACE_SIZE, row + 1))
    face.alpha_composite(head.resize((FACE_SIZE, FACE_SIZE), Image.LANCZOS))
    return face


def figure_list(mapping):
    """avatar -> part type -> animation file, heroes and monsters alike."""
    figures = mapping["figures"]
    claims = Claims()
    result = {}
    for avatar, hero in figures["heroes"].items():
        claims.claim(names.figure_sheet(avatar), f"hero {avatar}")
        result[avatar] = hero_parts(avatar, hero, figures["outfits"])
    for avatar, relative in figures["monsters"].items():
        claims.claim(names.figure_sheet(avatar), f"monster {avatar}")
        result[avatar] = {"body": relative}
    return result


def build(context):
    context = context.inside(names.PACK)
    mapping = load_mapping(context)
    figures = mapping["figures"]
    walk = figures["walk"]
    for avatar, parts in figure_list(mapping).items():
        target = names.figure_sheet(avatar)
        inputs = [sources.animation(relative)[0] for relative in parts.values()]
        key = digest(parts, walk, figures["scale"], figures["zoom"], inputs, HERE, Path(sheets.__file__))
        if up_to_date(context, target, key):
            continue
        frames = draw_figure(parts, walk, figures["scale"], figures["zoom"], avatar)
        sheets.write_sheet(context.out(target), frames, figures["scale"])
        mark_built(context, target, key)
    for avatar, relative in figures["monsters"].items():
        target = names.icon_path(FACES + avatar - 20000)
        key = digest(relative, sources.animation(relative)[0], HERE)
        if not up_to_date(context, target, key):
            draw_face(relative).save(context.out(target))
            mark_built(context, target, key)
