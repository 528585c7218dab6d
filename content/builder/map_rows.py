"""Compares the map and scene rows of the game database with the maps built here: sizes, map kind, block lists
and spawn cells. A disagreement is printed as a warning naming the row, with the values the maps need."""
import sqlite3
import sys
import xml.etree.ElementTree as ElementTree

import yaml

from . import names
from .maps import MAPS

ORDER = 95
DATABASE = "kx5_gamedata"


def _walk_grid(path):
    root = ElementTree.parse(path).getroot()
    cells = {}
    for tile in root[1]:
        cells[int(tile.get("x")), int(tile.get("y"))] = int(tile.get("s")) % 10 != 1
    return cells


def expected(context, spec):
    """map id -> (width, height, type, blocks text) as the built maps need them."""
    result = {}
    for map_id, entry in (spec.get("maps") or {}).items():
        columns, rows = entry["blocks"]
        result[map_id] = (16 * columns, 16 * rows, 0, "")
    for map_id, entry in (spec.get("block_maps") or {}).items():
        columns, rows = entry["blocks"]
        blocks = ",".join(str(b) for row in entry["block_ids"] for b in row)
        result[map_id] = (16 * columns, 16 * rows, 1, blocks)
    return result


def nearest_walkable(cells, x, y):
    free = [cell for cell, walkable in cells.items() if walkable]
    return min(free, key=lambda c: (c[0] - x) ** 2 + (c[1] - y) ** 2) if free else None


def build(context):
    pack = context.inside(names.PACK).output
    database_path = pack / DATABASE
    if not database_path.exists():
        return
    with open(context.source / MAPS, encoding="utf-8") as file:
        wanted = expected(context, yaml.safe_load(file))
    database = sqlite3.connect(f"file:{database_path}?mode=ro", uri=True)
    try:
        maps = {row[0]: row[1:] for row in database.execute(
            "SELECT f_map_id, f_width, f_height, f_map_type, f_blocks FROM t_map")}
        scenes = list(database.execute("SELECT f_id, f_map_id, f_birth_x, f_birth_y FROM t_scene"))
    except sqlite3.Error:
        return
    finally:
        database.close()
    warnings = []
    for map_id, row in sorted(maps.items()):
        need = wanted.get(map_id)
        if need is None:
            warnings.append(f"t_map {map_id}: no map of that id in {MAPS}")
        elif (row[0], row[1], row[2], row[3] or "") != need:
            warnings.append(f"t_map {map_id}: width {row[0]}, height {row[1]}, type {row[2]}, blocks '{row[3]}';"
                            f" the built map is width {need[0]}, height {need[1]}, type {need[2]}, blocks '{need[3]}'")
    for scene_id, map_id, x, y in scenes:
        grid = pack / f"xml/{map_id}.xml"
        if map_id not in wanted or not grid.exists():
            continue
        cells = _walk_grid(grid)
        if not cells.get((x, y)):
            near = nearest_walkable(cells, x, y)
            warnings.append(f"t_scene {scene_id}: the spawn cell ({x}, {y}) of map {map_id} is not walkable;"
                            f" the nearest walkable cell is {near}")
    for warning in warnings:
        print(f"content: warning: {warning}", file=sys.stderr)
