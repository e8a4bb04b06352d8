"""Scene maps, the sprite files that they draw on, and action sets."""

import posixpath

from .. import plist
from ..art.theme import colour
from ..errors import located
from ..fields import REQUIRED, Fields, anything, extent, integer, list_of, mapping, point, text
from . import kind
from .pictures import add_sheet_picture, read_frames


@kind("sprites", "ChessBoardRes/sprite/", (".sprite",))
def build_sprite_file(pack, definition):
    """Each frame becomes a clip, and a composite of one centred placement of it."""
    frames = read_frames(definition.body, definition.depth)
    image = f"ChessBoardRes/images/{posixpath.splitext(posixpath.basename(definition.path))[0]}.png"
    clips = {name: corner + frames[name].size for name, corner in add_sheet_picture(pack, image, frames).items()}
    composites = {name: {"(centred)": ""} for name in frames}
    composites["(centred)"] = {"pos": (0, 0), "scale": 1, "anchor": (0.5, 0.5)}
    pack.add(definition.path, plist.encode({"imagePath": image, "clipData": clips, "mapSpriteData": composites}))


def _scene_entry(body):
    with Fields(body) as fields:
        file, _, composite = fields.get("sprite", text, REQUIRED).rpartition("/")
        return {"spriteName": file, "mapSpriteName": composite, "pos": fields.get("at", point, REQUIRED),
                "z": fields.get("z", integer, 0), "tag": fields.get("tag", integer, 0)}


@kind("scene")
def build_scene_map(pack, definition):
    with Fields(definition.body) as fields:
        layers = {name: {str(index): entry for index, entry in enumerate(list_of(_scene_entry)(entries))}
                  for name, entries in fields.get("layers", mapping, REQUIRED).items()}
        header = {"mapName": posixpath.basename(definition.path),
                  "gridInfo": (1, 1, *fields.get("size", extent, (960, 640))),
                  "backgroundColor": fields.get("color", colour, colour("black")),
                  "layerNameArray": ",".join(layers)}
    pack.add(definition.path, plist.encode({"mapInfo": header, "mapLayers": layers}))


@kind("actionsets", merges=True)
def build_action_sets(pack, definition):
    """An entry is a node script's, with `members` for its action files in playing order."""
    root = {}
    for name, entry in definition.body.items():
        with located(entry.where):
            keys = plist.verbatim(mapping(entry.body))
            listed = Fields(entry.body).get("members", list_of(anything), REQUIRED)
            members = {f"act{index}": {"actFile": member} if isinstance(member, str) else plist.verbatim(member)
                       for index, member in enumerate(listed, 1)}
        del keys["members"]
        root[name] = {"type": "ActionSpriteSet", "actSpriteKeySet": ",".join(members), "actSpriteSet": members, **keys}
    pack.add(definition.path, plist.encode(root))
