"""Pictures, sprite sheets and frame animations."""

import posixpath
from functools import partial

from .. import patterns, plist
from ..art.picture import Picture, encode, read_picture
from ..errors import PackError, located, unknown
from ..fields import REQUIRED, Fields, list_of, mapping, number, text
from ..pack import digest_of, path_in
from . import kind

FOLDER = "images/"
# Where the pictures go that are drawn for one file, under a name of their own.
UNNAMED = "made/"
SHEET_WIDTH = 1024
SHEET_GAP = 2


def add_picture(pack, path, picture):
    pack.pictures.setdefault(path, picture)
    extension = posixpath.splitext(path)[1]
    pack.add_lazily(path, (picture, extension), partial(encode, picture, extension))


def add_unnamed(pack, picture):
    """Adds a picture that only a layout or an action file refers to. Answers its name in the image folder."""
    name = f"{UNNAMED}{picture.style}-{digest_of(picture.identity())[:12]}{picture.best_extension()}"
    add_picture(pack, FOLDER + name, picture)
    return name


def look_up(pack, name):
    """The picture of a name in the image folder, or the frame that the game would show in its place."""
    picture = pack.pictures.get(path_in(FOLDER, text(name))) or pack.frames.get(posixpath.basename(name))
    if not picture:
        raise unknown("picture", name, [path.removeprefix(FOLDER) for path in pack.pictures])
    return picture


def image_name(name):
    """The game puts the image folder before the names in its files, so one from the root must climb out of it."""
    return ".." + name if name.startswith("/") else name


@kind("picture", FOLDER, (".png", ".jpg"))
def build_picture(pack, definition):
    add_picture(pack, definition.path, read_picture(definition.body))


def _shelve(frames):
    """Answers the size of a sheet with the frames in rows, and each frame's corner."""
    corners, x, y, row_height, width = {}, SHEET_GAP, SHEET_GAP, 0, 0
    for name, picture in frames.items():
        if x > SHEET_GAP and x + picture.size[0] > SHEET_WIDTH:
            x, y, row_height = SHEET_GAP, y + row_height, 0
        corners[name] = (x, y)
        x += picture.size[0] + SHEET_GAP
        row_height, width = max(row_height, picture.size[1] + SHEET_GAP), max(width, x)
    return (width, y + row_height), corners


def add_sheet_picture(pack, path, frames):
    """Lays `frames` out in one picture. Answers each one's corner in it."""
    if not frames:
        raise PackError("there are no frames")
    size, corners = _shelve(frames)
    add_picture(pack, path, Picture.collage(size, [(frames[name], corner) for name, corner in corners.items()]))
    return corners


def read_frames(entries, depth):
    frames = {}
    for name, body, where, _ in patterns.expand_entries(mapping(entries), depth):
        with located(where):
            frames[name] = read_picture(body)
    return frames


@kind("sheet", FOLDER)
def build_sheet(pack, definition):
    frames = read_frames(definition.body, definition.depth)
    texture = posixpath.splitext(definition.path)[0] + ".png"
    described = {
        name: {"frame": (corner, frames[name].size), "offset": (0, 0), "rotated": False,
               "sourceColorRect": ((0, 0), frames[name].size), "sourceSize": frames[name].size}
        for name, corner in add_sheet_picture(pack, texture, frames).items()
    }
    metadata = {"format": 2, "textureFileName": posixpath.basename(texture), "size": pack.pictures[texture].size}
    pack.add(definition.path, plist.encode({"frames": described, "metadata": metadata}))
    pack.frames.update(frames)


@kind("animations", "ani/", merges=True, stage=1)
def build_animations(pack, definition):
    animations = {}
    for name, entry in definition.body.items():
        with located(entry.where), Fields(entry.body) as fields:
            listed = fields.get("frames", list_of(text), REQUIRED)
            frames = [frame for pattern in listed for frame, _, _ in patterns.expand(pattern, "")]
            for frame in frames:
                look_up(pack, frame)
            animations[name] = [fields.get("delay", number, 0.1), *map(image_name, frames)]
    pack.add(definition.path, plist.encode(animations))
