"""Compares the rows of the game database with the pack: map rows with the maps built here (sizes, map kind, block
lists), the cells that scenes, town folk and gates name with their walk grids, and icon, avatar and sound ids with
the files they name. A disagreement is printed as a warning naming the row and what the pack has instead."""
import sqlite3
import sys
import xml.etree.ElementTree as ElementTree

from . import names, sheets
from .context import BuildError, load_yaml
from .maps import MAPS

ORDER = 95
DATABASE = "kx5_gamedata"


def _walk_grid(path):
    root = ElementTree.parse(path).getroot()
    cells = {}
    for tile in root[1]:
        cells[int(tile.get("x")), int(tile.get("y"))] = int(tile.get("s")) % 10 != 1
    return cells


def _block_map_grid(pack, row):
    """The cells of a map of blocks as the client lays them out: its list row by row from the top; type 2 lists seven
    a row and repeats the middle three."""
    width, height, kind, blocks = row
    entries = [int(b) for b in (blocks or "").split(",") if b.strip()]
    columns, rows = width // 16, height // 16
    cells = {}
    for i in range(columns):
        for j in range(rows):
            if kind == 1:
                entry = i + columns * j
            else:
                column = i if i < 2 else (i + 7 - columns if i >= columns - 2 else (i - 2) % 3 + 2)
                entry = 7 * j + column
            path = pack / f"xml_ran/{entries[entry]}.xml" if entry < len(entries) else None
            if not path or not path.exists():
                continue
            for (x, y), walkable in _walk_grid(path).items():
                cells[16 * i + x, 16 * j + y] = walkable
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
    for map_id, entry in (spec.get("repeating_maps") or {}).items():
        _, rows, _, blocks = result[entry["blocks_of"]]
        result[map_id] = (16 * entry["columns"], rows, 2, blocks)
    return result


def nearest_walkable(cells, x, y):
    free = [cell for cell, walkable in cells.items() if walkable]
    return min(free, key=lambda c: (c[0] - x) ** 2 + (c[1] - y) ** 2) if free else None


def build(context):
    pack = context.inside(names.PACK).output
    database_path = pack / DATABASE
    if not database_path.exists():
        return
    wanted = expected(context, load_yaml(context.source / MAPS, MAPS))
    database = sqlite3.connect(f"file:{database_path}?mode=ro", uri=True)
    try:
        maps = {row[0]: row[1:] for row in database.execute(
            "SELECT f_map_id, f_width, f_height, f_map_type, f_blocks FROM t_map")}
        scenes = list(database.execute("SELECT f_id, f_map_id, f_birth_x, f_birth_y FROM t_scene"))
        places = [(f"t_scene {scene}: the spawn cell", scene, x, y) for scene, _, x, y in scenes]
        places += [(f"t_npc {npc}: the cell", scene, x, y)
                   for npc, scene, x, y in database.execute("SELECT f_id, f_scene_id, f_x, f_y FROM t_npc")]
        for row, scene, x, y, target, tx, ty in database.execute(
                "SELECT f_id, f_scene_id, f_x, f_y, f_target_scene_id, f_target_x, f_target_y FROM t_transport2"):
            places += [(f"t_transport2 {row}: the gate cell", scene, x, y),
                       (f"t_transport2 {row}: the arrival cell", target, tx, ty)]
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
    map_of_scene = {scene: map_id for scene, map_id, _, _ in scenes}
    grids = {}
    for what, scene, x, y in places:
        map_id = map_of_scene.get(scene)
        grid = pack / f"xml/{map_id}.xml"
        blocks = map_id in maps and maps[map_id][2] in (1, 2)
        if map_id not in wanted or not (blocks or grid.exists()):
            continue
        if map_id not in grids:
            grids[map_id] = _block_map_grid(pack, maps[map_id]) if blocks else _walk_grid(grid)
        cells = grids[map_id]
        if not cells.get((x, y)):
            near = nearest_walkable(cells, x, y)
            warnings.append(f"{what} ({x}, {y}) of map {map_id} is not walkable; the nearest walkable cell is {near}")
    warnings += missing_files(database_path, pack)
    for warning in warnings:
        print(f"content: warning: {warning}", file=sys.stderr)
    mismatches = goal_mismatches(database_path)
    if mismatches:
        raise BuildError(f"{DATABASE}: " + "; ".join(mismatches))


def _team_counts(text):
    """The teams of one scene's wave entry, "team*count,...", as {team: count}; entries without a count are none."""
    counts = {}
    for entry in filter(None, text.split(",")):
        parts = entry.split("*")
        if len(parts) >= 2 and parts[0].strip().isdigit() and parts[1].strip().isdigit():
            counts[int(parts[0])] = counts.get(int(parts[0]), 0) + int(parts[1])
    return counts


def goal_mismatches(database_path):
    """Instances whose goal counts other monsters than their scenes field: such a battle could not be won. The
    monster teams of each scene's wave entry must be the teams with members that the scene places."""
    database = sqlite3.connect(f"file:{database_path}?mode=ro", uri=True)
    try:
        members = dict(database.execute("SELECT f_id, f_members FROM t_monster_team"))
        kinds = dict(database.execute("SELECT f_id, f_type FROM t_monster_team"))
        placed = {}
        for scene, team in database.execute("SELECT f_scene_id, f_monster_team_id FROM t_scene_monster"):
            if any(m.strip() not in ("", "0") for m in (members.get(team) or "").split(",")):
                placed.setdefault(scene, {})
                placed[scene][team] = placed[scene].get(team, 0) + 1
        mismatches = []
        for instance, scenes, stages, battle_kind in database.execute(
                "SELECT f_id, f_scenes, f_stages, f_battle_kind FROM t_instance"):
            scene_ids = [int(s) for s in (scenes or "").split(",") if s.strip().isdigit()]
            waves = (stages or "").split(";")
            for index, scene in enumerate(scene_ids):
                goal = _team_counts(waves[index]) if index < len(waves) else {}
                fielded = placed.get(scene, {})
                # An escort's goal is the escorted team (kind 5): the battle is lost when it falls, whatever the
                # monsters that hunt it.
                if battle_kind == 3:
                    fielded = {team: n for team, n in fielded.items() if kinds.get(team) == 5}
                if goal != fielded:
                    mismatches.append(f"t_instance {instance}: scene {scene} fields teams {fielded},"
                                      f" its goal counts {goal}")
        return mismatches
    except sqlite3.Error:
        return []
    finally:
        database.close()


# Columns that name pack files by number, and the file each number names.
FILE_COLUMNS = {"f_icon_id": names.icon_path, "f_avatar_id": names.figure_sheet, "f_sound_id": names.sound_path}
NPC_SHEET = "images/npc/npc_1.plist"


def _exists(pack, table, column, value):
    if table == "t_npc" and column == "f_avatar_id":
        # Town folk stand as frames of their own sheet.
        return f"npc_{value}.png" in sheets.frames_of(pack / NPC_SHEET)
    return (pack / FILE_COLUMNS[column](value)).exists()


def missing_files(database_path, pack):
    database = sqlite3.connect(f"file:{database_path}?mode=ro", uri=True)
    warnings = []
    try:
        tables = [row[0] for row in database.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
        for table in tables:
            columns = [row[1] for row in database.execute(f'PRAGMA table_info("{table}")')]
            for column in columns:
                if column not in FILE_COLUMNS:
                    continue
                values = [row[0] for row in database.execute(f'SELECT DISTINCT "{column}" FROM "{table}"')]
                missing = sorted(v for v in values
                                 if isinstance(v, int) and v > 0 and not _exists(pack, table, column, v))
                if missing:
                    shown = ", ".join(str(v) for v in missing[:8]) + (" ..." if len(missing) > 8 else "")
                    warnings.append(f"{table}.{column}: no pack file for {shown} (see content/README.md for the ids)")
    finally:
        database.close()
    return warnings
