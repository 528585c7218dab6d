"""Sprite sheets: packs pictures into one texture and writes the property list that names its frames.

A sheet's numbers are texture pixels. Its metadata `scale` is the pixel density: a frame of sourceSize {100,100}
in a sheet of scale 2 is 50 x 50 points on screen. `offset` is the centre of the trimmed cut-out minus the centre
of the untrimmed picture, with y pointing up.
"""
import functools
import plistlib
from pathlib import Path

from PIL import Image

PADDING = 2  # each picture's edge is repeated one pixel into it, so stretched pictures take no seam from a neighbour


def trim(image):
    """The picture cut to its opaque pixels, and the cut-out's box inside the original."""
    box = image.getbbox() if image.mode == "RGBA" else (0, 0, *image.size)
    if box is None:
        box = (0, 0, 1, 1)
    return image.crop(box), box


def _pack(sizes):
    """Shelf packing; returns the texture size and the top-left corner of each picture."""
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    widest = max((w for w, _ in sizes), default=1) + PADDING
    width = 64
    while width < widest or width * width < area:
        width *= 2
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], i))
    places = [None] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if x + w + PADDING > width:
            x, y, shelf = 0, y + shelf, 0
        places[i] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h + PADDING)
    height = 1
    while height < y + shelf:
        height *= 2
    return (width, height), places


def _extrude(texture, piece, x, y):
    """Repeats the piece's outer rows and columns one pixel outwards, where the texture has room."""
    w, h = piece.size
    if x > 0:
        texture.paste(piece.crop((0, 0, 1, h)), (x - 1, y))
    if x + w < texture.width:
        texture.paste(piece.crop((w - 1, 0, w, h)), (x + w, y))
    if y > 0:
        texture.paste(piece.crop((0, 0, w, 1)), (x, y - 1))
    if y + h < texture.height:
        texture.paste(piece.crop((0, h - 1, w, h)), (x, y + h))


def write_sheet(plist_path, pictures, scale=1.0):
    """pictures: {frame name: RGBA image}. Writes NAME.png beside NAME.plist, trimming transparent edges."""
    plist_path = Path(plist_path)
    names = list(pictures)
    cut = [trim(pictures[name].convert("RGBA")) for name in names]
    (width, height), places = _pack([c.size for c, _ in cut])
    texture = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    frames = {}
    for name, (piece, box), (x, y) in zip(names, cut, places):
        texture.paste(piece, (x, y))
        _extrude(texture, piece, x, y)
        source_w, source_h = pictures[name].size
        w, h = piece.size
        offset_x = (box[0] + w / 2) - source_w / 2
        offset_y = source_h / 2 - (box[1] + h / 2)
        frames[name] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": f"{{{_num(offset_x)},{_num(offset_y)}}}",
            "rotated": False,
            "sourceSize": f"{{{source_w},{source_h}}}",
        }
    texture_name = plist_path.with_suffix(".png").name
    document = {
        "frames": frames,
        "metadata": {
            "format": 2,
            "textureFileName": texture_name,
            "size": f"{{{width},{height}}}",
            "scale": float(scale),
        },
    }
    plist_path.parent.mkdir(parents=True, exist_ok=True)
    texture.save(plist_path.with_suffix(".png"), optimize=False, compress_level=6)
    plist_path.write_bytes(plistlib.dumps(document, sort_keys=False))


def _num(value):
    return str(int(value)) if float(value).is_integer() else f"{value:g}"


@functools.lru_cache(maxsize=None)
def _frames_of(path, mtime):
    with open(path, "rb") as file:
        document = plistlib.load(file)
    return frozenset(document.get("frames", {})), document.get("metadata", {}).get("scale", 1.0)


def frames_of(path):
    """The frame names of a written sheet."""
    path = Path(path)
    return _frames_of(str(path), path.stat().st_mtime)[0]


def frame_size(path, name):
    """The size in points of one frame of a written sheet."""
    with open(path, "rb") as file:
        document = plistlib.load(file)
    source = document["frames"][name]["sourceSize"].strip("{}").split(",")
    scale = document["metadata"].get("scale", 1.0)
    return float(source[0]) / scale, float(source[1]) / scale
