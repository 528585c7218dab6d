"""Where the borrowed art lies at build time, and readers for its animation and tile-set definitions."""
import functools
import subprocess
from pathlib import Path

from .context import BuildError

# Folders where Debian's flare-game package may put its data; the first with the two mods wins.
CANDIDATES = ["/usr/share/games/flare", "/usr/share/games/flare-game", "/usr/local/share/games/flare"]


@functools.lru_cache(maxsize=None)
def art_root():
    """The folder that holds fantasycore/ and empyrean_campaign/; the mapping file names paths below it."""
    for candidate in CANDIDATES:
        mods = Path(candidate) / "mods"
        if (mods / "fantasycore").is_dir():
            return mods
    try:
        listed = subprocess.run(["dpkg", "-L", "flare-game"], capture_output=True, text=True, check=False).stdout
    except OSError:
        listed = ""
    for line in listed.splitlines():
        if line.endswith("/mods/fantasycore"):
            return Path(line).parent
    raise BuildError("the art of Debian's flare-game package is missing: install it (apt-get install flare-game)")


def art(relative, mapping="art/mapping.yaml"):
    path = art_root() / relative
    if not path.is_file():
        raise BuildError(f"{mapping}: no such source file: {relative}")
    return path


def read_sections(path):
    """An ini-like file of key=value lines under [section] headers, as a list of (section, key, value)."""
    section = ""
    rows = []
    for raw in Path(path).read_text(encoding="utf-8", errors="replace").splitlines():
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
            continue
        key, _, value = line.partition("=")
        rows.append((section, key.strip(), value.strip()))
    return rows


@functools.lru_cache(maxsize=None)
def animation(relative):
    """An animation definition: the sheet picture and, per animation, frames[(index, direction)] =
    (x, y, w, h, anchor_x, anchor_y), the anchor being the feet point inside the cut-out."""
    path = art(relative)
    image = None
    animations = {}
    for section, key, value in read_sections(path):
        if key == "image":
            image = value.split(",")[0]
        elif key == "frame" and section:
            parts = [int(p) for p in value.split(",")[:8]]
            animations.setdefault(section, {})[(parts[0], parts[1])] = tuple(parts[2:8])
        elif key == "frames" and section:
            animations.setdefault(section, {})
    if image is None:
        raise BuildError(f"{relative}: the animation names no image")
    mod = Path(relative).parts[0]
    picture = art(f"{mod}/{image}")
    _strips(rows_of(path), picture, animations)
    return picture, animations


def rows_of(path):
    return read_sections(path)


def _strips(rows, picture, animations):
    """The older form: one render size for all frames, each animation a run of columns from `position`, one row a
    facing."""
    size = offset = None
    position = {}
    count = {}
    for section, key, value in rows:
        if key == "render_size":
            size = [int(p) for p in value.split(",")]
        elif key == "render_offset":
            offset = [int(p) for p in value.split(",")]
        elif key == "position" and section:
            position[section] = int(value)
        elif key == "frames" and section:
            count[section] = int(value)
    if size is None or offset is None:
        return
    from PIL import Image

    rows_in_picture = max(1, Image.open(picture).height // size[1])
    for section, first in position.items():
        if animations.get(section):
            continue
        animations[section] = {
            (i, d): ((first + i) * size[0], d * size[1], size[0], size[1], offset[0], offset[1])
            for i in range(count.get(section, 1))
            for d in range(rows_in_picture)
        }


@functools.lru_cache(maxsize=None)
def tileset(relative):
    """A tile set: its picture and tiles[id] = (x, y, w, h, anchor_x, anchor_y)."""
    path = art(relative)
    image = None
    tiles = {}
    for _, key, value in read_sections(path):
        if key == "img":
            image = value
        elif key == "tile":
            parts = [int(p) for p in value.split(",")[:7]]
            tiles[parts[0]] = tuple(parts[1:7])
    mod = Path(relative).parts[0]
    candidate = art_root() / mod / image
    if not candidate.is_file():
        candidate = art(f"fantasycore/{image}")
    return candidate, tiles
