"""The pack's file names that code looks up by number."""

# The game's packaged files live in this folder of the output, as they ship.
PACK = "high"

ICON_SUBFOLDER_FROM = 900000


def icon_path(icon_id):
    """The icon picture of an icon id; ids from 900000 live in a sub-folder."""
    name = f"{icon_id}-09_0_00_00_00_0_0_1_0.png"
    return f"images/icon1/900000/{name}" if icon_id >= ICON_SUBFOLDER_FROM else f"images/icon1/{name}"


def figure_sheet(avatar):
    return f"images/ai/{avatar}_1.plist"


def figure_frame(avatar, direction, index):
    return f"{avatar}_5_{direction}_{index}.png"


def layout_path(folder, name):
    """Layouts of a feature folder live under 20130603/Files/; a folder that starts with a dated folder of its own
    (such as 20130323/effpic) is kept as it is."""
    first = folder.split("/")[0]
    if len(first) == 8 and first.isdigit():
        return f"{folder}/{name}.ccbi"
    return f"20130603/Files/{folder}/{name}.ccbi"


def sound_path(sound_id):
    return f"radio/sound/s{sound_id}.ogg"


def music_path(track):
    return f"radio/music/{track}.ogg"


RESOURCES = "20130603/ResourcesNew"
