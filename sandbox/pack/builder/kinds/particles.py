"""Particle files, each with its own picture beside it."""

import posixpath

from .. import plist
from ..art.picture import read_picture
from ..art.theme import colour
from ..fields import Fields, flag, integer, mapping, number, one_of, pair
from ..source import Map
from . import kind
from .pictures import add_picture

GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA = 1, 770, 771
FOR_EVER = -1

_PLAIN = {"count": 40, "life": 1.2, "duration": FOR_EVER, "size": 20, "end_size": 4, "speed": 30, "angle": 90,
          "spread": 180, "area": (30, 30), "gravity": (0, 0), "spin": 0}
MOTIONS = {
    "sparkle": _PLAIN,
    "rise": _PLAIN | {"speed": 70, "spread": 12, "area": (40, 6), "life": 1.6},
    "fire": _PLAIN | {"count": 70, "speed": 70, "spread": 10, "area": (14, 4), "life": 0.9, "size": 44, "end_size": 10},
    "burst": _PLAIN | {"count": 60, "duration": 0.25, "life": 0.8, "speed": 240, "area": (4, 4), "gravity": (0, -240)},
    "fall": _PLAIN | {"count": 80, "life": 8, "speed": 85, "angle": 270, "spread": 15, "area": (600, 0), "size": 14,
                      "end_size": 12, "spin": 180},
}


def _colour_keys(moment, rgb, alpha):
    channels = zip(("Red", "Green", "Blue", "Alpha"), (*rgb[:3], alpha))
    return {f"{moment}Color{channel}": value / 255 for channel, value in channels}


def _motion_keys(fields):
    motion = fields.get("motion", one_of(MOTIONS, "motion"), _PLAIN)
    readers = {"count": integer, "area": pair, "gravity": pair}
    value = {key: fields.get(key, readers.get(key, number), default) for key, default in motion.items()}
    return {
        "emitterType": 0, "maxParticles": value["count"], "duration": value["duration"],
        "particleLifespan": value["life"], "particleLifespanVariance": value["life"] / 4,
        "startParticleSize": value["size"], "startParticleSizeVariance": value["size"] / 3,
        "finishParticleSize": value["end_size"], "speed": value["speed"], "speedVariance": value["speed"] / 3,
        "angle": value["angle"], "angleVariance": value["spread"], "rotationEndVariance": value["spin"],
        "sourcePositionVariancex": value["area"][0], "sourcePositionVariancey": value["area"][1],
        "gravityx": value["gravity"][0], "gravityy": value["gravity"][1],
    }


@kind("particles", "particle/")
def build_particles(pack, definition):
    with Fields(definition.body) as fields:
        own_picture = fields.get("picture", read_picture)
        picture = own_picture or read_picture(Map({"style": "glow", "size": "32", "color": "white"}))
        start = fields.get("color", colour, colour("white" if own_picture else "gold"))
        additive = fields.get("additive", flag, not own_picture)
        texture = posixpath.splitext(definition.path)[0] + ".png"
        root = {
            **_motion_keys(fields),
            **_colour_keys("start", start, start[3]),
            **_colour_keys("finish", fields.get("end_color", colour, start), 0),
            "blendFuncSource": GL_SRC_ALPHA,
            "blendFuncDestination": GL_ONE if additive else GL_ONE_MINUS_SRC_ALPHA,
            "textureFileName": posixpath.basename(texture),
            **plist.verbatim(fields.get("props", mapping, {})),
        }
    add_picture(pack, texture, picture)
    pack.add(definition.path, plist.encode(root))
