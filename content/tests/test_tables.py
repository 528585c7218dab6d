"""Checks of what the game data says to a player: one name for each currency, counts a skill shows, heroes' texts
that agree with their rows, and roads whose chapters each have their own ground, foes and rewards.
Run: python3 -m unittest discover -s content/tests"""
import re
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(HERE))

from builder.context import load_yaml  # noqa: E402

TABLES = HERE / "tables"


_files = []


def rows(table):
    """Every row of the table, from every file of the tables' folders."""
    if not _files:
        _files.extend(load_yaml(path) for path in sorted(TABLES.glob("*/*.yaml")))
    return [row for loaded in _files for row in loaded.get(table) or []]


def player_words():
    """(where, text) for every text a player reads: the texts, and the names and descriptions of the rows."""
    for table in ("t_language_flash", "t_language"):
        for row in rows(table):
            yield f"{table} {row.get('f_id', row.get('id'))}", str(row.get("f_text", ""))
    for table, key in (("t_goods_model", "f_id"), ("t_instance", "f_id"), ("t_instance_type", "f_instance_type_id"),
                       ("t_chapter", "f_id"), ("t_game_reward", "f_reward_id"), ("t_view_store", "f_id"),
                       ("t_scene", "f_id")):
        for row in rows(table):
            for column in ("f_name", "f_desc", "f_title", "f_reward", "f_chapter_text"):
                if column in row:
                    yield f"{table} {row[key]} {column}", str(row[column])


class Words(unittest.TestCase):
    def test_gold_is_only_a_colour(self):
        """The paid currency is the diamond and the coin is silver; "gold" may only name a colour: a quality, a
        rank, a key."""
        colour = re.compile(r"^Gold$|\bGold Keys?\b")
        for where, text in player_words():
            with self.subTest(where=where):
                self.assertNotRegex(colour.sub("", text), re.compile(r"\bgold\b", re.I), text)

    def test_a_window_has_the_name_of_the_button_that_opens_it(self):
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        stores = {row["f_id"]: row["f_title"] for row in rows("t_view_store")}
        # button text, town caption or window title: the same words
        for button, window in ((texts[900642], stores[201]), (texts[920094], stores[201]),
                               (texts[900645], texts[910708]), (texts[920096], texts[910708] + " Gate"),
                               (texts[900644], texts[900204])):
            with self.subTest(button=button):
                self.assertEqual(button, window)


class Skills(unittest.TestCase):
    def test_every_skill_shows_the_members_it_hits(self):
        """The skill page shows the use limit as its count of targets; a fight hits at least one."""
        for row in rows("t_skill"):
            with self.subTest(skill=row["f_name"]):
                self.assertGreaterEqual(row.get("f_use_limit", 0), 1)


class Heroes(unittest.TestCase):
    def test_a_hero_is_described_as_of_its_own_faction(self):
        names = {1: "Order of the Moor", 2: "Free Marches"}
        for row in rows("t_character_setup"):
            for faction, name in names.items():
                with self.subTest(hero=row["f_name"], faction=name):
                    if name in row.get("f_desc", ""):
                        self.assertEqual(row["f_faction"], faction)


class Roads(unittest.TestCase):
    def test_each_chapter_of_the_moor_has_its_own_ground_foes_and_reward(self):
        """Within a road (a section at one difficulty), no two chapters open on the same ground, meet the same
        first foes or pay the same reward."""
        instances = {row["f_id"]: row for row in rows("t_instance")}
        scenes = {row["f_id"]: row for row in rows("t_scene")}
        teams = {row["f_id"]: row for row in rows("t_monster_team")}
        placed = {(row["f_scene_id"], row["f_monster_team_id"]) for row in rows("t_scene_monster")}
        roads = {}
        for chapter in rows("t_chapter"):
            if chapter["f_section_id"] == 1:
                roads.setdefault(chapter["f_difficulty"], []).append(chapter)
        self.assertEqual(sorted(roads), [1, 2])
        for difficulty, chapters in roads.items():
            seen = {"ground": {}, "foes": {}, "reward": {}}
            for chapter in chapters:
                instance = instances[chapter["f_instance_id"]]
                first_scene = int(str(instance["f_scenes"]).split(",")[0])
                stages = [int(stage.split("*")[0]) for stage in str(instance["f_stages"]).split(";")]
                with self.subTest(chapter=instance["f_name"]):
                    self.assertIn(first_scene, scenes)
                    for scene, team in zip(str(instance["f_scenes"]).split(","), stages):
                        self.assertIn(team, teams)
                        self.assertIn((int(scene), team), placed, "a foe its scene does not hold")
                    for kind, value in (("ground", first_scene), ("foes", stages[0]),
                                        ("reward", instance["f_reward_id"])):
                        self.assertNotIn(value, seen[kind], f"the {kind} of {seen[kind].get(value)}")
                        seen[kind][value] = instance["f_name"]


if __name__ == "__main__":
    unittest.main()
