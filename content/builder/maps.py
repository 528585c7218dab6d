"""World maps from flare-game's maps: ground pictures in 256-px blocks and walk grids of 16-px cells that agree.

The source maps are isometric. A window of a map is drawn to one picture and cut into blocks; each 16-px cell of
the walk grid takes the collision of the source tile under its centre, so what looks like a wall is blocked. Walkable
cells that a wall or a tree stands in front of are cover cells, where figures are drawn translucent.

Fixed maps: tmap/<id>/layer_<row>_<column>.jpg (row counted from the bottom), xml/<id>.xml, and xml/<id>.json, a
tile layer of the walk classes (map_tiled_01.png walkable, 02 blocked, 03 cover) for tools that draw tile maps.
Block maps: tmap_ran/<block>.png and xml_ran/<block>.xml, one per 256-px block; the map row lists the blocks.
"""
import functools
import json
from pathlib import Path
from xml.sax.saxutils import quoteattr

from PIL import Image, ImageDraw

from . import names, sources
from .context import BuildError, digest, load_yaml, mark_built, up_to_date

ORDER = 40
HERE = Path(__file__)
MAPS = "maps/maps.yaml"
CELL = 16
BLOCK = 256
TILE_W, TILE_H = 64, 32
BLOCKED, WALKABLE, COVER = 1, 0, 1  # walk layer digit s, and the tens digit m of a cover cell


@functools.lru_cache(maxsize=None)
def read_map(relative):
    """width, height, tile set file and the layers [(type, rows of tile ids)] of a source map."""
    path = sources.art(relative, MAPS)
    width = height = None
    tileset = None
    layers = []
    current = None
    lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    i = 0
    while i < len(lines):
        line = lines[i].strip()
        if line.startswith("width=") and width is None:
            width = int(line[6:])
        elif line.startswith("height=") and height is None:
            height = int(line[7:])
        elif line.startswith("tileset=") and tileset is None and line.endswith(".txt"):
            tileset = line[8:]
        elif line == "[layer]":
            current = [None, []]
            layers.append(current)
        elif current is not None and line.startswith("type="):
            current[0] = line[5:]
        elif current is not None and line == "data=":
            rows = []
            while len(rows) < height:
                i += 1
                rows.append([int(v) for v in lines[i].strip().rstrip(",").split(",")])
            current[1] = rows
            current = None
        i += 1
    if not (width and height and tileset):
        raise BuildError(f"{MAPS}: {relative} is not a map with a size and a tile set")
    return width, height, tileset, layers


def project(i, j):
    """The picture point of the centre of tile (i, j): x right, y down."""
    return (i - j) * TILE_W // 2, (i + j + 1) * TILE_H // 2


def unproject(x, y):
    """The tile under a picture point."""
    mx = (x / (TILE_W / 2) + y / (TILE_H / 2)) / 2
    my = (y / (TILE_H / 2) - x / (TILE_W / 2)) / 2
    return int(mx // 1), int(my // 1)


class Window:
    """A part of a source map drawn to a picture of blocks × 256 px, and the walk grid under it."""

    def __init__(self, where, spec):
        self.where = where
        self.width, self.height, tileset_name, self.layers = read_map(spec["from"])
        mod = Path(spec["from"]).parts[0]
        tileset_path = f"{mod}/{tileset_name}"
        if not (sources.art_root() / tileset_path).is_file():
            tileset_path = f"fantasycore/{tileset_name}"
        self.tile_picture, self.tiles = sources.tileset(tileset_path)
        self.columns, self.rows = spec["blocks"]
        cx, cy = project(*spec["centre"])
        self.left = cx - self.columns * BLOCK // 2
        self.top = cy - self.rows * BLOCK // 2
        self.size = (self.columns * BLOCK, self.rows * BLOCK)

    def draw(self):
        """The ground picture, and for every pixel the depth (i + j + 1) of the object drawn there, 0 for ground."""
        atlas = Image.open(self.tile_picture).convert("RGBA")
        picture = Image.new("RGBA", self.size, (12, 10, 8, 255))
        depth = Image.new("I", self.size, 0)
        cut = {}
        for kind, rows in self.layers:
            if kind in ("collision", "enemy", "npc", "event") or not rows:
                continue
            cells = [(i, j) for j in range(self.height) for i in range(self.width) if rows[j][i]]
            if kind == "object":
                cells.sort(key=lambda c: (c[0] + c[1], c[0]))
            for i, j in cells:
                tile = self.tiles.get(rows[j][i])
                if tile is None:
                    continue
                x, y, w, h, ox, oy = tile
                px, py = project(i, j)
                dx, dy = px - ox - self.left, py - oy - self.top
                if dx >= self.size[0] or dy >= self.size[1] or dx + w <= 0 or dy + h <= 0:
                    continue
                piece = cut.get(tile)
                if piece is None:
                    piece = cut[tile] = atlas.crop((x, y, x + w, y + h))
                picture.alpha_composite(piece, (dx, dy)) if dx >= 0 and dy >= 0 else picture.paste(
                    Image.alpha_composite(picture.crop((dx, dy, dx + w, dy + h)), piece), (dx, dy))
                if kind == "object" and h > TILE_H + 8:
                    # Only the part above the tile's own footprint hides what stands behind it.
                    mask = piece.getchannel("A").point(lambda a: 255 if a > 140 else 0)
                    ImageDraw.Draw(mask).rectangle((0, max(0, oy - TILE_H // 2), w, h), fill=0)
                    depth.paste(i + j + 1, (dx, dy, dx + w, dy + h), mask)
        return picture.convert("RGB"), depth

    def walk_grid(self, depth):
        """grid[x][y] with y counted from the top: s + 10 m per cell."""
        collision = next((rows for kind, rows in self.layers if kind == "collision"), None)
        ground = next((rows for kind, rows in self.layers if kind == "background"), None)
        if collision is None or ground is None:
            raise BuildError(f"{self.where}: the source map lacks a collision or a background layer")
        grid_w, grid_h = self.size[0] // CELL, self.size[1] // CELL
        grid = [[BLOCKED] * grid_h for _ in range(grid_w)]
        for gx in range(grid_w):
            for gy in range(grid_h):
                x = gx * CELL + CELL // 2
                y = gy * CELL + CELL // 2
                i, j = unproject(x + self.left, y + self.top)
                # Where the source has no ground tile there is nothing to stand on, whatever its collision says.
                if not (0 <= i < self.width and 0 <= j < self.height) or collision[j][i] != 0 or not ground[j][i]:
                    continue
                # A walkable cell is cover when an object further in front is drawn over its centre.
                front = depth.getpixel((x, y))
                grid[gx][gy] = WALKABLE + (10 * COVER if front > i + j + 1 else 0)
        return grid


def grid_xml(grid):
    width, height = len(grid), len(grid[0])
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<map>",
             f'  <info><grid grid_h={quoteattr(str(width))} grid_v={quoteattr(str(height))} cell="16"/></info>',
             "  <cells>"]
    for y in range(height):
        for x in range(width):
            value = grid[x][y]
            lines.append(f'    <tile x="{x}" y="{y}" s="{value % 10}" m="{value // 10}"/>')
    lines += ["  </cells>", "</map>", ""]
    return "\n".join(lines)


def _check_size(where, spec, minimum):
    columns, rows = spec["blocks"]
    if columns * 16 < minimum[0] or rows * 16 < minimum[1]:
        raise BuildError(f"{where}: a map of {columns * 16} x {rows * 16} cells is below {minimum[0]} x {minimum[1]}")


def build_fixed(context, map_id, spec, key):
    where = f"{MAPS}: map {map_id}"
    window = Window(where, spec)
    picture, depth = window.draw()
    grid = window.walk_grid(depth)
    for column in range(window.columns):
        for row in range(window.rows):
            # Pictures count rows from the bottom; the drawing's rows run from the top.
            top = (window.rows - 1 - row) * BLOCK
            block = picture.crop((column * BLOCK, top, (column + 1) * BLOCK, top + BLOCK))
            block.save(context.out(f"tmap/{map_id}/layer_{row:02d}_{column:02d}.jpg"), quality=88)
    context.out(f"xml/{map_id}.xml").write_text(grid_xml(grid), encoding="utf-8")
    context.out(f"xml/{map_id}.json").write_text(json.dumps(tile_layer(grid)), encoding="utf-8")


def tile_layer(grid):
    """The walk grid as one tile layer, rows from the top: 1 walkable, 2 blocked, 3 cover."""
    width, height = len(grid), len(grid[0])
    data = []
    for y in range(height):
        for x in range(width):
            value = grid[x][y]
            data.append(2 if value % 10 == BLOCKED else 3 if value // 10 == COVER else 1)
    return {"width": width, "height": height, "tilewidth": CELL, "tileheight": CELL,
            "layers": [{"name": "walk", "width": width, "height": height, "data": data}]}


def write_tiles(context):
    for number, colour in ((1, (0, 0, 0, 0)), (2, (160, 20, 10, 110)), (3, (20, 60, 200, 90))):
        target = f"map_tiled_{number:02d}.png"
        if not (context.output / target).exists():
            Image.new("RGBA", (CELL, CELL), colour).save(context.out(target))


def build_blocks(context, map_id, spec, key):
    """A map assembled from blocks: each block of the window becomes a block id of its own."""
    where = f"{MAPS}: map {map_id}"
    window = Window(where, spec)
    picture, depth = window.draw()
    grid = window.walk_grid(depth)
    ids = spec["block_ids"]
    if len(ids) != window.rows or any(len(row) != window.columns for row in ids):
        raise BuildError(f"{where}: block_ids must be {window.rows} rows of {window.columns} ids, top row first")
    for row_from_top, row in enumerate(ids):
        for column, block_id in enumerate(row):
            x0, y0 = column * BLOCK, row_from_top * BLOCK
            picture.crop((x0, y0, x0 + BLOCK, y0 + BLOCK)).save(context.out(f"tmap_ran/{block_id}.png"))
            cells = [grid[x][row_from_top * 16:(row_from_top + 1) * 16] for x in range(column * 16, (column + 1) * 16)]
            context.out(f"xml_ran/{block_id}.xml").write_text(grid_xml(cells), encoding="utf-8")


def build(context):
    context = context.inside(names.PACK)
    spec = load_yaml(context.source / MAPS, MAPS)
    minimum = tuple(spec["minimum_cells"])
    write_tiles(context)
    seen_blocks = {}
    for map_id, entry in (spec.get("repeating_maps") or {}).items():
        source = (spec.get("block_maps") or {}).get(entry["blocks_of"])
        if source is None or source["blocks"][0] != 7:
            raise BuildError(f"{MAPS}: map {map_id}: {entry['blocks_of']} is no block map of seven block columns")
        _check_size(f"{MAPS}: map {map_id}", {"blocks": [entry["columns"], source["blocks"][1]]}, minimum)
    for kind, builder in (("maps", build_fixed), ("block_maps", build_blocks)):
        for map_id, entry in (spec.get(kind) or {}).items():
            where = f"{MAPS}: map {map_id}"
            _check_size(where, entry, minimum)
            for block_id in (b for row in entry.get("block_ids", []) for b in row):
                if block_id in seen_blocks:
                    other = seen_blocks[block_id]
                    raise BuildError(f"{MAPS}: duplicate id: block {block_id} of map {map_id} and of map {other}")
                seen_blocks[block_id] = map_id
            source = sources.art(entry["from"], MAPS)
            key = digest(entry, source, HERE, Path(sources.__file__))
            stamp = f"xml/{map_id}.xml" if kind == "maps" else f"xml_ran/{entry['block_ids'][0][0]}.xml"
            if up_to_date(context, stamp, key):
                continue
            builder(context, map_id, entry, key)
            mark_built(context, stamp, key)
