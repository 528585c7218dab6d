"""Copies and converts the borrowed art named in art/mapping.yaml: font, portraits, icons, town folk, spell effects,
backgrounds, music and sounds. Figures have a step of their own."""
import shutil
from pathlib import Path

from PIL import Image, ImageChops, ImageStat

from . import names, sheets, sources
from .context import BuildError, digest, load_yaml, mark_built, up_to_date

ORDER = 10
MAPPING = "art/mapping.yaml"
HERE = Path(__file__)


def load_mapping(context):
    return load_yaml(context.source / MAPPING, MAPPING)


class Claims:
    """Every output name is claimed once; a second claim is a duplicate id in the mapping."""

    def __init__(self):
        self.owners = {}

    def claim(self, name, what):
        if name in self.owners:
            raise BuildError(f"{MAPPING}: duplicate id: {what} makes {name}, which {self.owners[name]} already makes")
        self.owners[name] = what


def _convert(context, target, source, convert, extra=()):
    key = digest(source, extra, HERE)
    if up_to_date(context, target, key):
        return
    convert(context.out(target))
    mark_built(context, target, key)


def _copy(context, target, source):
    _convert(context, target, source, lambda out: shutil.copyfile(source, out))


def _square(image, size):
    return image.convert("RGBA").resize((size, size), Image.LANCZOS)


def _cells(text):
    first, _, last = str(text).partition("-")
    return range(int(first), int(last or first) + 1)


def build(context):
    context = context.inside(names.PACK)
    mapping = load_mapping(context)
    claims = Claims()

    font = mapping["font"]
    _copy(context, font["to"], Path(font["from"]) if Path(font["from"]).is_file() else _missing(font["from"]))

    portraits = mapping["portraits"]
    for offset, relative in enumerate(portraits["from"]):
        icon_id = portraits["first"] + offset
        source = sources.art(relative)
        claims.claim(names.icon_path(icon_id), relative)
        _convert(context, names.icon_path(icon_id), source, lambda out, s=source: _square(Image.open(s), 128).save(out))
        _convert(context, f"images/portrait/{icon_id}.png", source, lambda out, s=source: shutil.copyfile(s, out))

    blank_cell = None
    next_id = None
    for group in mapping["icons"]:
        source = sources.art(group["from"])
        cells = list(_cells(group["cells"]))
        sheet = Image.open(source).convert("RGBA")
        if blank_cell is None and sheet.height >= 6 * 32:
            blank_cell = sheet.crop((0, 5 * 32, 32, 6 * 32))
        pieces = []
        columns = sheet.width // 32
        for index in cells:
            x, y = (index % columns) * 32, (index // columns) * 32
            if y + 32 > sheet.height:
                break
            cell = sheet.crop((x, y, x + 32, y + 32))
            if cell.getchannel("A").getextrema()[1] < 16:
                continue
            if blank_cell is not None and ImageStat.Stat(ImageChops.difference(cell, blank_cell)).mean[0] < 6:
                continue
            pieces.append((index, cell))
        first = next_id if group["first"] == "next" else group["first"]
        size = group.get("size", 64)
        hue = group.get("hue", 0)
        for offset, (index, cell) in enumerate(pieces):
            icon_id = first + offset
            claims.claim(names.icon_path(icon_id), f"{group['from']} cell {index}")
            _convert(context, names.icon_path(icon_id), source,
                     lambda out, c=cell, n=size, h=hue: _shift_hue(c, h).resize((n, n), Image.LANCZOS).save(out),
                     (index, size, hue))
        next_id = first + len(pieces)

    _npcs(context, mapping["npcs"])
    for name, relative in mapping["effects"].items():
        _effect(context, name, relative)

    for target, relative in mapping["backgrounds"].items():
        source = sources.art(relative)
        claims.claim(target, relative)
        _convert(context, target, source, lambda out, s=source: Image.open(s).convert("RGB").save(out, quality=90))

    for panorama in mapping.get("panoramas", []):
        _panorama(context, claims, panorama)

    for track, relative in mapping["music"].items():
        claims.claim(names.music_path(track), relative)
        _copy(context, names.music_path(track), sources.art(relative))

    named = mapping["sounds"]["named"]
    used = set()
    for sound_id, relative in named.items():
        claims.claim(names.sound_path(sound_id), relative)
        _copy(context, names.sound_path(sound_id), sources.art(relative))
        used.add(relative)
    rest = mapping["sounds"]["rest"]
    found = []
    for folder in rest["from"]:
        root = sources.art_root()
        found += sorted(str(p.relative_to(root)) for p in (root / folder).rglob("*.ogg"))
    for offset, relative in enumerate(r for r in found if r not in used):
        sound_id = rest["first"] + offset
        claims.claim(names.sound_path(sound_id), relative)
        _copy(context, names.sound_path(sound_id), sources.art(relative))


def stitch(pictures, width, height, scale_height=None):
    """The pictures scaled to `scale_height` (by default `height`), cut to `height` about their middle, and laid left
    to right so that they fill `width` exactly, each overlap with the next cross-faded from one to the other. Too
    narrow a row (no overlap) is an error."""
    tall = scale_height or height
    scaled = []
    for picture in pictures:
        grown = picture.convert("RGB").resize((round(picture.width * tall / picture.height), tall), Image.LANCZOS)
        top = (tall - height) // 2
        scaled.append(grown.crop((0, top, grown.width, top + height)))
    total = sum(p.width for p in scaled)
    if len(scaled) < 2 or total <= width:
        raise BuildError(f"{MAPPING}: panorama of {len(scaled)} pictures, {total} wide, cannot fill {width}")
    overlap = (total - width) / (len(scaled) - 1)
    whole = Image.new("RGB", (width, height))
    x = 0.0
    for index, picture in enumerate(scaled):
        left = round(x)
        if index == 0:
            whole.paste(picture, (left, 0))
        else:
            fade = max(1, round(overlap))
            ramp = Image.linear_gradient("L").rotate(90, expand=True).resize((fade, height))
            mask = Image.new("L", picture.size, 255)
            mask.paste(ramp, (0, 0))
            whole.paste(picture, (left, 0), mask)
        x += picture.width - overlap
    return whole


def _panorama(context, claims, panorama):
    sources_ = [sources.art(relative) for relative in panorama["from"]]
    width, height = panorama["size"]
    tile = panorama["tile"]
    r, g, b, amount = panorama.get("haze", [0, 0, 0, 0])
    targets = [f"{panorama['to']}_{n + 1}.jpg" for n in range((width + tile - 1) // tile)]
    for target in targets:
        claims.claim(target, panorama["to"])
    key = digest(sources_[0], (tuple(sources_), width, height, panorama.get("scale_height", 0), tile, r, g, b, amount),
                 HERE)
    if all(up_to_date(context, target, key) for target in targets):
        return
    whole = stitch([Image.open(s) for s in sources_], width, height, panorama.get("scale_height"))
    if amount:
        whole = Image.blend(whole, Image.new("RGB", whole.size, (r, g, b)), amount)
    for n, target in enumerate(targets):
        whole.crop((n * tile, 0, min(width, (n + 1) * tile), height)).save(context.out(target), quality=90)
        mark_built(context, target, key)


def _shift_hue(image, degrees):
    """The picture with its colours turned round the colour wheel, keeping lightness and alpha."""
    if not degrees:
        return image
    alpha = image.getchannel("A")
    h, s, v = image.convert("RGB").convert("HSV").split()
    h = h.point(lambda value: (value + round(degrees * 255 / 360)) % 256)
    shifted = Image.merge("HSV", (h, s, v)).convert("RGBA")
    shifted.putalpha(alpha)
    return shifted


def _missing(path):
    raise BuildError(f"{MAPPING}: no such font: {path} (install fonts-dejavu-core)")


def _fit(image, size):
    """The picture scaled to fit a transparent square, centred."""
    image = image.convert("RGBA")
    image = image.crop(image.getbbox() or (0, 0, 1, 1))
    factor = min((size - 8) / image.width, (size - 8) / image.height, 2.0)
    image = image.resize((max(1, round(image.width * factor)), max(1, round(image.height * factor))), Image.LANCZOS)
    square = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    square.alpha_composite(image, ((size - image.width) // 2, (size - image.height) // 2))
    return square


def first_pose(relative, section_order=("stance", "power", "run")):
    """The frames of an animation's first section that exists, in the first facing it has, as centred pictures."""
    picture, animations = sources.animation(relative)
    section = next((s for s in section_order if animations.get(s)), None)
    if section is None:
        raise BuildError(f"{MAPPING}: {relative} has none of the animations {', '.join(section_order)}")
    frames = animations[section]
    direction = min(d for _, d in frames)
    keys = sorted(i for i, d in frames if d == direction)
    source = Image.open(picture).convert("RGBA")
    cuts = [frames[(i, direction)] for i in keys]
    half_w = max(max(ax, w - ax) for _, _, w, _, ax, _ in cuts)
    half_h = max(max(ay, h - ay) for _, _, _, h, _, ay in cuts)
    result = []
    for x, y, w, h, ax, ay in cuts:
        canvas = Image.new("RGBA", (2 * half_w, 2 * half_h), (0, 0, 0, 0))
        canvas.alpha_composite(source.crop((x, y, x + w, y + h)), (half_w - ax, half_h - ay))
        result.append(canvas)
    return result


def _npcs(context, npcs):
    target = "images/npc/npc_1.plist"
    inputs = [sources.animation(relative)[0] for relative in npcs.values()]
    key = digest(npcs, inputs, HERE)
    if up_to_date(context, target, key):
        return
    pictures = {f"npc_{npc_id}.png": first_pose(relative)[0] for npc_id, relative in npcs.items()}
    sheets.write_sheet(context.out(target), pictures)
    mark_built(context, target, key)


def _effect(context, name, relative):
    target = f"images/effect/{name}_1.plist"
    key = digest(relative, sources.animation(relative)[0], HERE)
    if up_to_date(context, target, key):
        return
    frames = first_pose(relative, ("power", "stance"))
    sheets.write_sheet(context.out(target), {f"{name}_{i}.png": frame for i, frame in enumerate(frames)})
    mark_built(context, target, key)
