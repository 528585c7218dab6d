"""Builds the static game database "high/kx5_gamedata" from tables/schema.yaml and the rows beside it.

Rows live by feature under tables/: a YAML file maps table names to lists of rows (each a mapping of column names),
and a CSV file named after a table holds that table's rows under a header of column names. A column a row leaves out
takes 0, or the empty text. Every value is bound, never pasted into a statement.
"""
import csv
import os
import sqlite3
from pathlib import Path

import yaml

from . import generated_rows, names
from .context import BuildError, digest, mark_built, up_to_date

ORDER = 20
OUTPUT = "kx5_gamedata"
SQL_TYPES = {"int": "INTEGER", "int64": "INTEGER", "text": "TEXT", "float": "REAL"}
DEFAULTS = {"int": 0, "int64": 0, "text": "", "float": 0.0}


class Column:
    def __init__(self, spec, where):
        parts = spec.split()
        if len(parts) not in (2, 4) or parts[1] not in SQL_TYPES or (len(parts) == 4 and parts[2] != "->"):
            raise BuildError(f"{where}: bad column '{spec}'")
        self.name, self.type = parts[0], parts[1]
        self.points_at = parts[3] if len(parts) == 4 else None

    def convert(self, value, where):
        if value is None or value == "":
            return DEFAULTS[self.type]
        try:
            if self.type in ("int", "int64"):
                return int(value)
            if self.type == "float":
                return float(value)
            return str(value)
        except (TypeError, ValueError):
            raise BuildError(f"{where}: column '{self.name}' wants {self.type}, not '{value}'") from None


class Table:
    def __init__(self, name, spec, where):
        if not isinstance(spec, dict) or "columns" not in spec:
            raise BuildError(f"{where}: table '{name}' has no columns")
        self.name = name
        self.columns = [Column(column, f"{where}: {name}") for column in spec["columns"]]
        self.by_name = {column.name: column for column in self.columns}
        if len(self.by_name) != len(self.columns):
            raise BuildError(f"{where}: table '{name}' names a column twice")
        self.key = spec.get("key")
        if self.key is not None and self.key not in self.by_name:
            raise BuildError(f"{where}: table '{name}' is keyed by unknown column '{self.key}'")
        self.rows = []  # (values, file) in the order read
        self.keys = {}

    def add(self, row, where):
        if not isinstance(row, dict):
            raise BuildError(f"{where}: a row of '{self.name}' is not a mapping")
        unknown = [name for name in row if name not in self.by_name]
        if unknown:
            raise BuildError(f"{where}: table '{self.name}' has no column '{unknown[0]}'")
        values = [column.convert(row.get(column.name), where) for column in self.columns]
        if self.key is not None:
            key = values[self.columns.index(self.by_name[self.key])]
            if key in self.keys:
                raise BuildError(f"{where}: '{self.name}' holds {self.key} {key} twice (first in {self.keys[key]})")
            self.keys[key] = where
        self.rows.append((values, where))


def read_schema(path):
    where = path.name
    try:
        spec = yaml.safe_load(path.read_text())
    except yaml.YAMLError as error:
        raise BuildError(f"{where}: {error}") from None
    return {name: Table(name, table, where) for name, table in spec.items()}


def read_rows(tables, folder):
    sources = []
    for path in sorted(folder.rglob("*")):
        if path.name == "schema.yaml" or path.suffix not in (".yaml", ".csv"):
            continue
        sources.append(path)
        where = str(path.relative_to(folder))
        if path.suffix == ".csv":
            table = tables.get(path.stem)
            if table is None:
                raise BuildError(f"{where}: no table named '{path.stem}'")
            with path.open(newline="") as stream:
                for row in csv.DictReader(stream):
                    table.add(row, where)
            continue
        try:
            content = yaml.safe_load(path.read_text()) or {}
        except yaml.YAMLError as error:
            raise BuildError(f"{where}: {error}") from None
        for name, rows in content.items():
            if name == "generate":
                for table, row in generated_rows.generate(rows, where):
                    tables[table].add(row, where)
                continue
            if name not in tables:
                raise BuildError(f"{where}: no table named '{name}'")
            for row in rows or []:
                tables[name].add(row, where)
    return sources


def check_links(tables):
    for table in tables.values():
        for index, column in enumerate(table.columns):
            if column.points_at is None:
                continue
            target = tables.get(column.points_at)
            if target is None or target.key is None:
                where = f"schema.yaml: '{table.name}.{column.name}'"
                raise BuildError(f"{where} points at unknown table '{column.points_at}'")
            for values, where in table.rows:
                value = values[index]
                if value != 0 and value not in target.keys:
                    raise BuildError(
                        f"{where}: '{table.name}.{column.name}' points at {column.points_at} {value}, which is missing")


def check_chains(tables):
    """A column that points at its own table makes chains of rows (the sections of a task line); none may loop."""
    for table in tables.values():
        for index, column in enumerate(table.columns):
            if column.points_at != table.name or table.key is None:
                continue
            key_index = table.columns.index(table.by_name[table.key])
            following = {values[key_index]: (values[index], where) for values, where in table.rows}
            for start, (_, where) in following.items():
                seen, key = set(), start
                while key != 0 and key in following:
                    if key in seen:
                        raise BuildError(f"{where}: '{table.name}.{column.name}' loops back to {table.key} {key}")
                    seen.add(key)
                    key = following[key][0]


def write_database(tables, target):
    temporary = target.with_name(target.name + ".part")
    temporary.unlink(missing_ok=True)
    database = sqlite3.connect(temporary)
    try:
        for table in tables.values():
            columns = ", ".join(f'"{column.name}" {SQL_TYPES[column.type]}' for column in table.columns)
            database.execute(f'CREATE TABLE "{table.name}" ({columns})')
            marks = ", ".join("?" for _ in table.columns)
            database.executemany(f'INSERT INTO "{table.name}" VALUES ({marks})', [row for row, _ in table.rows])
            if table.key is not None:
                database.execute(f'CREATE INDEX "{table.name}_key" ON "{table.name}" ("{table.key}")')
        database.commit()
    finally:
        database.close()
    os.replace(temporary, target)


def build_tables(source_folder, target):
    """Reads, checks and writes; also the entry point of the builder's own tests."""
    folder = Path(source_folder)
    tables = read_schema(folder / "schema.yaml")
    read_rows(tables, folder)
    check_links(tables)
    check_chains(tables)
    write_database(tables, Path(target))
    return tables


def build(context):
    context = context.inside(names.PACK)
    folder = context.source / "tables"
    sources = sorted(folder.rglob("*.yaml")) + sorted(folder.rglob("*.csv"))
    key = digest(sources, Path(__file__), Path(generated_rows.__file__))
    if up_to_date(context, OUTPUT, key):
        return
    build_tables(folder, context.out(OUTPUT))
    mark_built(context, OUTPUT, key)
