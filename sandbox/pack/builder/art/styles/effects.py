"""Light, shadow and numerals."""

import math

from PIL import Image

from ...fields import extent, integer, number, text
from ..paint import Canvas, blurred, inset, shaded, within, without
from ..theme import BLACK, colour, faded, lighter
from . import style


def _spikes(canvas, count, inner):
    """The points of a star that fills the canvas; its notches lie at `inner` of the radius."""
    for index in range(2 * count):
        angle, reach = math.pi * index / count, 0.46 * (inner if index % 2 else 1)
        yield (canvas.width * (0.5 + reach * math.sin(angle)), canvas.height * (0.5 - reach * math.cos(angle)))


@style((128, 128))
def glow(canvas, color: colour = "gold"):
    canvas.glow(canvas.box, color)
    canvas.glow(inset(canvas.box, canvas.width / 4, canvas.height / 4), lighter(color, 0.7))


@style((200, 200))
def rays(canvas, color: colour = "gold", count: integer = 12):
    """A sunburst behind a prize."""
    points = []
    for index in range(count):
        for angle in (math.tau * index / count, math.tau * (index + 0.5) / count):
            points.append((0.5 + math.cos(angle), 0.5 + math.sin(angle)))
        points.append((0.5, 0.5))
    light = Canvas(canvas.size)
    light.glow(canvas.box, color)
    reach = light.image.getchannel("A").point(lambda level: min(255, level * 3))
    canvas.fill(within(canvas.polygon(canvas.fractions(*points)), reach), lighter(color, 0.3))
    glow(canvas, color)


@style((96, 96))
def ring(canvas, color: colour = "gold"):
    """A shining circle; when wider than high, one that lies on the ground."""
    width = max(canvas.least_side / 22, 1.5)
    outer = inset(canvas.box, 2.5 * width)
    band = without(canvas.ellipse(outer), canvas.ellipse(inset(outer, width)))
    for _ in range(2):
        canvas.fill(blurred(band, width), color)
    canvas.fill(band, lighter(color, 0.7))


@style((36, 36), surface="dark")
def star(canvas, color: colour = "gold", points: integer = 5):
    canvas.outlined(canvas.polygon(list(_spikes(canvas, points, 0.5))), shaded(color, 0.65, 0.2), 1)


@style((48, 48))
def spark(canvas, color: colour = "gold", points: integer = 4):
    canvas.glow(canvas.box, color)
    canvas.fill(canvas.polygon(list(_spikes(canvas, points, 0.2))), lighter(color, 0.8))


@style((128, 128))
def slash(canvas, color: colour = "sky"):
    """The trail of a blade that swings to the right."""
    outer = inset(canvas.box, canvas.least_side / 12)
    shift = canvas.width / 6
    crescent = without(canvas.ellipse(outer), canvas.ellipse((outer[0] - shift, outer[1], outer[2] - shift, outer[3])))
    canvas.fill(blurred(crescent, canvas.least_side / 28), color)
    canvas.fill(crescent, [faded(color, 60), lighter(color, 0.9), faded(color, 60)])


@style((110, 30))
def shadow(canvas):
    blur = canvas.least_side / 9
    canvas.fill(blurred(canvas.ellipse(inset(canvas.box, 2 * blur)), blur), faded(BLACK, 120))


@style(lambda options: (options["cell"][0] * len(options["chars"]), options["cell"][1]))
def digits(canvas, cell: extent = (30, 42), chars: text = "0123456789", color: colour = "gold",
           height: number = 0.9, stretch: number = 1):
    """A strip of equal cells. The game finds a character by its code, so `chars` must be consecutive. `height` is the
    size of the letters, in cells; `stretch` widens them, for cells wider than a letter, which the game sets closer
    together than their width: a narrow "1" would stand apart from its neighbours."""
    narrow = (max(round(cell[0] / stretch), 1), cell[1])
    for index, character in enumerate(chars):
        own = Canvas(narrow)
        own.write(character, own.box, color, pt=cell[1] * height)
        canvas.image.paste(own.image.resize(cell, Image.LANCZOS) if stretch != 1 else own.image, (index * cell[0], 0))
