"""Screen layouts. The nodes are the business of builder/layout."""

import posixpath

from .. import plist
from ..fields import REQUIRED, Fields, anything, list_of, span, text
from ..layout import node_kinds
from ..layout.tree import Parent
from . import kind

PRELOAD_LISTS = ("images", "sheetimages", "anis", "sounds")
PICTURE_KEYS = ("imageFile", "selectedImage", "disabledImage")


def read_preload_lists(fields):
    return {key: ",".join(fields.get(key, list_of(text), ())) or None for key in PRELOAD_LISTS}


def _drawn_pictures(entries):
    """The picture files that the nodes show, as a layout names them; a frame of a sheet is the sheet's business."""
    for entry in entries or ():
        properties = entry["initProperty"]
        if properties.get("createMethod") != 1:
            yield from (properties[key] for key in PICTURE_KEYS if isinstance(properties.get(key), str))
        yield from _drawn_pictures(entry.get("children"))


@kind("layout", node_kinds.FOLDER, (".map",), stage=1)
def build_layout(pack, definition):
    with Fields(definition.body) as fields:
        size = fields.get("size", span, node_kinds.SCREEN)
        root = Parent(pack, size, depth=definition.depth, included=(definition.path,))
        children = node_kinds.build_nodes(root, fields.get("nodes", anything, REQUIRED))
        header = {"mapName": posixpath.basename(definition.path), "gridInfo": (1, 1, *size)}
        preloaded = read_preload_lists(fields)
        # Everything that the layout draws, so that a loading scene can read it before the screen first shows.
        listed = (preloaded["images"] or "").split(",")
        preloaded["images"] = ",".join(dict.fromkeys(filter(None, (*listed, *_drawn_pictures(children))))) or None
        layout = {"mapInfo": header, "nodeGraph": {"children": children}, **preloaded}
    pack.add(definition.path, plist.encode(layout))
