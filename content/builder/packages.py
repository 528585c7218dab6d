"""The resource packages package.db and logo.db, in the engine's package format (an SQLite file with application_id
0x42524d50, user_version 1 and one table entries(name, bytes)), holding copies of pack files under their pack names.
Only changed files are rewritten."""
import json
import sqlite3

from . import names
from .context import BuildError

ORDER = 90
APPLICATION_ID = 0x42524D50
# Package -> the pack folders and files it holds.
PACKAGES = {
    "package.db": ["20130603"],
    "logo.db": ["20130603/ResourcesNew/ui_tongyong_logo_3.png", "images/background/arrival.jpg"],
}
SKIPPED_SUFFIXES = (".summary", ".key")


def members(context, entries):
    found = {}
    for entry in entries:
        path = context.output / entry
        if path.is_file():
            found[entry] = path
        elif path.is_dir():
            for file in sorted(path.rglob("*")):
                if file.is_file() and not file.name.endswith(SKIPPED_SUFFIXES):
                    found[str(file.relative_to(context.output))] = file
        else:
            raise BuildError(f"builder/packages.py: {entry} is not in the pack")
    return found


def build(context):
    context = context.inside(names.PACK)
    for package, entries in PACKAGES.items():
        files = members(context, entries)
        state_path = context.stamps / f"{package}.json"
        target = context.output / package
        state = json.loads(state_path.read_text()) if state_path.exists() and target.exists() else {}
        wanted = {name: f"{path.stat().st_size}:{path.stat().st_mtime_ns}" for name, path in files.items()}
        if state == wanted:
            continue
        if not state and target.exists():
            target.unlink()
        database = sqlite3.connect(target)
        try:
            with database:
                database.execute(f"PRAGMA application_id = {APPLICATION_ID}")
                database.execute("PRAGMA user_version = 1")
                database.execute(
                    "CREATE TABLE IF NOT EXISTS entries(name TEXT PRIMARY KEY NOT NULL, bytes BLOB NOT NULL)")
                for name in set(state) - set(wanted):
                    database.execute("DELETE FROM entries WHERE name = ?", (name,))
                for name, stamp in wanted.items():
                    if state.get(name) != stamp:
                        database.execute("INSERT OR REPLACE INTO entries(name, bytes) VALUES (?, ?)",
                                         (name, files[name].read_bytes()))
        finally:
            database.close()
        state_path.parent.mkdir(parents=True, exist_ok=True)
        state_path.write_text(json.dumps(wanted))
