"""Writes the C++ rows of the static tables from content/tables/schema.yaml, so that a table's columns are written
there alone. Usage: row_headers.py SCHEMA OUTPUT_FOLDER

A table with a `row` mapping gets a struct in game/data/tables/rows_<header>.h of the output folder:
  row: {name: T_SCENE, header: world, about: a scene}
Optional keys of the mapping: `notes` (column -> a comment beside its member), `arrays` (member -> the columns it
holds, in order: one std::array member in their place) and `members` (C++ declarations the loaders fill, after the
columns, with an optional `note` above them). A member is named for its column: f_birth_x is birthX.
"""
import sys
import textwrap
from pathlib import Path

import yaml

HEADERS = {
    "goods": "goods, equipment and treasures",
    "heroes": "heroes, skills and animations",
    "tasks": "tasks, rewards, activities and ranks",
    "world": "scenes, maps, instances and monsters",
}
TYPES = {"int": "int", "int64": "std::int64_t", "text": "std::string", "float": "float"}
INCLUDES = ["array", "cstdint", "string", "string_view", "tuple"]
WIDTH = 120


class SchemaError(Exception):
    pass


def member_name(column):
    words = (column[2:] if column.startswith("f_") else column).split("_")
    return words[0] + "".join(word[:1].upper() + word[1:] for word in words[1:])


def comment(text, indent):
    return [f"{indent}// {line}" for line in textwrap.wrap(text, WIDTH - len(indent) - 3)]


def declaration(type_name, name):
    cpp = TYPES.get(type_name)
    if cpp is None:
        raise SchemaError(f"column '{name}' has the unknown type '{type_name}'")
    return f"{cpp} {name};" if type_name == "text" else f"{cpp} {name} = 0;"


def struct(table, spec):
    row = spec["row"]
    columns = [entry.split()[:2] for entry in spec["columns"]]
    notes = row.get("notes") or {}
    arrays = row.get("arrays") or {}
    in_array = {column: (member, index) for member, held in arrays.items() for index, column in enumerate(held)}
    known = {name for name, _ in columns}
    for column in [*notes, *in_array]:
        if column not in known:
            raise SchemaError(f"'{table}' has no column '{column}'")
    lines = [f'// One row of "{table}": {row["about"]}.', f"struct {row['name']} {{",
             f'    static constexpr std::string_view table = "{table}";', ""]
    fields = []
    for name, type_name in columns:
        if name in in_array:
            member, index = in_array[name]
            held = arrays[member]
            if index == 0:
                types = {dict(columns)[column] for column in held}
                if len(types) != 1:
                    raise SchemaError(f"'{table}': the columns of '{member}' differ in type")
                lines.append(f"    std::array<{TYPES[type_name]}, {len(held)}> {member}{{}};")
            fields.append(f"r.{member}[{index}]")
            continue
        text = "    " + declaration(type_name, member_name(name))
        if name in notes:
            text += f"  // {notes[name]}"
        lines.append(text)
        fields.append(f"r.{member_name(name)}")
    for extra in row.get("members") or []:
        if extra.get("note"):
            lines += comment(extra["note"], "    ")
        lines += [f"    {text};" for text in extra["declarations"]]
    lines += ["", "    static auto fields(auto& r) {"]
    lines += wrapped("        return std::tie(", fields, ");")
    lines += ["    }", "};"]
    return lines


def wrapped(opening, items, closing):
    """The items after the opening, separated by commas and broken before the width, aligned under the first."""
    lines, current = [], opening
    for index, item in enumerate(items):
        piece = item + (closing if index == len(items) - 1 else ",")
        if len(current) + len(piece) + (0 if current.endswith("(") else 1) > WIDTH:
            lines.append(current)
            current = " " * len(opening) + piece
        else:
            current += ("" if current.endswith("(") else " ") + piece
    lines.append(current)
    return lines


def headers(schema):
    """The text of each rows header, by its file name."""
    structs = {header: [] for header in HEADERS}
    for table, spec in schema.items():
        row = spec.get("row") if isinstance(spec, dict) else None
        if row is None:
            continue
        if row.get("header") not in HEADERS:
            raise SchemaError(f"'{table}' names no known header: {row.get('header')}")
        structs[row["header"]].append(struct(table, spec))
    texts = {}
    for header, rows in structs.items():
        lines = [f"// Rows of the static tables of {HEADERS[header]}.", "#pragma once", ""]
        lines += [f"#include <{name}>" for name in INCLUDES]
        for row in rows:
            lines += ["", *row]
        texts[f"rows_{header}.h"] = "\n".join(lines) + "\n"
    return texts


def main(schema_path, output):
    try:
        texts = headers(yaml.safe_load(Path(schema_path).read_text()))
    except (SchemaError, KeyError, TypeError) as error:
        sys.exit(f"{schema_path}: {error}")
    folder = Path(output) / "game" / "data" / "tables"
    folder.mkdir(parents=True, exist_ok=True)
    for name, text in texts.items():
        path = folder / name
        # An unchanged header keeps its time, so that nothing that includes it builds again.
        if not path.exists() or path.read_text() != text:
            path.write_text(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
