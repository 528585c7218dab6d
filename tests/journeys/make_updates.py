#!/usr/bin/env python3
"""Builds the update packages that the update journeys offer: make_updates.py OUT CONTENT KEY_FOLDER.

picture.zip   the login's moor at dusk, a chime that lands as a plain file of the save folder, and a stand-in native
              library signed by the build's stand-in key
hostile.zip   the same picture beside an entry that climbs out with ".." and one with an absolute name
unsigned.zip  the same picture beside a library whose signature is not the key's
library.zip   a new native library alone, signed by the stand-in key
emptydb.zip   the same picture beside a game database that is a valid SQLite file without a table
webres.db     a web resource package: a package of the engine's format with one picture

Entries are stored, not deflated, so that a transfer cut after a fixed count of bytes stops well inside the file.
"""
import io
import sqlite3
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

from PIL import Image, ImageEnhance

PICTURE = "20130603/ResourcesNew/bg_dynamic2.jpg"
LIBRARY = "high/libgame.so"
CHIME = "high/radio/update_chime.mp3"


def dusk(content):
    """The packaged moor, darker and bluer: a change that a screenshot shows at a glance."""
    with Image.open(content / "high" / PICTURE) as source:
        picture = ImageEnhance.Brightness(source.convert("RGB")).enhance(0.8)
    blue = Image.new("RGB", picture.size, (30, 70, 200))
    out = io.BytesIO()
    Image.blend(picture, blue, 0.5).save(out, "JPEG", quality=95)
    return out.getvalue()


def sign(data, key):
    with tempfile.TemporaryDirectory() as folder:
        message = Path(folder) / "message"
        signature = Path(folder) / "signature"
        message.write_bytes(data)
        subprocess.run(["openssl", "pkeyutl", "-sign", "-rawin", "-inkey", str(key), "-in", str(message),
                        "-out", str(signature)], check=True)
        return signature.read_bytes()


def write(path, entries):
    with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as archive:
        for name, data in entries:
            archive.writestr(zipfile.ZipInfo(name, (2026, 1, 1, 0, 0, 0)), data)


def package(path, entries):
    """A package as the engine reads it: an SQLite file of named blobs with the engine's marks."""
    path.unlink(missing_ok=True)
    with sqlite3.connect(path) as db:
        db.execute(f"PRAGMA application_id = {0x42524D50}")
        db.execute("PRAGMA user_version = 1")
        db.execute("CREATE TABLE entries (name TEXT PRIMARY KEY NOT NULL, bytes BLOB NOT NULL)")
        db.executemany("INSERT INTO entries VALUES (?, ?)", entries)
    db.close()


def main():
    out, content, keys = (Path(argument) for argument in sys.argv[1:4])
    out.mkdir(parents=True, exist_ok=True)
    picture = ("high/" + PICTURE, dusk(content))
    library = b"\x7fELF stand-in library of the picture update\n" * 64
    key = keys / "private.pem"
    # A build given a key of its own has no private half here: its picture update then carries no library.
    signed = [(LIBRARY, library), (LIBRARY + ".sig", sign(library, key))] if key.exists() else []
    chime = b"ID3 a chime that the update brings\n" * 32
    (out / "update_chime.mp3").write_bytes(chime)
    write(out / "picture.zip", [picture, (CHIME, chime)] + signed)
    write(out / "hostile.zip", [picture, ("high/../../escaped.txt", b"out of the save folder\n"),
                                ("/tmp/brenmoor-escaped.txt", b"anywhere at all\n")])
    if key.exists():
        write(out / "library.zip", signed)
    package(out / "webres.db", [("images/web/welcome.jpg", picture[1])])
    forged = bytearray(sign(library, key) if key.exists() else bytes(64))
    forged[0] ^= 0xFF
    write(out / "unsigned.zip", [picture, (LIBRARY, library), (LIBRARY + ".sig", bytes(forged))])
    with tempfile.TemporaryDirectory() as folder:
        empty = Path(folder) / "kx5_gamedata"
        sqlite3.connect(empty).execute("PRAGMA user_version = 1").connection.close()
        write(out / "emptydb.zip", [picture, ("high/kx5_gamedata", empty.read_bytes())])


if __name__ == "__main__":
    main()
