"""Effect layouts: for each entry of effect_layouts in art/mapping.yaml, Effect/<name>.ccbi holds a sprite that
steps through the frames of an effect sheet once (or turns a chat face's two frames a few times) and fades, under a
timeline named by the effect's animation id."""
from pathlib import Path

from . import layout_binary, names, sheets, sources
from .art import MAPPING, Claims, load_mapping
from .context import BuildError, digest, mark_built, up_to_date
from .layout_binary import Node, Timeline, Value

ORDER = 31
HERE = Path(__file__)
FOLDER = "Effect"
FACES = "20130603/ResourcesNew/Emoticons_1.plist"
FACE_TURNS = 4
FACE_STEP = 0.25  # seconds a face's frame shows
SPARK = "images/effect/particle_spark.png"  # drawn by theme.files()

# Particle effects the world hands out by kind: each an effect sheet stepping once and an emitter at `at` of a root of
# `size`, under an autoplay timeline of the layout's name. Speeds are points a second, angles degrees.
PARTICLE_LAYOUTS = {
    # The marker where the player taps the map: its centre at (256, 256), so the map places the root 256 points
    # down and to the left of the tapped point.
    "shubiaodianji": {
        "folder": "20130323/effpic", "size": (512.0, 512.0), "at": (256.0, 256.0), "effect": "spark_blue",
        "emitter": {"maxParticles": 40, "emissionRate": 90.0, "duration": 0.35, "life": 0.7, "lifeVariance": 0.2,
                    "angle": 90.0, "angleVariance": 180.0, "speed": 55.0, "speedVariance": 20.0,
                    "gravity": (0.0, 40.0), "positionVariance": (14.0, 6.0), "startSize": 16.0, "endSize": 4.0,
                    "startColor": (150, 220, 255, 255), "endColor": (60, 140, 255, 0)},
    },
}
EMITTER_TYPES = {int: "int", float: "float", tuple: "point"}


def emitter_node(settings, at):
    emitter = Node("ParticleSystem", "ParticleSystem")
    emitter.set("texture", "text", SPARK)
    emitter.set("additive", "bool", True)
    for key, value in settings.items():
        kind = "color" if key.endswith("Color") else EMITTER_TYPES[type(value)]
        emitter.set(key, kind, value)
    emitter.set("position", "point", at)
    return emitter


def particle_layout(context, name, entry, effects):
    """The root, the effect sheet stepping once, and the emitter on top."""
    sheet = f"images/effect/{entry['effect']}_1.plist"
    drawn = sheets.frames_of(context.output / sheet)
    frame_names = sorted(drawn, key=lambda f: int(f.rsplit("_", 1)[1][:-4]))
    root, timelines = effect_layout(name, name, sheet, frame_names, sheets.frame_size(context.output / sheet,
                                    frame_names[0]), frame_time(effects[entry["effect"]]))
    root.children[0].set("position", "point", entry["at"])
    # Nobody binds the sheet of a particle effect by name: the world only places and restarts the whole.
    root.children[0].member = ""
    root.set("contentSize", "size", entry["size"])
    root.children.append(emitter_node(entry["emitter"], entry["at"]))
    return root, timelines


def frame_time(relative):
    """Seconds a frame shows: the animation's duration over its frame count."""
    duration = frames = None
    for section, key, value in sources.read_sections(sources.art(relative)):
        if section in ("power", "stance"):
            if key == "duration" and duration is None:
                duration = float(value[:-2]) / 1000 if value.endswith("ms") else float(value.rstrip("s"))
            elif key == "frames" and frames is None:
                frames = int(value)
    return (duration or 0.4) / (frames or 4)


def effect_layout(name, animation_id, sheet, frame_names, size, step):
    """The root (a layer of no size, so the effect centres on where it is put) and the effect's timeline."""
    root = Node(name, "Layer")
    root.set("contentSize", "size", (0.0, 0.0))
    root.set("anchorPoint", "point", (0.0, 0.0))
    root.set("position", "point", (0.0, 0.0))
    sprite = Node("Sprite", "Sprite", member=f"{name}Sprite")
    sprite.set("picture", "picture", (sheet, frame_names[0]))
    sprite.set("contentSize", "size", size)
    sprite.set("anchorPoint", "point", (0.5, 0.5))
    sprite.set("position", "point", (0.0, 0.0))
    root.children.append(sprite)
    duration = step * len(frame_names)
    timeline = Timeline(str(animation_id), duration)
    frames = [(i * step, "instant", 0.0, Value("picture", (sheet, frame))) for i, frame in enumerate(frame_names)]
    fade = [(0.0, "linear", 0.0, Value("int", 255)), (max(0.0, duration - step), "in", 2.0, Value("int", 255)),
            (duration, "linear", 0.0, Value("int", 0))]
    sprite_id = 1  # depth-first: the root is 0, its sprite 1
    timeline.tracks = [(sprite_id, "picture", frames), (sprite_id, "opacity", fade)]
    return root, [timeline]


def build(context):
    mapping = load_mapping(context)
    context = context.inside(names.PACK)
    effects = mapping["effects"]
    claims = Claims()
    seen_ids = {}
    for name, entry in (mapping.get("effect_layouts") or {}).items():
        effect = entry.get("effect")
        if "face" not in entry and effect not in effects:
            raise BuildError(f"{MAPPING}: effect layout {name}: unknown effect: {effect}")
        if entry["id"] in seen_ids:
            raise BuildError(f"{MAPPING}: duplicate id: animation {entry['id']} of {name} and {seen_ids[entry['id']]}")
        seen_ids[entry["id"]] = name
        target = names.layout_path(FOLDER, name)
        claims.claim(target, f"effect layout {name}")
        if (context.source / "layouts" / FOLDER / f"{name}.yaml").exists():
            raise BuildError(f"{MAPPING}: duplicate id: effect layout {name} is also layouts/{FOLDER}/{name}.yaml")
        if "face" in entry:
            # A chat face over a speaker: its two frames in turn for a while.
            sheet = FACES
            frame_names = [f"f{entry['face']:03d}_{i:02d}.png" for i in (1, 2)] * FACE_TURNS
            step = FACE_STEP
        else:
            sheet = f"images/effect/{effect}_1.plist"
        sheet_path = context.output / sheet
        key = digest(entry, effects.get(effect), sheet_path, HERE, Path(layout_binary.__file__))
        if up_to_date(context, target, key):
            continue
        drawn = sheets.frames_of(sheet_path)
        if "face" in entry:
            if frame_names[0] not in drawn:
                raise BuildError(f"{MAPPING}: effect layout {name}: unknown face: {entry['face']}")
        else:
            frame_names = sorted(drawn, key=lambda f: int(f.rsplit("_", 1)[1][:-4]))
            step = frame_time(effects[effect])
        size = sheets.frame_size(sheet_path, frame_names[0])
        root, timelines = effect_layout(name, entry["id"], sheet, frame_names, size, step)
        context.out(target).write_bytes(layout_binary.encode(root, timelines, str(entry["id"])))
        mark_built(context, target, key)
    for name, entry in PARTICLE_LAYOUTS.items():
        target = names.layout_path(entry["folder"], name)
        claims.claim(target, f"particle layout {name}")
        sheet = f"images/effect/{entry['effect']}_1.plist"
        key = digest(entry, [context.output / sheet], HERE, Path(layout_binary.__file__))
        if up_to_date(context, target, key):
            continue
        root, timelines = particle_layout(context, name, entry, effects)
        context.out(target).write_bytes(layout_binary.encode(root, timelines, name))
        mark_built(context, target, key)
