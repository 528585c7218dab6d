"""Checks that a fight opens where the player sees it: the camera follows the own team (half the screen's width, 40 %
of its height, kept within the map), so the foes a battle first meets must stand inside that view.
Run: python3 -m unittest discover -s content/tests"""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

from test_tables import HERE, rows  # noqa: E402

sys.path.insert(0, str(HERE))

from builder import generated_rows, maps  # noqa: E402
from builder.context import load_yaml  # noqa: E402

SCREEN = (1280, 720)
CELL = 16
# The arena's battle message places the opponent at this cell of the arena's scene.
ARENA_SCENE, ARENA_OPPONENT = 430001, (55, 24)
# The monster team type of the figure that an escort battle walks down its path.
ESCORTED = 5
# A figure stands on its cell and is drawn some 125 px tall above it: its feet keep this far from each edge of the
# screen (left, right, bottom, top) so that the whole figure shows under the battle's bars.
MARGIN = (64, 64, 32, 200)


def pixel(cell, map_height):
    """The map pixel at the middle of a cell; cells count rows from the top, pixels from the bottom."""
    return (cell[0] + 0.5) * CELL, (map_height - cell[1] - 0.5) * CELL


def opening_view(scene, maps):
    """The screen's rectangle in map pixels when the own team stands at the scene's birth cell."""
    width, height = maps[scene["f_map_id"]]
    team = pixel((scene["f_birth_x"], scene["f_birth_y"]), height)
    x = max(min(team[0] - 0.5 * SCREEN[0], width * CELL - SCREEN[0]), 0)
    y = max(min(team[1] - 0.4 * SCREEN[1], height * CELL - SCREEN[1]), 0)
    return x, y, team


def open_cells(grid, start):
    """The cells a walker on the start cell can reach: open cells of walk layer 0, by the eight neighbours, a diagonal
    step only between two open side cells."""
    width, height = len(grid), len(grid[0])

    def walkable(x, y):
        return 0 <= x < width and 0 <= y < height and grid[x][y] < 100 and grid[x][y] % 10 == maps.WALKABLE

    if not walkable(*start):
        return set()
    seen, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                cell = (x + dx, y + dy)
                if cell in seen or not walkable(*cell):
                    continue
                if dx and dy and not (walkable(x + dx, y) and walkable(x, y + dy)):
                    continue
                seen.add(cell)
                todo.append(cell)
    return seen


def on_screen(point, view):
    x, y = point[0] - view[0], point[1] - view[1]
    left, right, bottom, top = MARGIN
    return left <= x <= SCREEN[0] - right and bottom <= y <= SCREEN[1] - top


class BattleView(unittest.TestCase):
    def setUp(self):
        self.maps = {row["f_map_id"]: (row["f_width"], row["f_height"]) for row in rows("t_map")}
        self.scenes = {row["f_id"]: row for row in rows("t_scene")}

    def test_the_first_foes_of_a_scene_stand_in_the_opening_view(self):
        """The group nearest the team's birth cell is seen from the start: the fight with it is on screen."""
        groups = {}
        for row in rows("t_scene_monster"):
            if row["f_revival_type"] == 0:
                groups.setdefault(row["f_scene_id"], []).append((row["f_x"], row["f_y"]))
        self.assertIn(430006, groups)
        for scene_id, cells in groups.items():
            scene = self.scenes[scene_id]
            height = self.maps[scene["f_map_id"]][1]
            view = opening_view(scene, self.maps)
            team = view[2]
            nearest = min(cells, key=lambda c: sum((p - t) ** 2 for p, t in zip(pixel(c, height), team)))
            with self.subTest(scene=scene["f_name"], foes=nearest):
                self.assertTrue(on_screen(pixel(nearest, height), view), f"view from {view[:2]}")

    def test_every_group_stands_in_the_open(self):
        """A group of foes waits on open ground, with open ground all round it: not in a wall or a roof's cell, nor
        behind a roof or a tree that would hide the fight."""
        windows = load_yaml(HERE / maps.MAPS)["maps"]
        escorted = {team["f_id"] for team in rows("t_monster_team") if team["f_type"] == ESCORTED}
        grids = {}
        for row in rows("t_scene_monster"):
            if row["f_monster_team_id"] in escorted:
                continue  # the one an escort sees down its road, from wherever the road begins
            map_id = self.scenes[row["f_scene_id"]]["f_map_id"]
            if map_id not in windows:
                continue  # a map of blocks, whose cells each block's own file gives
            if map_id not in grids:
                window = maps.Window(str(map_id), windows[map_id])
                grids[map_id] = window.walk_grid(window.draw()[1])
            grid, x, y = grids[map_id], row["f_x"], row["f_y"]
            around = [grid[x + dx][y + dy] for dx in (-1, 0, 1) for dy in (-1, 0, 1)]
            with self.subTest(group=row["f_id"], scene=row["f_scene_id"], cell=(x, y)):
                self.assertEqual(around, [maps.WALKABLE] * 9)

    def test_the_team_can_walk_from_its_birth_cell_to_every_group(self):
        """A battle's heroes fight only once their team has walked up to its foes: the birth cell of every scene that
        an instance plays lies on open ground joined to each of the scene's groups, not on a patch walled off."""
        windows = load_yaml(HERE / maps.MAPS)["maps"]
        plan = load_yaml(HERE / "tables" / "world" / "tower.yaml")["generate"]
        instances = rows("t_instance") + [row for table, row in generated_rows.generate(plan, "tower.yaml")
                                          if table == "t_instance"]
        played = {int(scene) for row in instances for scene in str(row.get("f_scenes", "")).split(",") if scene.strip()}
        groups = {}
        for row in rows("t_scene_monster"):
            groups.setdefault(row["f_scene_id"], []).append((row["f_x"], row["f_y"]))
        self.assertIn(430017, played & set(groups))
        grids = {}
        for scene_id in sorted(played & set(groups)):
            scene = self.scenes[scene_id]
            map_id = scene["f_map_id"]
            if map_id not in windows:
                continue  # a map of blocks, whose cells each block's own file gives
            if map_id not in grids:
                window = maps.Window(str(map_id), windows[map_id])
                grids[map_id] = window.walk_grid(window.draw()[1])
            reached = open_cells(grids[map_id], (scene["f_birth_x"], scene["f_birth_y"]))
            for cell in groups[scene_id]:
                with self.subTest(scene=scene["f_name"], birth=(scene["f_birth_x"], scene["f_birth_y"]), group=cell):
                    self.assertIn(cell, reached, f"{len(reached)} cells reached")

    def test_the_arena_teams_meet_on_open_ground(self):
        """The arena's two teams walk straight at each other. A team's members stand in a column round its cell, from
        120 px above it to 120 px below (7.5 cells), so the field that holds both columns, with a cell all round, is
        open: no wall between them sends a member the long way round while its team waits to fight."""
        scene = self.scenes[ARENA_SCENE]
        windows = load_yaml(HERE / maps.MAPS)["maps"]
        window = maps.Window(str(scene["f_map_id"]), windows[scene["f_map_id"]])
        grid = window.walk_grid(window.draw()[1])
        own = (scene["f_birth_x"], scene["f_birth_y"])
        xs = range(min(own[0], ARENA_OPPONENT[0]) - 1, max(own[0], ARENA_OPPONENT[0]) + 2)
        ys = range(min(own[1], ARENA_OPPONENT[1]) - 9, max(own[1], ARENA_OPPONENT[1]) + 10)
        closed = [(x, y) for x in xs for y in ys if grid[x][y] >= 100 or grid[x][y] % 10 != maps.WALKABLE]
        self.assertEqual(closed, [])

    def test_the_arena_opponent_stands_in_the_opening_view(self):
        scene = self.scenes[ARENA_SCENE]
        view = opening_view(scene, self.maps)
        height = self.maps[scene["f_map_id"]][1]
        self.assertTrue(on_screen(pixel(ARENA_OPPONENT, height), view), f"view from {view[:2]}")


if __name__ == "__main__":
    unittest.main()
