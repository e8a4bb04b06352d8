"""What all kinds of node share: their place, their common properties and their children.

Sources know one convention: `at` is where a node's anchor lies, from its parent's upper-left corner, y downwards.
The file format counts from the anchor of a parent that is a picture; `Parent.origin` makes up for that.
"""

from dataclasses import dataclass, field, replace

from .. import plist
from ..fields import ANCHORS, anchor, flag, integer, list_of, mapping, number, one_of, pair, point, rectangle, text

EDGES = {"left": 1, "right": 2, "top": 3, "bottom": 4, "topleft": 5, "topright": 6, "bottomleft": 7, "bottomright": 8}
EFFECTS = {"none": 0, "grow": 1, "darken": 2, "swap": 3, "callback": 4, "shrink": 5}
AXES = {"x": (True, None), "y": (None, True), "xy": (True, True)}


def _there_and_back(there, back):
    return (there, back, "Sequence(Item 0,Item 1)", "RepeatForever(Item 2)")


LOOPS = {
    "pulse": _there_and_back("ScaleBy(0.6,1.1)", "ScaleBy(0.6,0.909091)"),
    "bob": _there_and_back("MoveBy(0.9,0,8)", "MoveBy(0.9,0,-8)"),
    "sway": _there_and_back("RotateTo(1.2,5)", "RotateTo(1.2,-5)"),
    "drift": _there_and_back("MoveBy(9,70,0)", "MoveBy(9,-70,0)"),
    "glow": _there_and_back("FadeTo(0.8,110)", "FadeTo(0.8,255)"),
    "spin": ("RotateBy(8,360)", "RepeatForever(Item 0)"),
}


@dataclass(frozen=True)
class Parent:
    """The node that others are being put in."""

    pack: object
    size: tuple
    origin: tuple = (0, 0)  # The point that the file counts positions from.
    corner: tuple = (0, 0)  # The upper-left corner, in the whole layout.
    depth: int = 0  # The number of patterns around.
    shift: tuple = (0, 0)  # How far along its grid the current repeated node is.
    included: tuple = ()
    surfaces: list = field(default_factory=list)  # (corner, size, is light) of all that is drawn so far.

    def is_light_at(self, at):
        x, y = self.corner[0] + at[0], self.corner[1] + at[1]
        for (left, top), (width, height), is_light in reversed(self.surfaces):
            if left <= x <= left + width and top <= y <= top + height:
                return is_light
        return False


class Node:
    """One node on its way into the file. `inside` is the parent that it is to its own children."""

    def __init__(self, parent, fields, type_name, size, default_anchor="centre", touch=None):
        """`touch` is the tap effect of a kind that takes touches unless told otherwise."""
        self.anchor = fields.get("anchor", anchor, ANCHORS[default_anchor])
        self._reach = (size[0] * self.anchor[0], size[1] * (1 - self.anchor[1]))
        same_point_of_parent = (parent.size[0] * self.anchor[0], parent.size[1] * (1 - self.anchor[1]))
        self.at = _plus(fields.get("at", point, same_point_of_parent), parent.shift)
        corner = _plus(parent.corner, _minus(self.at, self._reach))
        origin = self._reach if type_name == "Sprite" else (0, 0)
        self.inside = replace(parent, size=size, corner=corner, origin=origin, shift=(0, 0))
        self.children = []
        self._type = type_name
        self._actions = _read_actions(fields)
        self._verbatim = plist.verbatim(fields.get("props", mapping, {}))
        self.properties = {**self._read_place(parent, fields), **_read_common(fields), **_read_touch(fields, touch)}

    def mark_surface(self, is_light):
        """Lets the labels that follow choose an ink that can be read on this node."""
        self.inside.surfaces.append((self.inside.corner, self.inside.size, is_light))

    def entry(self):
        return {"type": self._type, "initProperty": self.properties | self._verbatim, **self._actions,
                "children": self.children or None}

    def _read_place(self, parent, fields):
        # A container has no size in the game, so it must stand at the corner of the box that the source gave it.
        is_container = self._type == "Layer"
        origin = _plus(parent.origin, self._reach) if is_container else parent.origin
        place = {"anchor": None if is_container else self.anchor}
        position, edge = _minus(self.at, origin), fields.get("edge", one_of(EDGES, "edge"))
        if not (wide := fields.get("wide_at", point)):
            return place | {"pos": position, "offsetType": edge}
        wide_position = _minus(_plus(wide, parent.shift), origin)
        return place | {"pos_p": [(0, edge or 0, *position), (1, edge or 0, *wide_position)]}


def _plus(a, b):
    return (a[0] + b[0], a[1] + b[1])


def _minus(a, b):
    return (a[0] - b[0], a[1] - b[1])


def _read_common(fields):
    properties = {key: fields.get(key, read) for key, read in
                  (("var", text), ("tag", integer), ("z", integer), ("rotation", integer), ("visible", flag))}
    if scale := fields.get("scale", pair):
        properties |= {"scale": scale[0]} if scale[0] == scale[1] else {"scaleX": scale[0], "scaleY": scale[1]}
    properties["isScaleX"], properties["isScaleY"] = fields.get("stretch", one_of(AXES), (None, None))
    return properties


def _read_touch(fields, default_effect):
    effect = fields.get("effect", one_of(EFFECTS, "effect"), EFFECTS.get(default_effect))
    area = {"tapEffectType": effect, "touchTag": fields.get("touch_tag", integer),
            "touchRect": fields.get("touch_rect", rectangle), "radius": fields.get("touch_radius", number)}
    is_implied = any(value is not None for value in area.values())
    return {"touchEnable": True, **area} if fields.get("touch", flag, is_implied) else {}


def _read_actions(fields):
    actions = fields.get("actions", list_of(text), fields.get("loop", one_of(LOOPS, "loop")))
    return {"actions": list(actions), "runAction": f"Item {len(actions) - 1}"} if actions else {}
