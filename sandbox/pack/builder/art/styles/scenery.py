"""Painted backgrounds."""

import math
import random
from typing import NamedTuple

from PIL import Image, ImageFilter

from ...fields import flag, integer, number, one_of, text
from ..paint import Canvas, emoji, gradient, inset, shaded
from ..theme import BLACK, WHITE, colour, darker, faded, lighter, mix
from . import style


class Scene(NamedTuple):
    sky: str  # Its colours, from the top to the horizon.
    hills: str
    ground: str
    scenery: str
    weather: str  # "clouds", "stars" or "motes".


SCENES = {
    "meadow": Scene("3d8be0 8fd0f5 eaf7e0", "5a8fb8", "62ad45", "🌳 🌲 🌳 🌲 🌼", "clouds"),
    "forest": Scene("1d5a5a 58a884 d5eeb0", "2c6b5a", "35753a", "🌲 🌲 🌳 🌲 🍄", "motes"),
    "dusk": Scene("2b2462 b0527e ffc178", "5a3a72", "4a4a58", "🌲 🌲 🌳", "clouds"),
    "night": Scene("080c2a 1c2a66 4a5aa0", "1c2550", "1e3848", "🌲 🌲 🌲", "stars"),
    "desert": Scene("4a9ad8 b8dcec ffe8b8", "c88a58", "e2b86c", "🌵 🌴 🪨", "clouds"),
    "snow": Scene("5a86c4 a8c8ec f0f6ff", "8aa4cc", "e2eefa", "🌲 🌲 🪨", "motes"),
    "coast": Scene("2f86dc 8cd4f6 f4fbf0", "2a8ac0", "ecd494", "🌴 🌴 🐚", "clouds"),
    "deep": Scene("2a9ac8 11609c 0a3468", "0c3a6c", "2a6a86", "🪸 🌿 🐚", "motes"),
    "cave": Scene("0e0a1a 2a2044 4e3c6c", "241a3a", "3c3350", "🪨 🪨 💎", "motes"),
    "lava": Scene("1a0810 701c18 f08a30", "38141a", "4a2622", "🪨 🔥 🪨", "motes"),
    "gloom": Scene("121833 26305c 46508a", "1e2648", "323a62", "", "motes"),
    "space": Scene("05041a 221450 5a2a7e", "1a1240", "1c1644", "", "stars"),
}


def _soft_spot(canvas, centre, size, shade):
    spot = Canvas((max(round(size[0]), 2), max(round(size[1]), 2)))
    spot.glow(spot.box, shade)
    canvas.put(spot.image, centre)


def _weather(canvas, kind, horizon, haze, chance):
    if kind == "clouds":
        for _ in range(7):
            x, y, reach = chance.uniform(0, canvas.width), chance.uniform(0.1, 0.65) * horizon, horizon * 0.3
            for _ in range(9):
                at = (x + chance.uniform(-0.8, 0.8) * reach, y + chance.uniform(-0.1, 0.1) * reach)
                _soft_spot(canvas, at, (reach * 1.5, reach * 0.55), faded(lighter(haze, 0.7), 150))
        return
    largest, shade = (5, WHITE) if kind == "stars" else (10, faded(lighter(haze, 0.6), 150))
    for _ in range(canvas.width // (5 if kind == "stars" else 12)):
        at = (chance.uniform(0, canvas.width), chance.uniform(0, horizon))
        _soft_spot(canvas, at, (chance.uniform(3, largest),) * 2, shade)


def _ridge(canvas, base, height, roughness, chance):
    """The shape of everything below a wandering line."""
    waves = [(chance.uniform(0.8, 1.2) * 2.1 ** octave / 65, chance.uniform(0, math.tau), roughness ** octave)
             for octave in range(5)]
    crest = [(x, base - height * (0.6 + 0.4 * sum(share * math.sin(x * rate + phase) for rate, phase, share in waves)))
             for x in range(0, canvas.width + 3, 3)]
    return canvas.polygon([*crest, canvas.size, (0, canvas.height)])


def _scatter(canvas, glyphs, horizon, haze, chance):
    """Small and hazy along the horizon, so that the middle of the ground stays free for the game."""
    count = max(canvas.width // 60, 3)
    for depth, index in sorted((chance.random(), index) for index in range(count)):
        side = canvas.height * (0.06 + 0.09 * depth)
        image = emoji(chance.choice(glyphs), (side, side))
        misty = Image.blend(image, Image.new("RGBA", image.size, haze), 0.5 - 0.3 * depth)
        misty.putalpha(image.getchannel("A"))
        x, foot = (index + chance.random()) * canvas.width / count, horizon + canvas.height * (0.005 + 0.06 * depth)
        _soft_spot(canvas, (x, foot), (side * 1.2, side * 0.3), faded(BLACK, 110))
        canvas.put(misty, (x, foot - image.height / 2))


def _landscape(canvas, look, line, chance, sides=True):
    sky, hills, ground = [colour(each) for each in look.sky.split()], colour(look.hills), colour(look.ground)
    haze = sky[-1]
    canvas.image.paste(haze, canvas.box)
    canvas.image.paste(gradient((canvas.width, round(line) + 1), sky))
    sun = (canvas.width * chance.uniform(0.3, 0.7), line * 0.6)
    _soft_spot(canvas, sun, (canvas.height * 1.3, canvas.height * 0.9), faded(lighter(haze, 0.4), 130))
    _weather(canvas, look.weather, line, haze, chance)
    for height, roughness, distance in ((0.24, 0.5, 0.55), (0.14, 0.42, 0.25), (0.06, 0.3, 0)):
        tone = mix(mix(hills, ground, 0.5) if distance == 0 else hills, haze, distance)
        canvas.fill(_ridge(canvas, line, canvas.height * height, roughness, chance), [tone, mix(tone, haze, 0.5), haze])
    for drop, tone in ((0.01, mix(ground, haze, 0.25)), (0.14, ground), (0.32, darker(ground, 0.12))):
        rise = _ridge(canvas, line + canvas.height * drop, canvas.height * 0.025, 0.2, chance)
        canvas.fill(rise, [lighter(tone, 0.06), darker(tone, 0.2)])
    vignette = Image.radial_gradient("L").point(lambda level: round(150 * (level / 255) ** 2.5))
    if not sides:
        vignette = vignette.crop((128, 0, 129, 256))  # the top and bottom darkened alike across
    canvas.fill(vignette.resize(canvas.size, Image.BILINEAR), colour("0a0618"))


@style((1440, 720), surface="dark", is_opaque=True)
def backdrop(canvas, scene: one_of(tuple(SCENES), "scene") = "meadow", scenery: text = "", horizon: number = 0.55,
             seed: integer = 1, seamless: flag = False):
    """A landscape that covers any window. `scenery` replaces the scene's own glyphs. A `seamless` one is its left
    half and that half mirrored, without the darkened sides, so that copies laid edge to edge, or a copy that follows
    itself round as it drifts by, show no seam."""
    look, chance = SCENES[scene], random.Random(f"{scene}{seed}")
    painted = Canvas((canvas.width // 2, canvas.height)) if seamless else canvas
    # Painting the land at half size softens it, and takes a quarter of the time.
    land = Canvas((painted.width // 2 + 1, painted.height // 2 + 1))
    _landscape(land, look, land.height * horizon, chance, sides=not seamless)
    painted.image.paste(land.image.convert("RGB").filter(ImageFilter.SMOOTH).resize(painted.size, Image.BICUBIC))
    if glyphs := (scenery or look.scenery).split():
        _scatter(painted, glyphs, painted.height * horizon, colour(look.hills), chance)
    if seamless:
        canvas.image.paste(painted.image)
        canvas.image.paste(painted.image.transpose(Image.FLIP_LEFT_RIGHT), (painted.width, 0))


@style((140, 48))
def pedestal(canvas, color: colour = "stone", trim: colour = "gold"):
    """A round platform for a figure or a building."""
    thickness = canvas.height * 0.22
    top = (2, 2, canvas.width - 2, canvas.height - thickness - 2)
    canvas.outlined(canvas.ellipse((2, 2 + thickness, canvas.width - 2, canvas.height - 2)), darker(color, 0.45), 1)
    canvas.outlined(canvas.ellipse(top), shaded(trim, 0.4), 1)
    canvas.fill(canvas.ellipse(inset(top, 4, 2.5)), [darker(color, 0.15), lighter(color, 0.3)])
