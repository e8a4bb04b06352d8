"""Screen layouts. The nodes are the business of builder/layout."""

import posixpath

from .. import plist
from ..fields import REQUIRED, Fields, anything, list_of, span, text
from ..layout import node_kinds
from ..layout.tree import Parent
from . import kind

PRELOAD_LISTS = ("images", "sheetimages", "anis", "sounds")


def read_preload_lists(fields):
    return {key: ",".join(fields.get(key, list_of(text), ())) or None for key in PRELOAD_LISTS}


@kind("layout", node_kinds.FOLDER, (".map",), stage=1)
def build_layout(pack, definition):
    with Fields(definition.body) as fields:
        size = fields.get("size", span, node_kinds.SCREEN)
        root = Parent(pack, size, depth=definition.depth, included=(definition.path,))
        children = node_kinds.build_nodes(root, fields.get("nodes", anything, REQUIRED))
        header = {"mapName": posixpath.basename(definition.path), "gridInfo": (1, 1, *size)}
        layout = {"mapInfo": header, "nodeGraph": {"children": children}, **read_preload_lists(fields)}
    pack.add(definition.path, plist.encode(layout))
