"""Checks of the content builder: bad input stops it with the file and the name, and layouts come out right.
Run: python3 -m unittest discover -s content/tests"""
import re
import shutil
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(HERE))

from builder import art, goods_icons, layout_binary, layout_file, layout_items, layouts, names, theme  # noqa: E402
from builder import theme_icons, theme_marks  # noqa: E402
from builder.context import BuildError, Context, load_yaml  # noqa: E402


class Pack:
    """A source tree with the real theme and the layouts given, and an output holding the theme's sheets."""

    _theme_output = None

    def __init__(self, files):
        self.folder = Path(tempfile.mkdtemp(prefix="content-test-"))
        source = self.folder / "content"
        (source / "theme").mkdir(parents=True)
        shutil.copy(HERE / "theme/styles.yaml", source / "theme/styles.yaml")
        for name, text in files.items():
            path = source / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(textwrap.dedent(text))
        output = self.folder / "out"
        shutil.copytree(Pack.theme_output(), output)
        self.context = Context(source=source, output=output)

    @classmethod
    def theme_output(cls):
        if cls._theme_output is None:
            cls._theme_output = Path(tempfile.mkdtemp(prefix="content-theme-"))
            context = Context(source=HERE, output=cls._theme_output)
            theme.build(context)
            shutil.copy("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", cls._theme_output / "high/font.ttf")
        return cls._theme_output

    def compile(self):
        layouts.build(self.context)
        return self.context.output / "high"

    def close(self):
        shutil.rmtree(self.folder)


def decode(data):
    """The tree of a compiled layout, read back: (class, kind, member, {property: value}, children)."""
    sys.path.insert(0, str(HERE))
    from preview import decode as read

    return read(data)


def every_node(root):
    """The node and all below it, parents before their children."""
    nodes = [root]
    for child in root["children"]:
        nodes.extend(every_node(child))
    return nodes


class BadInput(unittest.TestCase):
    CASES = [
        ("unknown style", "style: popup\nsize: [400, 300]\nbody:\n  - button: OK\n    style: shiny\n", "shiny"),
        ("unknown picture", "style: screen\nbody:\n  - sprite: UI_Nothing.png\n", "UI_Nothing.png"),
        ("unknown picture file", "style: screen\nbody:\n  - sprite: images/none.png\n", "images/none.png"),
        ("unknown nested layout", "style: screen\nbody:\n  - layout: Shop/UIGone\n", "Shop/UIGone"),
        ("duplicate member", "style: screen\nbody:\n  - label: '1'\n    member: Same\n  - label: '2'\n    member: Same\n",
         "duplicate id: member Same"),
        ("duplicate from a repeat", "style: screen\nbody:\n  - label: '1'\n    member: Row\n    repeat: 2\n",
         "duplicate id: member Row"),
        ("unknown key", "style: screen\nbody:\n  - label: '1'\n    colour: [1, 2, 3]\n", "colour"),
        ("wording instead of a text id", "style: screen\nbody:\n  - label: Hello\n", "'Hello'"),
        ("unknown text id", "style: screen\nbody:\n  - button: 42\n", "unknown text id: 42"),
        ("timeline of an unknown node", "style: screen\nbody: []\ntimelines:\n  t:\n    tracks:\n"
         "      - {node: Nobody, property: scale, keys: [[0, 1]]}\n", "Nobody"),
        ("too wide", "style: popup\nsize: [300, 200]\nbody:\n  - row:\n      - button: '1'\n        member: WideA\n"
         "      - button: '2'\n    gap: 100\n", "more than its box"),
        ("caption touching its button's edges", "style: popup\nsize: [400, 300]\nbody:\n  - button: '10000000000000'\n"
         "    size: [200, 60]\n", "caption touches its button's edges: '10000000000000'"),
        ("unknown easing", "style: popup\nsize: [300, 200]\ntimelines:\n  t:\n    tracks:\n"
         "      - {node: panel, property: scale, keys: [[0, 1, wobbly]]}\n", "wobbly"),
    ]

    def test_each_stops_the_build_naming_the_file_and_the_name(self):
        for what, text, name in self.CASES:
            with self.subTest(what):
                pack = Pack({"layouts/Test/UIBad.yaml": text})
                try:
                    with self.assertRaises(BuildError) as raised:
                        pack.compile()
                    self.assertIn("layouts/Test/UIBad.yaml", str(raised.exception))
                    self.assertIn(name, str(raised.exception))
                finally:
                    pack.close()

    def test_nested_layouts_that_loop_are_refused(self):
        pack = Pack({"layouts/A/UIOne.yaml": "style: screen\nbody:\n  - layout: A/UITwo\n",
                     "layouts/A/UITwo.yaml": "style: screen\nbody:\n  - layout: A/UIOne\n"})
        try:
            with self.assertRaisesRegex(BuildError, "loop"):
                pack.compile()
        finally:
            pack.close()

    def test_a_hero_of_unknown_parts_is_refused(self):
        from builder import figures

        outfits = {"cloth": {"feet": "cloth_sandals"}}
        for hero, name in (({"body": "male", "outfit": "silk"}, "silk"), ({"body": "elf", "outfit": "cloth"}, "elf"),
                           ({"body": "male", "outfit": "cloth", "hat": "x"}, "hat")):
            with self.subTest(name), self.assertRaisesRegex(BuildError, f"figure 10000: unknown .*{name}"):
                figures.hero_parts(10000, hero, outfits)

    def test_the_mapping_refuses_a_second_claim_on_one_name(self):
        claims = art.Claims()
        claims.claim("images/ai/10000_1.plist", "hero 10000")
        with self.assertRaisesRegex(BuildError, "duplicate id.*images/ai/10000_1.plist"):
            claims.claim("images/ai/10000_1.plist", "monster 10000")


class Chains(unittest.TestCase):
    SCHEMA = """\
t_task_section:
  key: f_id
  columns:
    - f_id int
    - f_next_section int -> t_task_section
"""

    def build(self, rows):
        from builder import tables
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "schema.yaml").write_text(self.SCHEMA)
            Path(folder, "tasks").mkdir()
            Path(folder, "tasks", "sections.yaml").write_text("t_task_section:\n" + rows)
            tables.build_tables(folder, Path(folder, "out.db"))

    def test_a_chain_of_sections_that_loops_is_refused_and_an_open_one_is_not(self):
        self.build("- {f_id: 1, f_next_section: 2}\n- {f_id: 2, f_next_section: 0}\n")
        with self.assertRaisesRegex(BuildError, r"sections.yaml.*t_task_section.f_next_section' loops back to f_id 1"):
            self.build("- {f_id: 1, f_next_section: 2}\n- {f_id: 2, f_next_section: 3}\n"
                       "- {f_id: 3, f_next_section: 1}\n")


class Layouts(unittest.TestCase):
    def setUp(self):
        self.pack = Pack({
            "layouts/Test/UIRow.yaml": """\
                style: row
                size: [400, 80]
                body:
                  - label: 7001
                    member: UIRowName
            """,
            "tables/texts/test.yaml": """\
                t_language_flash:
                - {f_id: 7001, f_module: test, f_text: Name}
                - {f_id: 7002, f_module: test, f_text: Things}
                - {f_id: 7003, f_module: test, f_text: Go on}
            """,
            "layouts/Test/UITall.yaml": """\
                style: window
                size: [1000, 700]
                title: 7002
                body: []
            """,
            "layouts/Test/UITallPage.yaml": """\
                style: screen
                lies_over: Test/UITall
                body:
                  - frame: inset
                    size: [300, 200]
                    at: [500, 120]
            """,
            "layouts/Test/UIPlainPage.yaml": """\
                style: screen
                body:
                  - frame: inset
                    size: [300, 200]
                    at: [500, 120]
            """,
            "layouts/Test/UIList.yaml": """\
                style: popup
                size: [500, 460]
                title: 7002
                close: "onClickUIListCloseBtn:"
                body:
                  - column:
                      - layout: Test/UIRow
                        repeat: 3
                        member: "UIListRow{}"
                    gap: 10
                  - row:
                      - button: 7003
                        member: UIListOne
                        click: "onClickUIListOne:"
                      - button: "+"
                        member: UIListTwo
                    gap: 20
            """,
        })

    def tearDown(self):
        self.pack.close()

    def test_a_popup_is_modal_centred_and_opens_with_its_timeline(self):
        output = self.pack.compile()
        root = decode((output / "20130603/Files/Test/UIList.ccbi").read_bytes())
        self.assertEqual(root["class"], "UIList")
        shield, shadow, panel = root["children"][:3]
        self.assertEqual(shield["kind"], "ControlButton")
        self.assertEqual(shield["props"]["contentSize"], (1280, 720))
        self.assertNotIn("normalPicture", shield["props"])
        self.assertEqual(panel["props"]["position"], (640, 360))
        self.assertEqual(panel["props"]["contentSize"], (500, 460))

    def test_a_window_nearly_as_tall_as_the_screen_stands_lower_by_whole_points_to_keep_its_ribbon_whole(self):
        output = self.pack.compile()
        root = decode((output / "20130603/Files/Test/UITall.ccbi").read_bytes())
        shield, shadow, panel = root["children"][:3]
        ribbon = next(child for child in panel["children"] if child["kind"] == "Scale9Sprite")
        ribbon_top = ribbon["props"]["position"][1] + ribbon["props"]["contentSize"][1] / 2
        height = panel["props"]["contentSize"][1]
        x, y = panel["props"]["position"]
        self.assertLessEqual(y - height / 2 + ribbon_top, 720, "the ribbon under the screen's top")
        self.assertGreaterEqual(y - height / 2, 0, "the foot above the screen's bottom")
        self.assertEqual((x, y), (640, int(y)), "moved by whole points, which the tutorial's steps lie over")
        self.assertEqual(shadow["props"]["position"][1] - y, -10, "the shadow moves with the panel")
        # A window that fits stands in the middle.
        small = decode((output / "20130603/Files/Test/UIList.ccbi").read_bytes())["children"][2]
        self.assertEqual(small["props"]["position"], (640, 360))
        # A page laid over the window's body goes down with it, or the window's tabs would slip under the page.
        page, plain = (decode((output / f"20130603/Files/Test/{name}.ccbi").read_bytes())["children"][0]
                       for name in ("UITallPage", "UIPlainPage"))
        self.assertEqual(plain["props"]["position"][1] - page["props"]["position"][1], 360 - y)
        self.assertEqual(page["props"]["position"][0], plain["props"]["position"][0])

    def test_captions_carry_their_text_ids_beside_their_wording(self):
        output = self.pack.compile()
        nodes = every_node(decode((output / "20130603/Files/Test/UIList.ccbi").read_bytes()))
        by_member = {n["member"]: n for n in nodes if n["member"]}
        one, two = by_member["UIListOne"]["props"], by_member["UIListTwo"]["props"]
        self.assertEqual((one["titleId"], one["title"]), (7003, "Go on"))
        self.assertNotIn("titleId", two)
        titles = [n["props"] for n in nodes if n["props"].get("textId") == 7002]
        self.assertEqual([t["text"] for t in titles], ["Things"])

    def test_a_tab_the_code_titles_keeps_its_styles_colours(self):
        """The feats' tabs are titled by the code and the chosen one is disabled: without the style's colours its
        words came out white on the pale picture."""
        pack = Pack({"layouts/Test/UITabs.yaml": """\
            style: row
            size: [400, 100]
            body:
              - tab: ""
                size: [180, 60]
                member: UITabsKind
        """})
        try:
            nodes = every_node(decode((pack.compile() / "20130603/Files/Test/UITabs.ccbi").read_bytes()))
        finally:
            pack.close()
        tab = next(n for n in nodes if n["member"] == "UITabsKind")["props"]
        look = load_yaml(HERE / "theme/styles.yaml")["styles"]["tab"]["text"]
        self.assertNotIn("title", tab)
        for prop, key in (("titleColor", "color"), ("titleColorDisabled", "disabled_color"),
                          ("titleColorSelected", "selected_color")):
            self.assertEqual(tab[prop][:3], tuple(look[key]), prop)

    def test_repeats_columns_and_rows_resolve_to_positions(self):
        output = self.pack.compile()
        root = decode((output / "20130603/Files/Test/UIList.ccbi").read_bytes())
        nodes = every_node(root)
        by_member = {n["member"]: n for n in nodes if n["member"]}
        rows = [by_member[f"UIListRow{i}"] for i in (1, 2, 3)]
        self.assertTrue(all(r["nested"] == "20130603/Files/Test/UIRow.ccbi" for r in rows))
        self.assertTrue(all(r["class"] == "UIRow" for r in rows))
        ys = [r["props"]["position"][1] for r in rows]
        # Each row lies 80 + 10 below the one before, with y pointing up; all share one centre line.
        self.assertEqual([round(ys[0] - y) for y in ys], [0, 90, 180])
        self.assertEqual(len({r["props"]["position"][0] for r in rows}), 1)
        one, two = by_member["UIListOne"], by_member["UIListTwo"]
        self.assertEqual(one["props"]["position"][1], two["props"]["position"][1])
        gap = (two["props"]["position"][0] - two["props"]["contentSize"][0] / 2) - (
            one["props"]["position"][0] + one["props"]["contentSize"][0] / 2)
        self.assertAlmostEqual(gap, 20)

    def test_a_repeat_numbers_what_it_holds_and_leaves_inner_repeats_their_own(self):
        items = layout_items.expand_repeats([{"row": [{"label": "x", "member": "Name{}"},
                                          {"label": "y", "member": "Star{}", "repeat": 2}], "repeat": 2}], "here")
        self.assertEqual([i["row"][0]["member"] for i in items], ["Name1", "Name2"])
        self.assertEqual(items[1]["row"][1]["member"], "Star{}")
        inner = layout_items.expand_repeats([items[1]["row"][1]], "here")
        self.assertEqual([i["member"] for i in inner], ["Star1", "Star2"])

    def test_the_close_button_alone_carries_the_back_keys_tag(self):
        output = self.pack.compile()
        nodes = every_node(decode((output / "20130603/Files/Test/UIList.ccbi").read_bytes()))
        tagged = [n for n in nodes if n["props"].get("tag") == layout_file.CLOSE_BUTTON_TAG]
        self.assertEqual(len(tagged), 1)
        self.assertEqual(tagged[0]["kind"], "ControlButton")
        self.assertNotIn(tagged[0]["member"], ("UIListOne", "UIListTwo"))

    def test_selectors_are_kept_byte_for_byte(self):
        output = self.pack.compile()
        data = (output / "20130603/Files/Test/UIList.ccbi").read_bytes()
        self.assertIn(b"onClickUIListOne:", data)
        self.assertIn(b"onClickUIListCloseBtn:", data)

    def test_an_unchanged_layout_is_not_written_again(self):
        output = self.pack.compile()
        target = output / "20130603/Files/Test/UIList.ccbi"
        before = target.stat().st_mtime_ns
        self.pack.compile()
        self.assertEqual(target.stat().st_mtime_ns, before)


class Styles(unittest.TestCase):
    def test_every_picture_a_style_names_is_drawn(self):
        pack = Pack({})
        try:
            compiler = layouts.Compiler(pack.context.inside("high"))
            for name, style in compiler.styles.items():
                pictures = [style.get(key) for key in ("picture", "fill", "thumb", "frame")]
                pictures += list(style.get("states", {}).values()) + [style.get("shadow", {}).get("picture")]
                for picture in filter(None, pictures):
                    with self.subTest(style=name, picture=picture):
                        compiler.picture(picture, "theme/styles.yaml")
        finally:
            pack.close()


class GoodsPictures(unittest.TestCase):
    """The sample goods' pictures: each kind of good has a picture of its own, a soul stone shows its hero's element,
    and every picture drawn for goods is drawn and used."""

    @staticmethod
    def rows(table, *files):
        found = []
        for name in files:
            found += load_yaml(HERE / "tables" / name).get(table) or []
        return found

    def test_goods_of_different_kinds_never_share_a_picture(self):
        goods = self.rows("t_goods_model", "goods/goods.yaml", "goods/equipment.yaml", "goods/arena.yaml",
                          "goods/recharge_goods.yaml")
        seen = {}
        for row in goods:
            # The grades of one gift ("VIP 1 Chest" ... "VIP 10 Chest") are one kind.
            kind = re.sub(r"\d+", "#", row["f_name"])
            with self.subTest(good=row["f_name"]):
                self.assertIn(seen.get(row["f_icon_id"], kind), (kind,), f"looks like {seen.get(row['f_icon_id'])}")
                seen.setdefault(row["f_icon_id"], kind)
        drawn = set(goods_icons.DRAWN)
        self.assertEqual(drawn - set(seen), set(), "drawn pictures no good shows")
        pack = Pack({})
        try:
            goods_icons.build(pack.context)
            for icon_id in drawn:
                picture = pack.context.output / "high" / names.icon_path(icon_id)
                self.assertTrue(picture.is_file(), picture)
        finally:
            pack.close()

    @staticmethod
    def tint(picture):
        """The order of a picture's colour channels, strongest first, over its lit pixels (not its ground)."""
        lit = [p for p in picture.convert("RGBA").getdata() if p[3] > 128 and sum(p[:3]) > 90]
        means = [sum(p[k] for p in lit) / len(lit) for k in range(3)]
        return sorted(range(3), key=lambda k: -means[k])

    def test_the_goods_that_stand_for_a_money_look_like_its_mark(self):
        """A month card's day pays diamonds among its goods, every "You received" names silver as its goods, and the
        medal store shows the medals held as their goods: a pile of gold coins, a stack of blue coins and a necklace
        read as other moneys beside the diamond, the silver coin and the medal of the prices."""
        marks = theme_marks.money_marks()
        goods = {r["f_name"]: r for r in self.rows("t_goods_model", "goods/goods.yaml", "goods/arena.yaml")}
        for name, mark in (("Diamond", "UI_Main_Icon_Coin_1.png"), ("Silver Coin", "UI_Main_Icon_Coin_2.png"),
                           ("Arena Medal", "UI_Main_Icon_Coin_1001.png")):
            with self.subTest(goods=name):
                icon = goods[name]["f_icon_id"]
                self.assertIn(icon, goods_icons.DRAWN)
                self.assertEqual(self.tint(goods_icons.DRAWN[icon]()), self.tint(marks[mark]))

    def test_soul_stones_of_one_element_look_alike_and_other_elements_differ(self):
        element = {row["f_soul_stone_id"]: row["f_attribute"] for row in self.rows("t_character_setup", "heroes/heroes.yaml")}
        pictures = {}
        for row in self.rows("t_goods_model", "goods/soul_stones.yaml"):
            pictures.setdefault(element[row["f_id"]], set()).add(row["f_icon_id"])
        self.assertEqual(len(pictures), 7, "stones of every element, none included")
        for kind, shown in pictures.items():
            self.assertEqual(len(shown), 1, f"element {kind}: {sorted(shown)}")
        self.assertEqual(len({next(iter(shown)) for shown in pictures.values()}), len(pictures))


class CombatNumbers(unittest.TestCase):
    def test_the_pieces_of_a_fight_number_leave_no_gap_between_them(self):
        """A number over a figure is set piece by piece, each as far on as its picture is wide: a picture wider than
        its ink spreads "-27" into "- 2 7"."""
        pictures = theme_marks.combat_numbers()
        pieces = [name for name in pictures if re.fullmatch(r"effect_(bj|jy|zm|duoshan|zq|ls)_(\d|jia|jian)\.png", name)]
        self.assertGreaterEqual(len(pieces), 6 * 10 + 4)
        for name in pieces:
            with self.subTest(piece=name):
                left, _, right, _ = pictures[name].getchannel("A").getbbox()
                self.assertEqual(left, 0)
                self.assertEqual(pictures[name].width, right)


class ThemeSources(unittest.TestCase):
    def test_every_module_the_theme_draws_with_is_among_what_redraws_it(self):
        """An edit to any module that draws the theme's pictures draws its sheets again, not only to some."""
        import re

        source = Path(theme.__file__).read_text()
        modules = set(re.findall(r"^from \.(\w+) import", source, re.M))
        modules |= {name.strip() for line in re.findall(r"^from \. import (.+)$", source, re.M)
                    for name in line.split(",")}
        drawn = {HERE / "builder" / f"{name}.py" for name in modules - {"context", "names", "sources"}}
        self.assertIn(HERE / "builder/theme_icons.py", drawn)
        self.assertLessEqual(drawn, {path.resolve() for path in theme.drawing_sources()})


class ItemMarks(unittest.TestCase):
    def test_a_treasures_exclusive_mark_is_its_own_not_the_badge_that_calls_to_look(self):
        """A treasure made for one hero wears a mark that says so; the red "!" badge says something new waits, which
        on another player's treasure the player can do nothing about."""
        marks = theme_marks.marks()
        self.assertIn("UI_Mark_Exclusive.png", marks)

        def sprites(items):
            for item in items or []:
                if isinstance(item, dict):
                    if "sprite" in item:
                        yield item.get("member", ""), item["sprite"]
                    for value in item.values():
                        if isinstance(value, list):
                            yield from sprites(value)

        for name in ("UIItemClick", "UIItemClickSlider"):
            flags = [picture for member, picture in sprites(load_yaml(HERE / f"layouts/Action/{name}.yaml")["body"])
                     if member.endswith("TreasureFlag")]
            with self.subTest(slot=name):
                self.assertEqual(flags, ["UI_Mark_Exclusive.png"])


class HeadBacks(unittest.TestCase):
    def test_a_head_back_is_a_dim_ground_a_bare_face_stands_out_on(self):
        """Most faces are drawn without a ground of their own: the head back behind them is dim, with the
        quality's colour in it, never a bright fill of that colour."""
        from PIL import ImageStat

        for name, back in theme_icons.head_backs().items():
            with self.subTest(back=name):
                ground = back.convert("RGB").crop((16, 16, 80, 80)).convert("L")
                self.assertLess(ImageStat.Stat(ground).mean[0], 80)


class MedalMarks(unittest.TestCase):
    @staticmethod
    def pictures_beside_medal_counts(node, medal_texts, found, where):
        """The fixed pictures (those the code does not change) in one list with a caption about medals, by the layout
        that holds them."""
        if isinstance(node, dict):
            for value in node.values():
                MedalMarks.pictures_beside_medal_counts(value, medal_texts, found, where)
        elif isinstance(node, list):
            items = [item for item in node if isinstance(item, dict)]
            if any(item.get("label") in medal_texts for item in items):
                found += [(where, item["sprite"]) for item in items if "sprite" in item and "member" not in item]
            for value in node:
                MedalMarks.pictures_beside_medal_counts(value, medal_texts, found, where)
        return found

    def test_a_count_of_medals_wears_the_medals_mark(self):
        """The ladder's weekly medals beside another goods' picture read as that goods, not as the arena's money."""
        texts = load_yaml(HERE / "tables" / "texts" / "arena.yaml")["t_language_flash"]
        medal_texts = {row["f_id"] for row in texts if "medal" in str(row["f_text"]).lower()}
        found = []
        for path in sorted((HERE / "layouts").rglob("*.yaml")):
            self.pictures_beside_medal_counts(load_yaml(path), medal_texts, found, path.stem)
        self.assertGreaterEqual(len(found), 8, found)
        medal = {"UI_Main_Icon_Coin_1001.png", names.icon_path(200449)}
        self.assertEqual([shown for shown in found if shown[1] not in medal], [])


class SoulStoneMarks(unittest.TestCase):
    @staticmethod
    def marks(node, found):
        """The picture of every soul-stone mark below a layout's node, by its member."""
        if isinstance(node, dict):
            if str(node.get("member", "")).endswith("HunShiIcon"):
                found[node["member"]] = node.get("sprite")
            for value in node.values():
                SoulStoneMarks.marks(value, found)
        elif isinstance(node, list):
            for value in node:
                SoulStoneMarks.marks(value, found)
        return found

    def test_every_slot_marks_a_soul_stone_alike_and_never_with_the_claimed_check(self):
        """The lists of gifts mark a claimed row with the check, so a soul stone marked with it reads as taken."""
        found = {}
        for path in sorted((HERE / "layouts").rglob("*.yaml")):
            self.marks(load_yaml(path), found)
        self.assertGreaterEqual(len(found), 4, found)
        self.assertNotIn("UI_Mark_Check.png", found.values(), found)
        self.assertEqual(len(set(found.values())), 1, found)


class StorySpeakers(unittest.TestCase):
    def test_every_speaker_of_a_story_has_a_row_and_the_prologues_faces_agree(self):
        """The story's bubbles show the face of the speaker's row, so a speaker without a row leaves a bubble without
        a face; the first road's prologue shows the speaker's id itself as the face, so there both must agree."""
        tables = HERE / "tables"
        monsters = {row["f_id"]: row for row in load_yaml(tables / "world/monsters.yaml")["t_monster_model"]}
        heroes = {row["f_id"]: row for row in load_yaml(tables / "heroes/heroes.yaml")["t_character_setup"]}
        player, prologue = 10001, 500001  # the player's own hero, whatever it is; the first road
        lines = []
        for name in ("instances", "instance_types", "chapter_story", "story"):
            lines += load_yaml(tables / "world" / f"{name}.yaml").get("t_instance_dialog") or []
        self.assertTrue(lines)
        for line in lines:
            for speaker in (line.get("f_left_id", 0), line.get("f_right_id", 0)):
                if speaker in (0, player):
                    continue
                with self.subTest(line=line["f_id"], speaker=speaker):
                    row = monsters.get(speaker) or heroes.get(speaker)
                    self.assertIsNotNone(row, "no row")
                    if line["f_instance_id"] == prologue:
                        self.assertEqual(row["f_icon_id"], speaker)

    def test_a_speaker_wears_one_face_in_every_story(self):
        """A name in the bubbles is one person: its lines in the town's opening and on the first road show one face,
        the icon of the speaker's row, monsters first as the bubbles look them up."""
        tables = HERE / "tables"
        monsters = {row["f_id"]: row for row in load_yaml(tables / "world/monsters.yaml")["t_monster_model"]}
        heroes = {row["f_id"]: row for row in load_yaml(tables / "heroes/heroes.yaml")["t_character_setup"]}
        faces = {}
        for name in ("instances", "instance_types", "chapter_story", "story"):
            for line in load_yaml(tables / "world" / f"{name}.yaml").get("t_instance_dialog") or []:
                for side in ("left", "right"):
                    speaker, who = line.get(f"f_{side}_id", 0), line.get(f"f_{side}_name", "")
                    row = monsters.get(speaker) or heroes.get(speaker)
                    if speaker == 10001 or not row:  # the player's own hero, whatever it is
                        continue
                    faces.setdefault(who, set()).add(row["f_icon_id"])
        self.assertTrue(faces)
        for who, icons in faces.items():
            with self.subTest(speaker=who):
                self.assertEqual(len(icons), 1, icons)


class RowChecks(unittest.TestCase):
    def test_rows_that_disagree_with_the_pack_are_named(self):
        import sqlite3

        from builder import maps, row_checks

        folder = Path(tempfile.mkdtemp())
        try:
            source = folder / "content"
            (source / "maps").mkdir(parents=True)
            (source / "maps/maps.yaml").write_text("maps:\n  7: {from: x, centre: [0, 0], blocks: [5, 3]}\n")
            pack = folder / "out/high"
            (pack / "xml").mkdir(parents=True)
            grid = [[1 if x < 40 else 0 for _ in range(48)] for x in range(80)]  # the left half blocked
            (pack / "xml/7.xml").write_text(maps.grid_xml(grid))
            (pack / "images/icon1").mkdir(parents=True)
            (pack / "images/icon1/200001-09_0_00_00_00_0_0_1_0.png").write_bytes(b"")
            database = sqlite3.connect(pack / "kx5_gamedata")
            database.executescript("""
                CREATE TABLE t_map(f_map_id, f_width, f_height, f_map_type, f_blocks);
                INSERT INTO t_map VALUES (7, 80, 40, 0, '');
                CREATE TABLE t_scene(f_id, f_map_id, f_birth_x, f_birth_y);
                INSERT INTO t_scene VALUES (70, 7, 10, 5), (71, 7, 50, 5);
                CREATE TABLE t_npc(f_id, f_scene_id, f_x, f_y, f_avatar_id);
                CREATE TABLE t_transport2(f_id, f_scene_id, f_x, f_y, f_target_scene_id, f_target_x, f_target_y);
                CREATE TABLE t_goods(f_id, f_icon_id);
                INSERT INTO t_goods VALUES (1, 200001), (2, 200002), (3, -1);
            """)
            database.commit()
            database.close()
            import io
            from contextlib import redirect_stderr

            printed = io.StringIO()
            with redirect_stderr(printed):
                row_checks.build(Context(source=source, output=folder / "out"))
            lines = printed.getvalue().splitlines()
            self.assertEqual(len(lines), 3, lines)
            self.assertIn("t_map 7: width 80, height 40", lines[0])
            self.assertIn("height 48", lines[0])
            self.assertIn("t_scene 70: the spawn cell (10, 5) of map 7 is not walkable", lines[1])
            self.assertIn("(40, 5)", lines[1])
            self.assertIn("t_goods.f_icon_id: no pack file for 200002 ", lines[2])
        finally:
            shutil.rmtree(folder)


class Binary(unittest.TestCase):
    def test_zigzag_and_strings(self):
        node = layout_binary.Node("Node", "Node")
        node.set("tag", "int", -3)
        node.set("text", "text", "Gold ✦")
        data = layout_binary.encode(node, [])
        tree = decode(data)
        self.assertEqual(tree["props"]["tag"], -3)
        self.assertEqual(tree["props"]["text"], "Gold ✦")


class Effects(unittest.TestCase):
    def test_an_effect_layout_steps_through_its_frames_under_its_animation_id(self):
        from builder import effects, layout_binary

        frames = [f"cleave_{i}.png" for i in range(6)]
        root, timelines = effects.effect_layout("Slash", 180008, "images/effect/cleave_1.plist", frames, (86, 38),
                                                0.4 / 6)
        data = layout_binary.encode(root, timelines, "180008")
        first = decode(data)["children"][0]["props"]["picture"]
        self.assertEqual(first, ("images/effect/cleave_1.plist", "cleave_0.png"))
        (timeline,) = timelines
        self.assertEqual(timeline.name, "180008")
        self.assertAlmostEqual(timeline.duration, 0.4)
        node, prop, keys = timeline.tracks[0]
        self.assertEqual((node, prop), (1, "picture"))
        self.assertEqual([k[3].data[1] for k in keys], frames)
        self.assertTrue(all(k[1] == "instant" for k in keys))
        self.assertEqual(layout_binary.number_nodes(root)[id(root.children[0])], node)


class Sheets(unittest.TestCase):
    def test_a_trimmed_frame_keeps_its_place_in_the_untrimmed_picture(self):
        import plistlib

        from PIL import Image

        from builder import sheets

        picture = Image.new("RGBA", (100, 80), (0, 0, 0, 0))
        picture.paste((255, 0, 0, 255), (60, 10, 90, 30))  # 30 x 20 in the top-right part
        folder = Path(tempfile.mkdtemp())
        try:
            sheets.write_sheet(folder / "s.plist", {"a.png": picture}, scale=2.0)
            document = plistlib.loads((folder / "s.plist").read_bytes())
            frame = document["frames"]["a.png"]
            self.assertEqual(frame["sourceSize"], "{100,80}")
            self.assertTrue(frame["frame"].endswith("{30,20}}"))
            # Centre of the cut-out (75, 20) minus the centre (50, 40), y up.
            self.assertEqual(frame["offset"], "{25,20}")
            self.assertEqual(document["metadata"]["scale"], 2.0)
            self.assertEqual(document["metadata"]["textureFileName"], "s.png")
        finally:
            shutil.rmtree(folder)

    def test_each_frame_is_ringed_by_its_own_edge_and_neighbours_stay_clear(self):
        # A stretched frame samples a pixel past its edge: that pixel must be its own colour, not a neighbour's.
        import plistlib
        import re

        from PIL import Image

        from builder import sheets

        pictures = {"red.png": Image.new("RGBA", (20, 10), (255, 0, 0, 255)),
                    "blue.png": Image.new("RGBA", (20, 10), (0, 0, 255, 255))}
        folder = Path(tempfile.mkdtemp())
        try:
            sheets.write_sheet(folder / "s.plist", pictures)
            frames = plistlib.loads((folder / "s.plist").read_bytes())["frames"]
            texture = Image.open(folder / "s.png").convert("RGBA")
            for name, colour in (("red.png", (255, 0, 0, 255)), ("blue.png", (0, 0, 255, 255))):
                x, y, w, h = map(int, re.findall(r"-?\d+", frames[name]["frame"]))
                ring = [(x + w, y), (x + w, y + h - 1), (x + w // 2, y + h)]
                ring += [(x - 1, y)] if x > 0 else []
                for point in ring:
                    self.assertEqual(texture.getpixel(point), colour, f"{name} at {point}")
        finally:
            shutil.rmtree(folder)


class NoticeBand(unittest.TestCase):
    def test_the_bands_middle_stands_no_taller_than_its_ends(self):
        """A speaker's line and a screen notice sit in a band of a rounded end, a stretched middle and the end
        turned: where the middle meets an end, both are solid over the same rows, and neither has empty rows that
        the sheet's trim would take, so that stretched to one height they stay one height."""
        from builder import theme_frames

        pictures = theme_frames.tip_backs()
        end, middle = pictures["UI_Tips_Back_Left.png"], pictures["UI_Tips_Back_Middle.png"]
        self.assertEqual(end.size, middle.size)
        for name, picture in pictures.items():
            with self.subTest(picture=name):
                box = picture.getbbox()
                self.assertEqual((box[1], box[3]), (0, picture.height), "rows the sheet would trim")
        inner = end.width - 1
        solid = [y for y in range(end.height) if end.getpixel((inner, y))[3] > 200]
        self.assertEqual(solid, [y for y in range(middle.height) if middle.getpixel((0, y))[3] > 200])


class Maps(unittest.TestCase):
    SPEC = {"from": "empyrean_campaign/maps/goblin_camp.txt", "centre": [26, 26], "blocks": [2, 2]}

    def test_a_cell_is_blocked_exactly_where_the_source_tile_under_it_is(self):
        from builder import maps

        for i, j in ((0, 0), (5, 9), (30, 2)):
            x, y = maps.project(i, j)
            self.assertEqual(maps.unproject(x, y), (i, j))
        window = maps.Window("test", self.SPEC)
        picture, depth = window.draw()
        grid = window.walk_grid(depth)
        collision = next(rows for kind, rows in window.layers if kind == "collision")
        self.assertEqual((len(grid), len(grid[0])), (32, 32))
        blocked = walkable = 0
        for gx in range(32):
            for gy in range(32):
                i, j = maps.unproject(gx * 16 + 8 + window.left, gy * 16 + 8 + window.top)
                if collision[j][i]:
                    self.assertEqual(grid[gx][gy] % 10, 1)
                    blocked += 1
                else:
                    walkable += grid[gx][gy] % 10 == 0
        self.assertGreater(blocked, 50)
        self.assertGreater(walkable, 50)
        layer = maps.tile_layer(grid)
        data = layer["layers"][0]["data"]
        self.assertEqual((layer["width"], layer["height"], len(data)), (32, 32, 1024))
        self.assertEqual(data.count(2), blocked)
        self.assertEqual(data[5 * 32 + 3], {1: 2, 0: 1, 10: 3}[grid[3][5]])

    def test_a_block_map_cuts_the_grid_into_its_blocks(self):
        import xml.etree.ElementTree as ElementTree

        from builder import maps

        spec = dict(self.SPEC, block_ids=[[7, 8], [9, 10]])
        folder = Path(tempfile.mkdtemp())
        try:
            context = Context(source=HERE, output=folder)
            maps.build_blocks(context, 1, spec, "")
            window = maps.Window("test", self.SPEC)
            grid = window.walk_grid(window.draw()[1])
            # Block 9 is the bottom-left one: its top-left cell is the whole grid's cell (0, 16).
            root = ElementTree.parse(folder / "xml_ran/9.xml").getroot()
            self.assertEqual((root[0][0].get("grid_h"), root[0][0].get("grid_v")), ("16", "16"))
            cells = {(int(t.get("x")), int(t.get("y"))): int(t.get("s")) + 10 * int(t.get("m")) for t in root[1]}
            self.assertEqual(len(cells), 256)
            for x in range(16):
                for y in range(16):
                    self.assertEqual(cells[x, y], grid[x][16 + y])
            self.assertTrue((folder / "tmap_ran/10.png").exists())
        finally:
            shutil.rmtree(folder)


if __name__ == "__main__":
    unittest.main()
