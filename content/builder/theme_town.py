"""The ten buildings of the town strip, painted here or built of the art package's tiles: each its own shape and
colours, so that a player tells the harbour from the tower at a glance. Every picture stands on its lower edge and is transparent around the building. And the road they stand along."""
import random

from PIL import Image, ImageDraw, ImageFilter

from . import paint, sources

# The art package's tile set of the grasslands: a stone inn under a timber roof, a log hut, trees, tents and crates.
GRASSLAND = "fantasycore/tilesetdefs/tileset_grassland.txt"
# The dungeon set's chests, barrels, crates, lecterns, braziers and statues on their plinths.
DUNGEON = "fantasycore/tilesetdefs/tileset_dungeon.txt"

STONE = ((92, 88, 84), (168, 160, 148))
SANDSTONE = ((150, 112, 70), (222, 188, 132))
TIMBER = ((70, 42, 22), (128, 84, 46))
SLATE = ((44, 52, 70), (86, 98, 124))
TILE = ((120, 40, 30), (186, 74, 50))
WARM = (255, 206, 110)


def _texture(size, colours, seed, cell=(18, 12)):
    """A surface of two colours mixed by soft noise: stone, wood, tiles."""
    return paint.blend_colors(paint.smooth_noise(size, cell, seed), *colours).convert("RGBA")


def _courses(surface, colours, box, height=22, length=44):
    """Mortar between the blocks of a stone wall: rows `height` apart, each row's joints half a block along."""
    draw = ImageDraw.Draw(surface)
    mortar = tuple(c * 3 // 4 for c in colours[0]) + (255,)
    x0, y0, x1, y1 = box
    for row, y in enumerate(range(y0 + height, y1, height)):
        draw.line((x0, y, x1, y), fill=mortar, width=2)
        for x in range(x0 + (row % 2) * length // 2, x1, length):
            draw.line((x, y - height, x, y), fill=mortar, width=2)


def _fill(canvas, shape, colours, seed, cell=(18, 12)):
    """Paints a polygon (or a box) with a texture, stone in courses, and darkens its lower part for depth."""
    mask = Image.new("L", canvas.size, 0)
    draw = ImageDraw.Draw(mask)
    if len(shape) == 4 and not isinstance(shape[0], tuple):
        draw.rectangle(shape, fill=255)
    else:
        draw.polygon(shape, fill=255)
    surface = _texture(canvas.size, colours, seed, cell)
    box = mask.getbbox()
    if box and colours in (STONE, SANDSTONE):
        _courses(surface, colours, box)
    if box:
        # From the light at the top of the shape to a shade at its foot.
        x0, y0, x1, y1 = box
        ramp = Image.linear_gradient("L").resize((x1 - x0, y1 - y0)).point(lambda v: v * 80 // 255)
        shade = Image.new("L", canvas.size, 0)
        shade.paste(ramp, (x0, y0))
        surface = Image.composite(Image.new("RGBA", canvas.size, (20, 12, 6, 255)), surface, shade)
    canvas.paste(surface, (0, 0), mask)


def _outline(canvas, shape, width=3, colour=(30, 18, 10, 255)):
    draw = ImageDraw.Draw(canvas)
    if len(shape) == 4 and not isinstance(shape[0], tuple):
        draw.rectangle(shape, outline=colour, width=width)
    else:
        draw.line(list(shape) + [shape[0]], fill=colour, width=width, joint="curve")


def _windows(canvas, boxes, light=WARM):
    draw = ImageDraw.Draw(canvas)
    for x0, y0, x1, y1 in boxes:
        draw.rounded_rectangle((x0, y0, x1, y1), radius=max(2, (x1 - x0) // 3), fill=light + (255,),
                               outline=(30, 18, 10, 255), width=3)
        draw.line(((x0 + x1) // 2, y0, (x0 + x1) // 2, y1), fill=(60, 36, 18, 255), width=2)


def _door(canvas, x, bottom, width, height, colour=(52, 30, 14)):
    draw = ImageDraw.Draw(canvas)
    draw.rounded_rectangle((x, bottom - height, x + width, bottom + width // 2), radius=width // 2,
                           fill=colour + (255,), outline=(24, 14, 6, 255), width=3)
    draw.rectangle((x - 3, bottom, x + width + 3, bottom + 6), fill=(24, 14, 6, 0))


def _flag(canvas, x, top, colour):
    draw = ImageDraw.Draw(canvas)
    draw.line((x, top, x, top + 70), fill=(40, 30, 20, 255), width=4)
    draw.polygon([(x + 2, top + 2), (x + 46, top + 14), (x + 2, top + 28)], fill=colour + (255,),
                 outline=(30, 18, 10, 255))


def _ground_shadow(canvas, box):
    shade = Image.new("L", canvas.size, 0)
    ImageDraw.Draw(shade).ellipse(box, fill=120)
    shadow = Image.new("RGBA", canvas.size, (10, 6, 4, 0))
    shadow.putalpha(shade.filter(ImageFilter.GaussianBlur(10)))
    return Image.alpha_composite(shadow, canvas)


def tavern(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    wall = (40, 130, w - 40, h - 10)
    _fill(c, wall, ((190, 170, 130), (236, 222, 186)), 21, (24, 24))
    draw = ImageDraw.Draw(c)
    # Timber framing over plaster.
    for x in range(40, w - 30, 80):
        draw.line((x, 130, x, h - 10), fill=(70, 42, 22, 255), width=8)
    draw.line((40, 230, w - 40, 230), fill=(70, 42, 22, 255), width=8)
    roof = [(10, 140), (w // 2, 20), (w - 10, 140)]
    _fill(c, roof, TILE, 22, (16, 8))
    _outline(c, roof)
    _outline(c, wall)
    _windows(c, [(70, 160, 120, 210), (w - 120, 160, w - 70, 210), (70, 260, 120, 310)])
    _door(c, w // 2 - 40, h - 10, 80, 110)
    # The hanging sign with a mug.
    draw.line((w - 110, 240, w - 20, 240), fill=(40, 24, 12, 255), width=5)
    draw.rounded_rectangle((w - 100, 250, w - 30, 300), radius=8, fill=(140, 90, 40, 255), outline=(30, 18, 10, 255),
                           width=3)
    draw.rectangle((w - 80, 260, w - 56, 290), fill=WARM + (255,), outline=(30, 18, 10, 255), width=2)
    draw.arc((w - 62, 266, w - 46, 284), 270, 90, fill=(30, 18, 10, 255), width=3)
    draw.rectangle((w // 2 + 60, 40, w // 2 + 90, 110), fill=(120, 100, 90, 255), outline=(30, 18, 10, 255), width=3)
    return _ground_shadow(c, (20, h - 25, w - 20, h + 10))


def barracks(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    body = (30, 120, w - 30, h - 10)
    _fill(c, body, STONE, 31, (30, 16))
    draw = ImageDraw.Draw(c)
    for y in range(140, h - 10, 34):
        draw.line((30, y, w - 30, y), fill=(70, 66, 62, 255), width=2)
    # Crenellations along the top.
    for x in range(30, w - 40, 56):
        _fill(c, (x, 84, x + 34, 124), STONE, 32 + x, (10, 10))
        _outline(c, (x, 84, x + 34, 124), 3)
    _outline(c, body)
    for x, colour in ((70, (170, 30, 30)), (w - 110, (170, 30, 30))):
        draw.rectangle((x, 150, x + 40, 260), fill=colour + (255,), outline=(30, 18, 10, 255), width=3)
        draw.polygon([(x, 260), (x + 20, 282), (x + 40, 260)], fill=colour + (255,))
        draw.ellipse((x + 10, 180, x + 30, 200), fill=(230, 190, 80, 255))
    _door(c, w // 2 - 50, h - 10, 100, 130, (60, 50, 44))
    _flag(c, w // 2, 14, (170, 30, 30))
    return _ground_shadow(c, (10, h - 25, w - 10, h + 10))


def camp(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(c)
    for x, top, width, colours, seed in ((10, 170, 200, ((110, 40, 30), (180, 80, 50)), 51),
                                         (w - 230, 150, 220, ((40, 80, 50), (90, 150, 90)), 52),
                                         (100, 90, 200, ((150, 120, 60), (220, 196, 130)), 53)):
        tent = [(x, h - 10), (x + width // 2, top), (x + width, h - 10)]
        _fill(c, tent, colours, seed, (20, 40))
        _outline(c, tent)
        draw.polygon([(x + width // 2 - 26, h - 10), (x + width // 2, h - 100), (x + width // 2 + 26, h - 10)],
                     fill=(30, 18, 10, 255))
        draw.line((x + width // 2, top - 30, x + width // 2, top + 4), fill=(50, 30, 16, 255), width=5)
    _flag(c, 200, 30, (40, 110, 200))
    # A camp fire in front.
    draw.ellipse((w // 2 - 30, h - 40, w // 2 + 30, h - 10), fill=(70, 50, 30, 255))
    draw.polygon([(w // 2 - 18, h - 26), (w // 2, h - 86), (w // 2 + 18, h - 26)], fill=(250, 150, 40, 255))
    draw.polygon([(w // 2 - 8, h - 26), (w // 2, h - 60), (w // 2 + 8, h - 26)], fill=(255, 230, 120, 255))
    return _ground_shadow(c, (0, h - 25, w, h + 10))


def tower(size):
    """A round keep of grey stone in courses, a ring of battlements under a slate spire, lit windows up the shaft."""
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    shaft = [(w // 2 - 90, h - 10), (w // 2 - 72, 170), (w // 2 + 72, 170), (w // 2 + 90, h - 10)]
    _fill(c, shaft, STONE, 71, (24, 14))
    # The shaft is round: darker towards either side.
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).polygon(shaft, fill=255)
    across = Image.linear_gradient("L").rotate(90, expand=True).resize((180, h)).point(
        lambda v: int(abs(v - 128) * 0.9))
    shade = Image.new("L", size, 0)
    shade.paste(across, (w // 2 - 90, 0))
    shade = Image.composite(shade, Image.new("L", size, 0), mask)
    c = Image.composite(Image.new("RGBA", size, (16, 12, 10, 255)), c, shade)
    _outline(c, shaft)
    # Battlements on a jutting ring of stone.
    ring = (w // 2 - 92, 150, w // 2 + 92, 176)
    _fill(c, ring, STONE, 73, (10, 8))
    _outline(c, ring, 2)
    for k in range(5):
        x = w // 2 - 92 + k * 40
        merlon = (x, 126, x + 24, 150)
        _fill(c, merlon, STONE, 74 + k, (8, 8))
        _outline(c, merlon, 2)
    roof = [(w // 2 - 70, 128), (w // 2, 0), (w // 2 + 70, 128)]
    _fill(c, roof, SLATE, 72, (10, 10))
    draw = ImageDraw.Draw(c)
    for y in range(24, 128, 16):
        half = 70 * y // 128
        draw.line((w // 2 - half, y, w // 2 + half, y), fill=(30, 36, 50, 255), width=1)
    _outline(c, roof)
    for y in (196, 264):
        _windows(c, [(w // 2 - 16, y, w // 2 + 16, y + 44)])
    _door(c, w // 2 - 32, h - 10, 64, 100, (52, 30, 14))
    return _ground_shadow(c, (w // 2 - 140, h - 25, w // 2 + 140, h + 10))


def chronicle_hall(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    marble = ((190, 186, 176), (244, 240, 228))
    base = (20, h - 50, w - 20, h - 10)
    _fill(c, base, marble, 81, (30, 10))
    _outline(c, base)
    pediment = [(10, 150), (w // 2, 50), (w - 10, 150)]
    _fill(c, pediment, marble, 82, (20, 20))
    _outline(c, pediment)
    beam = (20, 150, w - 20, 180)
    _fill(c, beam, marble, 83, (30, 10))
    _outline(c, beam)
    draw = ImageDraw.Draw(c)
    for x in range(40, w - 40, 66):
        column = (x, 180, x + 32, h - 50)
        _fill(c, column, marble, 84 + x, (8, 40))
        for k in range(x + 8, x + 30, 8):
            draw.line((k, 184, k, h - 54), fill=(160, 156, 146, 255), width=2)
        _outline(c, column, 2)
    draw.ellipse((w // 2 - 24, 96, w // 2 + 24, 140), fill=(200, 160, 60, 255), outline=(90, 60, 20, 255), width=3)
    draw.rectangle((w // 2 - 10, 106, w // 2 + 10, 130), fill=(120, 70, 30, 255))
    return _ground_shadow(c, (0, h - 25, w, h + 10))


def keep(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(c)
    for x0, x1, top in ((20, 110, 110), (w - 110, w - 20, 110)):
        _fill(c, (x0, top, x1, h - 10), STONE, 91 + x0, (20, 14))
        _outline(c, (x0, top, x1, h - 10))
        roof = [(x0 - 10, top), ((x0 + x1) // 2, top - 90), (x1 + 10, top)]
        _fill(c, roof, ((30, 60, 120), (60, 110, 190)), 92 + x0, (12, 12))
        _outline(c, roof)
        _windows(c, [((x0 + x1) // 2 - 14, top + 40, (x0 + x1) // 2 + 14, top + 84)])
    body = (100, 170, w - 100, h - 10)
    _fill(c, body, STONE, 93, (20, 14))
    for x in range(100, w - 110, 40):
        _fill(c, (x, 140, x + 24, 170), STONE, 94 + x, (8, 8))
        _outline(c, (x, 140, x + 24, 170), 2)
    _outline(c, body)
    draw.rounded_rectangle((w // 2 - 34, 200, w // 2 + 34, 280), radius=12, fill=(30, 60, 120, 255),
                           outline=(230, 190, 90, 255), width=4)
    draw.polygon([(w // 2, 212), (w // 2 + 18, 240), (w // 2, 268), (w // 2 - 18, 240)], fill=(230, 190, 90, 255))
    _door(c, w // 2 - 40, h - 10, 80, 110, (50, 44, 40))
    _flag(c, 65, 0, (30, 60, 120))
    _flag(c, w - 65, 0, (30, 60, 120))
    return _ground_shadow(c, (0, h - 25, w, h + 10))


def expedition_gate(size):
    w, h = size
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    draw = ImageDraw.Draw(c)
    frame = [(20, h - 10), (20, 120), (w - 20, 120), (w - 20, h - 10), (w - 90, h - 10), (w - 90, 250),
             (w // 2, 170), (90, 250), (90, h - 10)]
    _fill(c, frame, SANDSTONE, 101, (20, 14))
    _outline(c, frame)
    # The road beyond, a dusk sky through the arch, and the raised portcullis.
    opening = [(90, h - 10), (90, 250), (w // 2, 170), (w - 90, 250), (w - 90, h - 10)]
    sky = paint.vertical_gradient((w, h), (250, 170, 90), (120, 70, 120)).convert("RGBA")
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).polygon(opening, fill=255)
    c.paste(sky, (0, 0), mask)
    draw = ImageDraw.Draw(c)
    draw.polygon([(w // 2 - 20, h - 10), (w // 2 - 4, 300), (w // 2 + 4, 300), (w // 2 + 20, h - 10)],
                 fill=(170, 130, 80, 255))
    for x in range(100, w - 90, 26):
        draw.line((x, 190 if abs(x - w // 2) < 60 else 240, x, 270), fill=(50, 40, 36, 255), width=5)
    draw.line((92, 268, w - 92, 268), fill=(50, 40, 36, 255), width=6)
    for x in range(20, w - 30, 50):
        _fill(c, (x, 86, x + 30, 120), SANDSTONE, 102 + x, (8, 8))
        _outline(c, (x, 86, x + 30, 120), 2)
    _flag(c, 40, 10, (210, 120, 30))
    _flag(c, w - 60, 10, (210, 120, 30))
    return _ground_shadow(c, (0, h - 25, w, h + 10))


# The grassland set's piers and trestles stand in water, which on the town's road reads as a puddle.
DOCKS = set(range(192, 208))


def _dry(piece):
    """The water under a pier's tile turned to the shade it casts: its dark blue-green pixels become a soft black."""
    pixels = piece.load()
    for y in range(piece.height):
        for x in range(piece.width):
            r, g, b, a = pixels[x, y]
            if a and b >= r + 6 and max(r, g, b) < 90:
                pixels[x, y] = (10, 6, 4, min(a, 90))
    return piece


def _tiles(size, placements, tileset=GRASSLAND):
    """A picture standing on its lower edge, of tiles of a tile set: (tile id or a box of the set's picture, the x
    of its middle, its scale, and optionally how far above the lower edge it stands), drawn in order, so later ones
    stand in front. A placement may name a tile of another set as (set, id)."""
    sheets = {}

    def piece_of(what):
        kind = tileset
        if isinstance(what, tuple) and len(what) == 2:
            kind, what = what
        if kind not in sheets:
            picture_path, tiles = sources.tileset(kind)
            with Image.open(picture_path) as sheet:
                sheets[kind] = (sheet.convert("RGBA"), tiles)
        sheet, tiles = sheets[kind]
        if isinstance(what, int):
            x, y, w, h = tiles[what][:4]
            return sheet.crop((x, y, x + w, y + h))
        return sheet.crop(what)

    c = Image.new("RGBA", size, (0, 0, 0, 0))
    for placement in placements:
        what, middle, scale = placement[:3]
        lift = placement[3] if len(placement) > 3 else 0
        piece = piece_of(what)
        if what in DOCKS:
            piece = _dry(piece)
        piece = piece.resize((round(piece.width * scale), round(piece.height * scale)), Image.LANCZOS)
        c.alpha_composite(piece, (round(middle - piece.width / 2), round(size[1] - piece.height - lift)))
    return c


def inn(size):
    """The recruiting tavern: the set's stone inn between two pines."""
    w, h = size
    return _tiles(size, [(248, 60, 1.3), (249, w - 60, 1.25), (296, w // 2, 0.85), (121, w - 70, 1.0)])


def hut_camp(size):
    """The war camp: a tent against a log hut, a pine behind, a bush and a stone in front. The set's tent stops short
    at its sheet's edge, so its right end stands behind the hut's wall; the other tent of the set beside it would read
    as one tent of two halves."""
    w, h = size
    return _tiles(size, [(250, 45, 1.2), (72, 100, 1.6), ((96, 535, 224, 684), w // 2 + 55, 1.8), (121, 150, 1.0),
                         (140, w - 55, 1.0)])


def stalls(size):
    """The market: two trestle stalls of planks under their goods, chests, barrels and crates of the dungeon set, and
    a tree behind them."""
    w, h = size
    top = 96  # how high a stall's boards stand at this scale
    goods = [
        (252, w // 2, 1.7),
        (198, 110, 2.3), (199, w - 110, 2.3),
        ((DUNGEON, 163), 82, 1.5, top), ((DUNGEON, 162), 128, 1.5, top + 4),
        ((DUNGEON, 160), w - 136, 1.6, top), ((DUNGEON, 161), w - 84, 1.5, top + 4),
        ((DUNGEON, 162), 22, 1.7), ((DUNGEON, 163), w - 20, 1.7), ((DUNGEON, 161), w // 2, 1.6),
    ]
    return _ground_shadow(_tiles(size, goods), (10, h - 25, w - 10, h + 10))


def pier(size):
    """The harbour: a pier of planks on its posts, and the cargo waiting on the boards and at their foot."""
    w, h = size
    top = 112  # how high the boards stand at this scale
    return _tiles(size, [(204, 80, 2.6), (205, 200, 2.6), (200, 320, 2.6),
                         ((DUNGEON, 162), 60, 1.8, top), ((DUNGEON, 163), 108, 1.8, top),
                         ((DUNGEON, 160), 210, 1.9, top), ((DUNGEON, 162), 300, 1.8, top),
                         ((DUNGEON, 163), w - 30, 1.8), ((DUNGEON, 162), w - 70, 1.7)])


def ring(size):
    """The arena: a ring of stone with braziers and statues about it."""
    w, h = size
    return _tiles(size, [((DUNGEON, 199), 74, 2.0, 90), ((DUNGEON, 200), w - 74, 2.0, 90), (264, w // 2, 3.1),
                         ((DUNGEON, 167), 36, 1.8), ((DUNGEON, 167), w - 36, 1.8)])


# The pack file of each building and the painter and size of its picture.
BUILDINGS = {
    "images/town/harbour.png": (pier, (400, 340)),
    "images/town/tavern.png": (inn, (400, 300)),
    "images/town/barracks.png": (barracks, (400, 320)),
    "images/town/arena.png": (ring, (400, 360)),
    "images/town/camp.png": (hut_camp, (400, 290)),
    "images/town/market.png": (stalls, (400, 300)),
    "images/town/tower.png": (tower, (400, 440)),
    "images/town/chronicle_hall.png": (chronicle_hall, (400, 330)),
    "images/town/keep.png": (keep, (400, 380)),
    "images/town/expedition_gate.png": (expedition_gate, (400, 340)),
}


def road(size):
    """The town's road, a piece the strip lays end to end: packed earth under a fringe of grass, two worn ruts and
    scattered stones. Its ends match, so that the pieces meet without a seam."""
    w, h = size
    overlap = 96
    wide = (w + overlap, h)
    earth = _texture(wide, ((120, 92, 60), (168, 136, 96)), 131, (40, 14))
    grain = _texture(wide, ((96, 72, 46), (150, 120, 84)), 132, (6, 4))
    earth = Image.blend(earth, grain, 0.35)
    draw = ImageDraw.Draw(earth)
    for rut in (0.45, 0.72):
        y = round(h * rut)
        shade = Image.new("L", wide, 0)
        ImageDraw.Draw(shade).rectangle((0, y - 5, wide[0], y + 5), fill=70)
        earth = Image.composite(Image.new("RGB", wide, (70, 50, 32)), earth, shade.filter(ImageFilter.GaussianBlur(4)))
    draw = ImageDraw.Draw(earth)
    stones = random.Random(133)
    for _ in range(160):
        x, y, r = stones.randrange(wide[0]), stones.randrange(26, h - 4), stones.choice((1, 1, 2, 2, 3))
        grey = stones.randrange(70, 130)
        draw.ellipse((x - r, y - r, x + r, y + r), fill=(grey + 10, grey, grey - 14))
    # Grass along the top edge, in blades of uneven height.
    grass = Image.new("L", wide, 0)
    blades = ImageDraw.Draw(grass)
    for x in range(0, wide[0], 3):
        tall = 10 + (x * 7919) % 13
        blades.line((x, 0, x + (x % 5) - 2, tall), fill=255, width=3)
    earth = Image.composite(paint.vertical_gradient(wide, (64, 104, 40), (40, 70, 28)), earth, grass)
    road_picture = earth.convert("RGBA").crop((0, 0, w, h))
    # The last columns fade into the first, so that the right end continues into the left.
    tail = earth.convert("RGBA").crop((w, 0, w + overlap, h))
    ramp = Image.linear_gradient("L").rotate(90, expand=True).resize((overlap, h))
    head = road_picture.crop((0, 0, overlap, h))
    road_picture.paste(Image.composite(head, tail, ramp), (0, 0))
    return road_picture


# The road's piece, which the strip repeats along its length.
ROAD = ("images/town/road.png", (1088, 150))


def buildings():
    pictures = {name: painter(size) for name, (painter, size) in BUILDINGS.items()}
    pictures[ROAD[0]] = road(ROAD[1])
    return pictures
