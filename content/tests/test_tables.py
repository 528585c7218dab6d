"""Checks of what the game data says to a player: one name for each currency, counts a skill shows, heroes' texts
that agree with their rows, and roads whose chapters each have their own ground, foes and rewards.
Run: python3 -m unittest discover -s content/tests"""
import re
import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(HERE))

from builder import generated_rows  # noqa: E402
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

    def test_the_players_level_is_called_level(self):
        """The panel shows the player's level as "Lv", and a hero's as "Lv" too: the goals, rewards and task sections
        that ask for one, or for a hero's rise, call it a level."""
        player_level = re.compile(r"\breach(ing)? grades?\b|^grades? (\d|rewards)|^every grade\b|\ba hero a grade\b",
                                  re.I)
        for table, key in (("t_activity", "f_id"), ("t_activity_reward", "f_id"), ("t_game_reward", "f_reward_id"),
                           ("t_task", "f_id"), ("t_task_section", "f_id"), ("t_achievement", "f_id")):
            for row in rows(table):
                for column in ("f_name", "f_desc", "f_title", "f_grade_desc"):
                    with self.subTest(where=f"{table} {row.get(key)} {column}"):
                        self.assertNotRegex(str(row.get(column, "")), player_level)

    def test_a_quality_and_an_occupation_go_by_one_name_on_every_screen(self):
        """The quality names the recruit and the sale's question give (qualities 1-6) are the words of the hero,
        line-up and treasure filters and of the sale by quality; the four occupations are named alike in the roster,
        its filter, the line-up, its filter and the role's creation."""
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        quality_names = (900144, 900143, 900142, 900141, 900140, 900139)
        screens = {"hero filter": 910503, "line-up filter": 910534, "hero treasure filter": 910652,
                   "bag treasure filter": 910751}
        for quality, name in enumerate(quality_names):
            for screen, first in screens.items():
                with self.subTest(quality=quality + 1, screen=screen):
                    self.assertEqual(texts[first + quality], texts[name])
            with self.subTest(quality=quality + 1, screen="sale by quality"):
                self.assertEqual(texts[910772 + 2 * quality], texts[name])
        occupations = {"roster": 926002, "hero filter": 910497, "line-up": 927003, "line-up filter": 910528}
        for occupation in range(4):
            for screen, first in occupations.items():
                with self.subTest(occupation=occupation + 1, screen=screen):
                    self.assertEqual(texts[first + occupation], texts[900307 + occupation])

    def test_a_treasure_is_described_in_the_same_words_wherever_it_is_opened(self):
        """A hero's treasure popup, the bag's item window and a ranking's treasure lookup caption a treasure's
        owner, its free wear, its score and its attributes alike."""
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        captions = {"owner": (910642, 910729, 910852), "anyone": (910643, 910730, 910853),
                    "score": (910644, 910732, 910851), "attributes": (910638, 910733, 910854)}
        for caption, (hero, bag, ranking) in captions.items():
            with self.subTest(caption=caption):
                self.assertEqual(texts[bag], texts[hero])
                self.assertEqual(texts[ranking], texts[hero])

    def test_a_skills_level_need_names_the_players_level(self):
        """The skill page's required level is held against the player's level, not the hero's: its caption says
        so, as the arena's does."""
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        self.assertEqual(texts[910609].rstrip(":"), texts[910089].rstrip(":"))

    def test_a_window_has_the_name_of_the_button_that_opens_it(self):
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        stores = {row["f_id"]: row["f_title"] for row in rows("t_view_store")}
        # button text, town caption or window title: the same words
        for button, window in ((texts[900642], stores[201]), (texts[920094], stores[201]),
                               (texts[900645], texts[910708]), (texts[920096], texts[910708] + " Gate"),
                               (texts[900644], texts[900204]), (texts[900654], texts[910887]),
                               (texts[900643], texts[936001]), (texts[944011], texts[910840]),
                               (texts[944011], texts[900223]), (texts[900647], texts[900388])):
            with self.subTest(button=button):
                self.assertEqual(button, window)


    def test_one_thing_goes_by_one_word_wherever_it_shows(self):
        """A reward waiting in any list is claimed by the same word; a legion's donated figure, which grows by what
        its members devote and which the donation ranking calls "Donated:", is called so in every list that shows
        it; and another player's card has one title wherever it opens."""
        texts = {row["f_id"]: row["f_text"] for row in rows("t_language_flash")}
        for claim in (910020, 910953, 911015, 911018, 910918, 910003):
            with self.subTest(text=claim):
                self.assertEqual(texts[claim], "Claim")
        for donated in (910304, 910306, 910323, 910302, 942002):
            with self.subTest(text=donated):
                self.assertRegex(texts[donated], r"^Donat(ed|ion rank):$")
        # Another player's card, opened from the rankings or from the legion.
        self.assertEqual(texts[910335], texts[944010])

    def test_a_refused_daily_limit_speaks_of_the_limit_not_of_what_was_given(self):
        """Devoting more than a day's limit at once is refused: the refusal says what the limit is, and does not tell
        a player who gave nothing that they gave it all already."""
        texts = {row["id"]: row["f_text"] for row in rows("t_language")}
        for refusal, limit in ((943102, "100,000 silver"), (943103, "20 seals")):
            with self.subTest(text=refusal):
                self.assertIn(limit, texts[refusal])
                self.assertNotRegex(texts[refusal], r"\b(already|have devoted)\b")

    def test_the_answer_book_answers(self):
        """A player holds a question in mind and asks the book: each of its pages is an answer, never a question."""
        pages = rows("t_answerbook")
        self.assertGreaterEqual(len(pages), 3, "a day's three asks can meet three answers")
        for page in pages:
            with self.subTest(page=page["f_id"]):
                self.assertNotRegex(page["f_question"], r"\?\s*$")

class Keepers(unittest.TestCase):
    def test_a_keeper_wears_a_persons_face(self):
        """A townsman or shop keeper is a person: the portrait of its icon is a painted man's or woman's face, not a
        beast's or a monster's."""
        portraits = load_yaml(HERE / "art" / "mapping.yaml")["portraits"]
        faces = {portraits["first"] + index: Path(source).stem for index, source in enumerate(portraits["from"])}
        for row in rows("t_npc"):
            with self.subTest(keeper=row["f_name"]):
                self.assertRegex(faces.get(row["f_icon_id"], "none"), r"^(fe)?male\d+$")


class Skills(unittest.TestCase):
    def test_every_skill_shows_the_members_it_hits(self):
        """The skill page shows the use limit as its count of targets; a fight hits at least one."""
        for row in rows("t_skill"):
            with self.subTest(skill=row["f_name"]):
                self.assertGreaterEqual(row.get("f_use_limit", 0), 1)

    def test_every_skills_texts_name_the_targets_its_rows_give(self):
        """What a skill's description and level texts say it strikes or raises is what its rows hit: one enemy is
        one member of the team faced, every enemy is every slot of a formation, the line-up's first hero is the first
        member of the caster's own team (target type 1, first by slot), and "own" is the caster alone (target type
        3). Every skill says which of these it is."""
        slots = 10  # a formation's slots, two rows of five
        attack, help_ = {1, 3}, {2, 4}
        rules = (  # phrase, the types it fits, the target types, the fewest and most members hit
            (re.compile(r"\bone enemy\b|\bthe nearest enemy\b"), attack, {2, 3}, 1, 1),
            (re.compile(r"\bevery enemy\b"), attack, {2}, slots, slots),
            (re.compile(r"\bthe line-up's first hero\b"), help_, {1}, 1, 1),
            (re.compile(r"\bown\b"), help_, {3}, 1, 1),
        )
        levels = {}
        for level in rows("t_skill_upgrade"):
            levels.setdefault(level["f_skill_id"], []).append(str(level.get("f_effect_desc", "")))
        for row in rows("t_skill"):
            texts = [str(row.get("f_desc", ""))] + levels.get(row["f_id"], [])
            with self.subTest(skill=row["f_name"]):
                matched = [rule for rule in rules if any(rule[0].search(text) for text in texts)]
                self.assertEqual(len(matched), 1, f"its texts name one kind of target: {texts[:2]}")
                _, types, targets, fewest, most = matched[0]
                self.assertIn(row["f_type"], types)
                self.assertIn(row["f_target_type"], targets)
                self.assertGreaterEqual(row["f_use_limit"], fewest)
                self.assertLessEqual(row["f_use_limit"], most)
                if row["f_target_type"] == 1:
                    self.assertEqual(row["f_target_order"], 1, "the first member by slot")


class Heroes(unittest.TestCase):
    def test_a_combination_names_its_heroes_as_a_sentence_does(self):
        """"Aldric and Corin", "Edric, Gideon and Ivo": the last two names of the heroes a combination needs are
        joined by "and"."""
        together = re.compile(r"^Unleashed when ([A-Z]\w+, )*[A-Z]\w+ and [A-Z]\w+ [a-z ]+\.$")
        combinations = [row for row in rows("t_skill") if row.get("f_combine") == 1]
        self.assertTrue(combinations)
        for row in combinations:
            with self.subTest(skill=row["f_name"]):
                self.assertRegex(row["f_desc"], together)

    def test_a_hero_is_described_as_of_its_own_faction(self):
        names = {1: "Order of the Moor", 2: "Free Marches"}
        for row in rows("t_character_setup"):
            for faction, name in names.items():
                with self.subTest(hero=row["f_name"], faction=name):
                    if name in row.get("f_desc", ""):
                        self.assertEqual(row["f_faction"], faction)


    def test_the_first_heroes_each_have_words_of_their_own(self):
        """The four heroes a new player picks from have lines and descriptions of their own: no other hero says the
        same, and no clause of a description, its name taken out, is found in another hero's."""
        heroes = {row["f_id"]: row for row in rows("t_character_setup")}

        def clauses(hero):
            text = hero.get("f_desc", "").replace(hero["f_name"].split()[0], "")
            return [c.strip(" .") for c in re.split(r"[;:,]", text) if len(c.strip(" .")) > 12]

        for first in (10001, 10002, 10003, 10004):
            hero = heroes[first]
            for other in heroes.values():
                if other["f_id"] == first:
                    continue
                with self.subTest(hero=hero["f_name"], other=other["f_name"]):
                    self.assertNotEqual(hero["f_speech"], other.get("f_speech"))
                    theirs = other.get("f_desc", "").replace(other["f_name"].split()[0], "")
                    for clause in clauses(hero):
                        self.assertNotIn(clause, theirs)

    def test_a_hero_is_not_described_by_clothes_its_portrait_does_not_show(self):
        """A portrait shows a face; the hero's text tells who the hero is and how it fights, not what it wears."""
        worn = re.compile(r"\b(robe|mail|armour|leather|plate|cloth|buckler|shield|axe|staff|wand|rod|bow)\b", re.I)
        for row in rows("t_character_setup"):
            with self.subTest(hero=row["f_name"]):
                self.assertNotRegex(row.get("f_desc", ""), worn)


class Roads(unittest.TestCase):
    FOES = ("goblin", "skeleton", "zombie", "ant", "wyrmling", "minotaur", "shade", "mage", "knight")

    def setUp(self):
        self.instances = {row["f_id"]: row for row in rows("t_instance")}
        self.scenes = {row["f_id"]: row for row in rows("t_scene")}
        self.teams = {row["f_id"]: row for row in rows("t_monster_team")}
        self.models = {row["f_id"]: row for row in rows("t_monster_model")}
        self.rewards = {row["f_reward_id"] for row in rows("t_game_reward")}
        self.placed = {(row["f_scene_id"], row["f_monster_team_id"]) for row in rows("t_scene_monster")}
        self.roads = {}
        for chapter in rows("t_chapter"):
            self.roads.setdefault((chapter["f_section_id"], chapter["f_difficulty"]), []).append(chapter)

    def stages(self, instance):
        scenes = [int(scene) for scene in str(instance["f_scenes"]).split(",")]
        teams = [int(stage.split("*")[0]) for stage in str(instance["f_stages"]).split(";")]
        return scenes, teams

    def test_each_chapter_of_a_road_has_its_own_ground_foes_and_reward(self):
        """Within a road (a section at one difficulty), no two chapters open on the same ground, meet the same
        first foes or pay the same reward, and each stage's foes stand on its scene."""
        self.assertEqual(sorted(self.roads), [(s, d) for s in (1, 2, 3, 4) for d in (1, 2)])
        for road, chapters in self.roads.items():
            seen = {"ground": {}, "foes": {}, "reward": {}}
            for chapter in chapters:
                instance = self.instances[chapter["f_instance_id"]]
                scenes, teams = self.stages(instance)
                with self.subTest(road=road, chapter=instance["f_name"]):
                    self.assertEqual(len(scenes), len(teams))
                    self.assertIn(instance["f_reward_id"], self.rewards)
                    for scene, team in zip(scenes, teams):
                        self.assertIn(scene, self.scenes)
                        self.assertIn(team, self.teams)
                        self.assertIn((scene, team), self.placed, "a foe its scene does not hold")
                    for kind, value in (("ground", scenes[0]), ("foes", teams[0]), ("reward", instance["f_reward_id"])):
                        self.assertNotIn(value, seen[kind], f"the {kind} of {seen[kind].get(value)}")
                        seen[kind][value] = instance["f_name"]

    def test_a_section_pays_rewards_of_its_own(self):
        """A later section does not pay an earlier one's rewards: each reward belongs to one section."""
        owner = {}
        for (section, _), chapters in self.roads.items():
            for chapter in chapters:
                reward = self.instances[chapter["f_instance_id"]]["f_reward_id"]
                with self.subTest(chapter=chapter["f_id"]):
                    self.assertEqual(owner.setdefault(reward, section), section, f"reward {reward}")

    def test_a_band_of_foes_stands_in_one_scene_only(self):
        """A place has foes of its own: the same band is not met again, by its name, on another scene's ground."""
        home = {}
        for scene, team in sorted(self.placed):
            with self.subTest(band=self.teams[team]["f_names"], scene=self.scenes[scene]["f_name"]):
                self.assertEqual(home.setdefault(team, scene), scene)

    def test_the_foes_a_chapter_names_are_among_those_it_meets(self):
        """"Goblins guard the gate" fights goblins: every kind of foe a chapter's text names is one of its
        stages' members."""
        for chapters in self.roads.values():
            for chapter in chapters:
                instance = self.instances[chapter["f_instance_id"]]
                met = " ".join(self.models[int(member)]["f_name"].lower()
                               for team in self.stages(instance)[1]
                               for member in str(self.teams[team]["f_members"]).split(",") if int(member or 0))
                text = f'{instance["f_name"]} {instance["f_desc"]}'.lower()
                for foe in self.FOES:
                    with self.subTest(chapter=instance["f_name"], foe=foe):
                        if re.search(rf"\b{foe}s?\b", text):
                            self.assertIn(foe, met, text)

    def chapter_grounds_and_foes(self):
        grounds, foes = set(), set()
        for chapters in self.roads.values():
            for chapter in chapters:
                scenes, teams = self.stages(self.instances[chapter["f_instance_id"]])
                grounds.update(scenes)
                foes.update(teams)
        return grounds, foes

    def test_an_instance_outside_the_story_opens_on_a_ground_and_foes_of_its_own(self):
        """The Silver Seam is not fought on chapter 1's road against its goblins: every instance of the instance
        screen opens on a ground no chapter plays and no other instance opens on, against foes of its own. The first
        road, walked again to hear its story, is the one that is the chapter's road."""
        grounds, foes = self.chapter_grounds_and_foes()
        seen = {"ground": {}, "foes": {}}
        for view in rows("t_instance_view"):
            if view["f_instance_id"] == 500001 or view["f_instance_id"] not in self.instances:
                continue  # the first road, and the tower's floors, which the plan below makes
            instance = self.instances[view["f_instance_id"]]
            scenes, teams = self.stages(instance)
            with self.subTest(instance=instance["f_name"]):
                for scene, team in zip(scenes, teams):
                    self.assertIn((scene, team), self.placed, "a foe its scene does not hold")
                self.assertNotIn(scenes[0], grounds, f"a chapter's ground, {self.scenes[scenes[0]]['f_name']}")
                self.assertNotIn(teams[0], foes, f"a chapter's foes, {self.teams[teams[0]]['f_names']}")
                for kind, value in (("ground", scenes[0]), ("foes", teams[0])):
                    self.assertNotIn(value, seen[kind], f"the {kind} of {seen[kind].get(value)}")
                    seen[kind][value] = instance["f_name"]

    def test_the_foe_an_instance_is_named_for_shows_on_its_detail(self):
        """The detail shows the first member of the first team: The Minotaur Bridge shows its minotaur, not a
        skeleton mage, whenever the first team holds the foe the instance's name names."""
        named = [chapter["f_instance_id"] for chapters in self.roads.values() for chapter in chapters]
        named += [view["f_instance_id"] for view in rows("t_instance_view") if view["f_instance_id"] in self.instances]
        for instance_id in named:
            instance = self.instances[instance_id]
            team = self.teams[self.stages(instance)[1][0]]
            members = [int(m or 0) for m in str(team["f_members"]).split(",")] if team["f_members"] else []
            shown = self.models[members[0]]["f_name"].lower() if members and members[0] else ""
            held = " ".join(self.models[m]["f_name"].lower() for m in members if m)
            for foe in self.FOES:
                if re.search(rf"\b{foe}s?\b", instance["f_name"].lower()) and foe in held:
                    with self.subTest(instance=instance["f_name"], foe=foe):
                        self.assertIn(foe, shown)

    def test_no_tower_floor_looks_like_the_two_below_it(self):
        """Floors 1 and 3 do not show the same foe and the same rewards: each floor's first foes and its reward's
        goods and silver differ from those of the two floors below it."""
        plan = load_yaml(TABLES / "world" / "tower.yaml")["generate"]
        floors, rewards = {}, {}
        for table, row in generated_rows.generate(plan, "tower.yaml"):
            if table == "t_instance":
                floors.setdefault(row["f_difficulty"], []).append(row)
            elif table == "t_game_reward":
                rewards[row["f_reward_id"]] = row
        for difficulty, instances in floors.items():
            looks = []
            for row in instances:
                reward = rewards[row["f_reward_id"]]
                looks.append((self.stages(row)[1][0], (reward["f_goods"], reward["f_silver"])))
            for floor in range(2, len(looks)):
                for below in (floor - 1, floor - 2):
                    with self.subTest(difficulty=difficulty, floor=floor + 1, below=below + 1):
                        self.assertNotEqual(looks[floor][0], looks[below][0], "the same foes")
                        self.assertNotEqual(looks[floor][1], looks[below][1], "the same rewards")


if __name__ == "__main__":
    unittest.main()
