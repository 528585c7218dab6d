"""Checks of the rows written from the schema: members in column order, arrays in place, and bad rows refused.
Run: python3 -m unittest discover -s content/tests"""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "tools"))

import row_headers  # noqa: E402

SCHEMA = {
    "t_mount": {
        "row": {
            "name": "T_MOUNT", "header": "goods", "about": "a mount",
            "notes": {"f_kind": "1 horse, 2 wolf"},
            "arrays": {"parts": ["f_part_a", "f_part_b"]},
            "members": [{"note": "Filled by the loader.", "declarations": ["int owner = 0"]}],
        },
        "key": "f_id",
        "columns": ["f_id int", "f_kind int", "f_part_a int -> t_goods_model", "f_part_b int", "f_birth_x float",
                    "f_title_i18n text", "f_exp int64"],
    },
    "t_unread": {"columns": ["f_id int"]},
}


class RowHeaders(unittest.TestCase):
    def test_a_row_lists_its_columns_in_order_with_its_arrays_notes_and_members(self):
        texts = row_headers.headers(SCHEMA)
        self.assertEqual(sorted(texts), ["rows_goods.h", "rows_heroes.h", "rows_tasks.h", "rows_world.h"])
        goods = texts["rows_goods.h"]
        self.assertIn('// One row of "t_mount": a mount.\nstruct T_MOUNT {\n'
                      '    static constexpr std::string_view table = "t_mount";\n\n'
                      '    int id = 0;\n    int kind = 0;  // 1 horse, 2 wolf\n    std::array<int, 2> parts{};\n'
                      '    float birthX = 0;\n    std::string titleI18n;\n    std::int64_t exp = 0;\n'
                      '    // Filled by the loader.\n    int owner = 0;\n', goods)
        self.assertIn("return std::tie(r.id, r.kind, r.parts[0], r.parts[1], r.birthX, r.titleI18n, r.exp);", goods)
        self.assertNotIn("t_unread", "".join(texts.values()))
        self.assertNotIn("struct", texts["rows_world.h"])

    def test_a_long_field_list_breaks_within_the_width(self):
        schema = {"t_wide": {"row": {"name": "T_WIDE", "header": "world", "about": "wide"},
                             "columns": [f"f_column_number_{n} int" for n in range(20)]}}
        lines = row_headers.headers(schema)["rows_world.h"].splitlines()
        self.assertTrue(all(len(line) <= row_headers.WIDTH for line in lines))
        self.assertEqual(sum(line.count("r.column") for line in lines), 20)

    def test_rows_that_name_what_is_not_there_are_refused(self):
        def table(**row):
            return {"t_bad": {"row": {"name": "T_BAD", "header": "goods", "about": "bad", **row},
                              "columns": ["f_id int", "f_name text"]}}
        cases = [
            table(notes={"f_missing": "no such column"}),
            table(arrays={"both": ["f_id", "f_name"]}),
            table(header="elsewhere"),
            {"t_bad": {"row": {"name": "T_BAD", "header": "goods", "about": "bad"}, "columns": ["f_id uint"]}},
        ]
        for schema in cases:
            with self.subTest(schema=schema), self.assertRaises(row_headers.SchemaError):
                row_headers.headers(schema)


if __name__ == "__main__":
    unittest.main()
