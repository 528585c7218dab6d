"""What every build step is given: the source and output folders, and the rule for reporting bad input."""
from dataclasses import dataclass
from pathlib import Path


class BuildError(Exception):
    """Bad input: the message names the file and the offending name. The build stops on it."""


@dataclass
class Context:
    source: Path
    output: Path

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
