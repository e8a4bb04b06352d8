"""The home screen's little world: its sky, its globe and what grows there, and the signs that stand on it."""

import math
import random

from PIL import Image

from ...fields import flag, integer, text
from ..paint import Canvas, emoji, gradient, moved, shaded, union, within, without
from ..theme import BLACK, GOLD, WHITE, colour, darker, faded, lighter, mix
from . import style
from .controls import orb

# Distances from the globe's centre.
RADIUS, SHORE = 900, 604
ROADS = (838, 664)
HEADROOM = 70  # What a picture of the globe leaves above the horizon.


def _ring_colour(reach):
    grass = mix(colour("3f9a3c"), colour("a4dc5c"), ((reach - SHORE) / (RADIUS - SHORE)) ** 1.5 if reach > SHORE else 0)
    from_road = min(abs(reach - road) for road in ROADS)
    if reach > RADIUS - 3:
        return colour("d8f49a")
    if from_road < 17:
        return colour("e8cf98") if from_road < 14 else colour("a88a50")
    if reach > SHORE + 16:
        return grass
    if reach > SHORE:
        return colour("f6e6b0")
    if reach > SHORE - 5:
        return colour("e8fbff")
    return mix(colour("4cc8e8"), colour("1660b0"), min((SHORE - reach) / 130, 1))


@style((1440, 520))
def globe(canvas):
    """The top of the globe. It is the same all round, so it need not turn."""
    land = Canvas(canvas.size)
    middle = canvas.width / 2
    rings = [_ring_colour(reach) for reach in range(RADIUS + 30)]
    land.image.putdata([rings[min(round(math.hypot(x - middle, RADIUS - y)), RADIUS + 29)]
                        for y in range(canvas.height) for x in range(canvas.width)])
    land.image.putalpha(canvas.ellipse((middle - RADIUS, 0, middle + RADIUS, 2 * RADIUS)))
    canvas.image.alpha_composite(land.image)


def _tree(chance):
    tree = Canvas((56, 76))
    leaves = colour(chance.choice(("3f9a3c", "2f8448", "58b040", "2f8448", "ef9ab8", "e8a030")))
    tree.outlined(tree.rounded((24, 48, 32, 74), 2), colour("6b4226"), 1)
    if chance.random() < 0.45:
        for top, reach in ((28, 24), (15, 19), (3, 14)):
            tier = tree.polygon([(28 - reach, top + 32), (28, top), (28 + reach, top + 32)])
            tree.outlined(tier, shaded(colour("2a7c4c")), 1, colour("123c28"))
        return tree.image
    crown = union(union(tree.ellipse((3, 26, 33, 58)), tree.ellipse((23, 26, 53, 58))), tree.ellipse((10, 8, 46, 46)))
    tree.outlined(crown, shaded(leaves, 0.35, 0.3), 1, darker(leaves, 0.65))
    tree.fill(without(crown, moved(crown, -6, -5)), faded(BLACK, 40))
    return tree.image


def _blob(size, paint):
    blob = Canvas(size)
    blob.fill(blob.ellipse(blob.box), paint)
    return blob.image


@style((440, 500))
def countryside(canvas, seed: integer = 1):
    """Twenty degrees of what lies on the globe, to turn with it."""
    chance = random.Random(seed)

    def scatter(count, nearest, furthest, make):
        for index in range(count):
            angle, reach = 20 * ((index + chance.random()) / count - 0.5), chance.uniform(nearest, furthest)
            sine, cosine = math.sin(math.radians(angle)), math.cos(math.radians(angle))
            canvas.put(make().rotate(-angle, Image.BICUBIC, expand=True),
                       (canvas.width / 2 + reach * sine, HEADROOM + RADIUS - reach * cosine))

    def tree(scale):
        return _tree(chance).resize((round(56 * scale), round(76 * scale)), Image.LANCZOS)

    scatter(12, 695, 810, lambda: _blob((chance.randint(30, 80), 12), faded(chance.choice((WHITE, BLACK)), 16)))
    for road in ROADS:
        scatter(22, road - 9, road + 9, lambda: _blob((chance.randint(8, 15), 5), colour("b8985c90")))
    scatter(9, 470, SHORE - 14, lambda: _blob((chance.randint(24, 50), 3), faded(WHITE, 120)))
    scatter(22, 690, 815, lambda: _blob((4, 4), colour(chance.choice(("white", "yellow", "pink")))))
    scatter(7, 912, 926, lambda: tree(chance.uniform(0.7, 1)))
    scatter(2, 760, 800, lambda: tree(chance.uniform(0.7, 0.85)))
    scatter(4, 630, 640, lambda: emoji(chance.choice("🌷🌼🪨🌿🍄"), (17, 17)))


@style((520, 260))
def mountains(canvas, seed: integer = 1):
    chance = random.Random(seed)
    for x, rock in ((0.3, "8fb0dc"), (0.72, "86a6d8"), (0.5, "6f92c8")):
        x, top, foot = canvas.width * x, chance.uniform(10, 90), canvas.height
        reach, notch = canvas.width * 0.27, chance.uniform(8, 20)
        peak = canvas.polygon([(x - reach, foot), (x - 44, top + 58), (x - 30, top + 48), (x, top),
                               (x + 50, top + 66), (x + 62, top + 70), (x + reach, foot)])
        canvas.fill(peak, [colour(rock), colour("b8dcec")])
        snow = [(x - 60, top + 50), (x - 20, top + 52), (x - 8, top + 38), (x + notch, top + 60), (x + 24, top + 42),
                (x + 60, top + 62), (x + 60, top), (x - 60, top)]
        canvas.fill(within(peak, canvas.polygon(snow)), colour("f4faff"))
        lee = canvas.polygon([(x, top), (x + notch, top + 60), (x - 6, top + 110), (x + 30, foot), (x + reach, foot),
                              (x + reach, top)])
        canvas.fill(within(peak, lee), colour("2a3c7838"))


@style((190, 80))
def cloud(canvas):
    shape = canvas.rounded(sum(canvas.fractions((0.03, 0.55), (0.97, 0.96)), ()), canvas.height)
    for corners in (((0.14, 0.3), (0.42, 0.9)), ((0.3, 0.04), (0.66, 0.9)), ((0.56, 0.28), (0.84, 0.9))):
        shape = union(shape, canvas.ellipse(sum(canvas.fractions(*corners), ())))
    canvas.fill(shape, [WHITE, WHITE, colour("d0e6fa")])


@style((960, 640), is_opaque=True)
def sky(canvas, night: flag = False):
    shades = "060a28 16205c 3c3c8c 3c3c8c" if night else "2f7fe0 7cc4f6 e4f6f4 e4f6f4"
    canvas.image.paste(gradient(canvas.size, [colour(shade) for shade in shades.split()]))
    chance = random.Random(1)
    for _ in range(canvas.width // 5 if night else 0):
        side = chance.choice((2, 2, 3))
        canvas.put(_blob((side, side), faded(WHITE, chance.randint(90, 255))),
                   (chance.uniform(0, canvas.width), chance.uniform(0, canvas.height * 0.7)))


@style((124, 28), surface="dark")
def signboard(canvas, caption: text = ""):
    """A name in one picture, so that it fades as one."""
    board = (2, 2, canvas.width - 2, canvas.height - 3)
    canvas.outlined(canvas.rounded(board, 11), shaded(GOLD), 1)
    canvas.fill(canvas.rounded((board[0] + 2, board[1] + 2, board[2] - 2, board[3] - 2), 9), shaded(colour("4a2c18")))
    canvas.write(caption, (8, 2, canvas.width - 8, canvas.height - 3), lighter(GOLD, 0.7), 14)


@style((72, 72), surface="dark")
def emblem(canvas, color: colour = "blue", sign: text = "⭐", caption: text = ""):
    """A round button with its name under it, in one picture."""
    side = max(canvas.height - 10, 1)
    medal = Canvas((side, side))
    orb(medal, color, GOLD)
    medal.put(emoji(sign, (side * 0.58, side * 0.58)), (side / 2, side * 0.46))
    canvas.put(medal.image, (canvas.width / 2, side / 2))
    canvas.write(caption, (0, canvas.height - 20, canvas.width, canvas.height), WHITE, 14)
