"""Action files: pictures that move. Their parts come from a rig, from a ready-made effect, or from a list."""

import math
import re
from dataclasses import dataclass

from .. import patterns, plist
from ..art import rigs
from ..art.picture import read_picture, read_style
from ..art.theme import colour
from ..errors import PackError, located, unknown
from ..fields import (Fields, anchor, anything, extent, flag, integer, list_of, mapping, number, one_of, pair, point,
                      text)
from ..layout.tree import AXES
from ..source import Map
from . import kind, pictures
from .layouts import read_preload_lists

# The words whose first argument is a duration.
TIMED = {"MoveTo", "MoveBy", "RotateTo", "RotateBy", "ScaleTo", "ScaleBy", "SkewTo", "SkewBy", "FadeIn", "FadeOut",
         "FadeTo", "FadeToAll", "Blink", "TintTo", "TintBy"}
OTHERS = {"Animation", "Hide", "Show", "Place", "Delay", "ChangeZ", "FlipX", "FlipY", "ChangeImage", "FadeOutBg",
          "ShakeScreen", "BlinkScreen", "PlaySound", "OppositionBg", "ActOver"}
FISTS = 1  # The weapon class that is worn in place of the hand.
_CALL = re.compile(r"(\w+)\(([^()]*)\)")


@dataclass
class Part:
    image: str
    properties: dict
    steps: list  # (seconds, actions) pairs.

    def entry(self):
        return {"createMethod": {"createMethod": 0, "imageFile": self.image}, "initProperty": self.properties,
                "frames": [{"during_time": seconds, "actions": actions or None} for seconds, actions in self.steps]}


def _timed(word, arguments, seconds):
    if word not in TIMED | OTHERS:
        raise unknown("action", word, TIMED | OTHERS)
    return f"{word}({','.join(filter(None, (f'{seconds:g}' if word in TIMED else '', arguments)))})"


def _read_moves(value):
    """Reads "0.3 RotateTo(20) MoveBy(4,0); 0.5; 0.2 FadeOut()": steps, each of a length and what happens in it."""
    steps = []
    for step in filter(str.strip, text(value).split(";")):
        seconds = number(_CALL.sub("", step))
        steps.append((seconds, [_timed(word, arguments, seconds) for word, arguments in _CALL.findall(step)]))
    return steps


def _together(first, second):
    if first and [seconds for seconds, _ in first] != [seconds for seconds, _ in second]:
        raise PackError("moves that meet in one part need steps of the same lengths")
    return [(seconds, (first[index][1] if first else []) + actions) for index, (seconds, actions) in enumerate(second)]


def _rig_parts(pack, fields, rig, look):
    left_out = fields.get("without", list_of(one_of(tuple(rig.joints), "part")), ())
    weapon = fields.get("weapon", integer, 2)
    if weapon == FISTS:
        left_out = (*left_out, "weapon")
    parts = {}
    for name, joint in rig.joints.items():
        image = rig.picture_name(name, look, weapon)
        pictures.look_up(pack, image)
        pivot = (joint.pivot[0] / joint.size[0], 1 - joint.pivot[1] / joint.size[1])
        parts[name] = Part(image, {"pos": joint.at, "anchor": pivot, "tag": joint.tag, "z": len(parts)}, [])
    groups = {**{name: (name,) for name in parts}, **rig.groups, "all": tuple(parts)}
    moves = fields.get("moves", mapping, Map())
    for names, value in moves.items():
        with located(moves.place(names)):
            for name in (member for group in names.split() for member in one_of(groups, "part")(group)):
                parts[name].steps = _together(parts[name].steps, _read_moves(value))
    return [part for name, part in parts.items() if name not in left_out]


def _listed_part(pack, body):
    with Fields(body) as fields:
        if image := fields.get("image", text):
            pictures.look_up(pack, image)
            image = pictures.image_name(image)
        else:
            image = pictures.add_unnamed(pack, read_style(fields, fields.get("style", text, "glyph")))
        properties = {key: fields.get(key, read) for key, read in (
            ("anchor", anchor), ("rotation", integer), ("visible", flag), ("tag", integer), ("z", integer),
            ("opacity", integer), ("follow_node", text))}
        properties |= {"pos": fields.get("at", point, (0, 0)), "color": fields.get("tint", colour)}
        properties["scaleX"], properties["scaleY"] = fields.get("scale", pair, (None, None))
        properties["flipX"], properties["flipY"] = fields.get("flip", one_of(AXES), (None, None))
        return Part(image, properties, fields.get("moves", _read_moves, []))


def _listed_parts(pack, body, depth):
    """One part, or with `repeat` one for each value of that pattern."""
    if not (repeat := Fields(body).get("repeat", text)):
        return [_listed_part(pack, body)]
    shared = Map({key: value for key, value in body.items() if key != "repeat"}, body.where)
    return [_listed_part(pack, copy) for _, copy, _ in patterns.expand(f"<{repeat}>", shared, depth)]


def _scattered(size, count=8):
    """Yields (share of the count, place) for points spread evenly over an ellipse."""
    for index in range(count):
        angle, reach = index * 2.4, math.sqrt((index + 1) / count) / 2
        yield index / count, (round(size[0] * reach * math.cos(angle)), round(size[1] * reach * math.sin(angle)))


def _sparkle(size):
    return [({"pos": at, "scale": 0}, f"{share:g}; 0.3 ScaleTo(1) RotateBy(45); 0.3 ScaleTo(0) RotateBy(45)")
            for share, at in _scattered(size)]


def _rise(size):
    climb = f"MoveBy(0,{-size[1] // 4})"
    return [({"pos": at, "opacity": 0}, f"{share:g}; 0.4 FadeIn() {climb}; 0.4 FadeOut() {climb}")
            for share, at in _scattered(size)]


def _burst(size):
    return [({"pos": (0, 0)}, f"0.25 MoveBy({x},{y}); 0.35 MoveBy({x // 3},{y // 3}) FadeOut()")
            for _, (x, y) in _scattered(size, 12)]


def _single(moves, **properties):
    return lambda _size: [({"pos": (0, 0), **properties}, moves)]


# The style that an effect shows unless given a picture, and its (properties, moves) for a size.
EFFECTS = {
    "pulse": ("glow", _single("0.6 FadeTo(120) ScaleTo(0.85); 0.6 FadeTo(255) ScaleTo(1)")),
    "flash": ("glow", _single("0.15 ScaleTo(1); 0.35 ScaleTo(1.3) FadeOut()", scale=0.2)),
    "ripple": ("ring", _single("0.9 ScaleTo(1) FadeOut()", scale=0.4)),
    "spin": ("rays", _single("6 RotateBy(360)")),
    "bob": ("arrow", _single("0.6 MoveBy(0,-8); 0.6 MoveBy(0,8)")),
    "sway": ("star", _single("0.5 RotateTo(6); 1 RotateTo(-6); 0.5 RotateTo(0)")),
    "pop": ("star", _single("0.18 ScaleTo(1.25); 0.12 ScaleTo(1); 0.5", scale=0)),
    "sparkle": ("spark", _sparkle), "rise": ("spark", _rise), "burst": ("spark", _burst),
}


def _effect_parts(pack, fields, style, arrange):
    size = fields.get("size", extent, (128, 128))
    arranged = arrange(size)
    standard = Map({"style": style, "color": fields.get("color", anything, "gold"),
                    "size": size if len(arranged) == 1 else 32})
    image = pictures.add_unnamed(pack, fields.get("picture", read_picture) or read_picture(standard))
    return [Part(image, properties, _read_moves(moves)) for properties, moves in arranged]


@kind("action", "action/", (".act",), stage=1)
def build_action(pack, definition):
    body = Map({"effect": definition.body}) if isinstance(definition.body, str) else definition.body
    with Fields(body) as fields:
        parts, preloaded = [], read_preload_lists(fields)
        if rig := fields.get("rig", one_of(rigs.RIGS, "rig")):
            look = fields.get("look", integer, 1)
            parts += _rig_parts(pack, fields, rig, look)
            preloaded["sheetimages"] = ",".join(filter(None, (rig.sheet.format(look), preloaded["sheetimages"])))
        if effect := fields.get("effect", one_of(EFFECTS, "effect")):
            parts += _effect_parts(pack, fields, *effect)
        for listed in fields.get("parts", list_of(mapping), ()):
            parts += _listed_parts(pack, listed, definition.depth)
        longest = max((sum(seconds for seconds, _ in part.steps) for part in parts), default=0)
        # The pictures drawn for this file alone, so that a loading scene can read them before they first show.
        drawn = [part.image for part in parts if part.image.startswith(pictures.UNNAMED)]
        preloaded["images"] = ",".join(dict.fromkeys(filter(None, (preloaded["images"], *drawn)))) or None
        root = {"origin": (0, 0), "maxtime": fields.get("time", number, longest or 1), **preloaded,
                "children": [part.entry() for part in parts]}
    pack.add(definition.path, plist.encode(root))
