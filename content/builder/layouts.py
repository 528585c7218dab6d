"""Compiles the layouts of layouts/<Folder>/<Name>.yaml into 20130603/Files/<Folder>/<Name>.ccbi.

A layout names a style of theme/styles.yaml and lists its items; rows, columns, grids and alignment are resolved
here into positions, so the file holds only finished nodes (layout_file.py and layout_items.py). See
content/README.md for the items and their keys.
"""
import functools
from pathlib import Path

from PIL import Image, ImageFont

from . import layout_binary, layout_file, layout_items, names, sheets, theme, theme_marks
from .context import BuildError, digest, load_yaml, mark_built, up_to_date
from .layout_file import LayoutFile

ORDER = 30
HERE = Path(__file__)
STYLES = "theme/styles.yaml"
SOURCES = "layouts"
TEXTS = "tables/texts"  # the texts a layout's captions name by id (t_language_flash)
BUILDER = [HERE, Path(layout_binary.__file__), Path(layout_file.__file__), Path(layout_items.__file__),
           Path(theme.__file__), Path(theme_marks.__file__)]


# Figure sheets that layouts may show frames of besides the theme's: the town folk (the buildings' keepers) and the
# walkers of the opening movie. A layout's frame names its sheet, which loads when the layout does.
FIGURE_SHEETS = ["images/npc/npc_1.plist"] + [f"images/ai/{avatar}_1.plist"
                                              for avatar in (10001, 10006, 10003, 10008, 20001, 20002, 20003, 20006)]

class Compiler:
    """Compiles every layout of one build; nested layouts are compiled once, on first use."""

    def __init__(self, context):
        self.context = context
        self.root = context.source / SOURCES
        self.theme = load_yaml(context.source / STYLES, STYLES)
        self.styles = self.theme["styles"]
        self.screen = tuple(self.theme["screen"])
        self.compiled = {}  # layout name -> (root class, root kind, size, key)
        self.active = []
        self._frames = None
        self._texts = None
        self.text_files = sorted((context.source / TEXTS).glob("*.yaml"))

    # Pictures ------------------------------------------------------------------------------------------------

    def frames(self):
        """frame name -> (sheet in the pack, size in points), over every sheet the theme draws."""
        if self._frames is None:
            self._frames = {}
            for sheet in list(theme.theme_sheets()) + FIGURE_SHEETS:
                path = self.context.output / sheet
                if sheet in FIGURE_SHEETS and not path.is_file():
                    continue
                for frame in sheets.frames_of(path):
                    self._frames.setdefault(frame, (sheet, path))
        return self._frames

    def picture(self, name, where):
        """A picture reference: a frame of a theme sheet, or a picture file of the pack (a path with a '/')."""
        if "/" in name:
            path = self.context.output / name
            if not path.is_file():
                raise BuildError(f"{where}: unknown picture: {name}")
            with Image.open(path) as image:
                return ("", name), image.size
        found = self.frames().get(name)
        if found is None:
            raise BuildError(f"{where}: unknown picture: {name}")
        sheet, path = found
        return (sheet, name), sheets.frame_size(path, name)

    def style(self, name, where, wanted=None):
        style = self.styles.get(name)
        if style is None or (wanted and wanted not in style):
            raise BuildError(f"{where}: unknown style: {name}")
        return style

    # Text ----------------------------------------------------------------------------------------------------

    def text(self, text_id, where):
        """The wording of a caption's text id, by which it is measured; an unknown id stops the build."""
        if self._texts is None:
            self._texts = {}
            for path in self.text_files:
                rows = (load_yaml(path, str(path)) or {}).get("t_language_flash") or []
                self._texts.update({int(row["f_id"]): str(row["f_text"]) for row in rows})
        wording = self._texts.get(int(text_id))
        if wording is None:
            raise BuildError(f"{where}: unknown text id: {text_id}")
        return wording

    @functools.lru_cache(maxsize=64)
    def font(self, size):
        return ImageFont.truetype(str(self.context.output / self.theme["font"]), int(size))

    def measure(self, text, size, width=None):
        face = self.font(size)
        line_height = round(size * 1.3)
        if width is None:
            lines = str(text).split("\n")
            return max(face.getlength(line) for line in lines), line_height * len(lines)
        count = 0
        for paragraph in str(text).split("\n"):
            line = ""
            count += 1
            for word in paragraph.split(" "):
                trial = f"{line} {word}".strip()
                if line and face.getlength(trial) > width:
                    count += 1
                    line = word
                else:
                    line = trial
        return width, line_height * count

    # Layout files ----------------------------------------------------------------------------------------------

    def source(self, name):
        return self.root / f"{name}.yaml"

    def compile(self, name):
        """Compiles layouts/<name>.yaml when needed; returns its root class, kind, size and build key."""
        if name in self.compiled:
            return self.compiled[name]
        if name in self.active:
            raise BuildError(f"{self.source(self.active[-1])}: nested layouts form a loop: {' -> '.join(self.active)}")
        path = self.source(name)
        if not path.is_file():
            where = self.source(self.active[-1]) if self.active else path
            raise BuildError(f"{where}: unknown nested layout: {name}")
        self.active.append(name)
        try:
            where = str(path.relative_to(self.context.source.parent))
            spec = load_yaml(path, where) or {}
            nested = sorted(set(_nested_names(spec)))
            nested_keys = [self.compile(n)[3] for n in nested]
            key = digest(path, self.context.source / STYLES, BUILDER, nested_keys, self.text_files)
            folder, _, stem = name.rpartition("/")
            target = names.layout_path(folder, stem)
            summary = self.context.stamps / (target.replace("/", "~") + ".summary")
            if up_to_date(self.context, target, key) and summary.exists():
                class_name, kind, width, height = summary.read_text().split("\n")
                result = (class_name, kind, (float(width), float(height)), key)
            else:
                root, timelines, autoplay = LayoutFile(self, where, stem, spec).build()
                data = layout_binary.encode(root, timelines, autoplay)
                self.context.out(target).write_bytes(data)
                size = root.get("contentSize")
                summary.parent.mkdir(parents=True, exist_ok=True)
                summary.write_text(f"{root.class_name}\n{root.kind}\n{size[0]}\n{size[1]}")
                mark_built(self.context, target, key)
                result = (root.class_name, root.kind, tuple(size), key)
            self.compiled[name] = result
            return result
        finally:
            self.active.pop()


def _nested_names(spec):
    if isinstance(spec, dict):
        if isinstance(spec.get("layout"), str):
            yield spec["layout"]
        if isinstance(spec.get("lies_over"), str):
            yield spec["lies_over"]
        for value in spec.values():
            yield from _nested_names(value)
    elif isinstance(spec, list):
        for value in spec:
            yield from _nested_names(value)


def layout_names(context):
    root = context.source / SOURCES
    return sorted(str(p.relative_to(root).with_suffix("")) for p in root.rglob("*.yaml"))


def build(context):
    context = context.inside(names.PACK)
    compiler = Compiler(context)
    for name in layout_names(context):
        compiler.compile(name)
