"""What every build step is given: the source and output folders, and the rule for reporting bad input."""
import hashlib
from dataclasses import dataclass
from pathlib import Path

import yaml


class BuildError(Exception):
    """Bad input: the message names the file and the offending name. The build stops on it."""


@dataclass
class Context:
    source: Path
    output: Path
    stamps: Path = None  # where steps note what they built from; outside the pack

    def __post_init__(self):
        if self.stamps is None:
            self.stamps = self.output / ".stamps"

    def inside(self, folder):
        """The same build, writing into a folder of the output."""
        return Context(self.source, self.output / folder, self.stamps)

    def out(self, name):
        path = self.output / name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path

    @staticmethod
    def stale(target, sources):
        """True when target is missing or older than any of the sources."""
        target = Path(target)
        if not target.exists():
            return True
        built = target.stat().st_mtime
        return any(Path(source).stat().st_mtime > built for source in sources)


def digest(*parts):
    """A short fingerprint of build inputs: texts, numbers, paths (by name, size and time) and nested lists."""
    hasher = hashlib.sha1()

    def feed(part):
        if isinstance(part, Path):
            stat = part.stat()
            hasher.update(f"{part}:{stat.st_size}:{stat.st_mtime_ns}".encode())
        elif isinstance(part, (list, tuple)):
            for item in part:
                feed(item)
        elif isinstance(part, dict):
            for key in sorted(part, key=str):
                feed(str(key))
                feed(part[key])
        else:
            hasher.update(repr(part).encode())
        hasher.update(b"\0")

    for part in parts:
        feed(part)
    return hasher.hexdigest()


def up_to_date(context, target, key):
    """True when target exists and was last built from inputs with this fingerprint."""
    stamp = context.stamps / (str(target).replace("/", "~") + ".key")
    return (context.output / target).exists() and stamp.exists() and stamp.read_text() == key


def mark_built(context, target, key):
    stamp = context.stamps / (str(target).replace("/", "~") + ".key")
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(key)


def load_yaml(path, where=None):
    """A YAML source file; bad YAML stops the build naming the file and the line."""
    try:
        with open(path, encoding="utf-8") as file:
            return yaml.safe_load(file)
    except yaml.YAMLError as error:
        mark = getattr(error, "problem_mark", None)
        line = f" at line {mark.line + 1}" if mark else ""
        raise BuildError(f"{where or path}: not YAML{line}: {getattr(error, 'problem', error)}") from None
