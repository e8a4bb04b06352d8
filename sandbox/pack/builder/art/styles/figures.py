"""The parts of a hero and of a pet, cut to the rigs. A part is drawn at its rig's size only."""

from ...fields import integer, one_of, text
from ..paint import Canvas, emoji, metal, shaded, union, within, without
from ..rigs import HERO, PET
from ..theme import GOLD, OUTLINE, WHITE, colour, darker, faded, lighter
from . import style

SKINS = ("ffd9b3", "f3c08f", "d9a06b", "ffe4cc", "a8703f")
HAIRS = ("5a3320", "f0c24c", "2a2438", "c8482c", "e6e8f2", "3c62b8", "9a5ac8")
WEAPONS = ("fist", "sword", "axe", "staff", "spear", "hammer", "bow")
LEATHER, STEEL = colour("6a4028"), colour("silver")
HERO_SIZES = {name: joint.size for name, joint in HERO.items() if name != "weapon"} | {"head2": HERO["head"].size}


def _eyes(canvas, xs, y, is_hurt):
    for x in xs:
        if is_hurt:
            towards = 4 if x == xs[0] else -4
            canvas.fill(canvas.stroke([(x - towards, y - 4), (x + towards, y), (x - towards, y + 4)], 2.2), OUTLINE)
        else:
            canvas.fill(canvas.ellipse((x - 3.8, y - 6, x + 3.8, y + 6)), [OUTLINE, colour("4a3a7a")])
            canvas.fill(canvas.ellipse((x - 1.4, y - 4.5, x + 2, y - 0.8)), WHITE)


def _headgear(canvas, kind, color):
    if kind == 1:  # A helmet with a plume.
        canvas.outlined(canvas.ellipse((20, 3, 48, 22)), shaded(color))
        canvas.outlined(within(canvas.ellipse((9, 14, 75, 72)), canvas.rounded((0, 0, 84, 41), 0)), shaded(STEEL, 0.6))
        canvas.outlined(canvas.rounded((8, 37, 76, 44), 3), shaded(GOLD, 0.5), 1)
    elif kind == 2:  # A wizard's hat.
        canvas.outlined(canvas.ellipse((3, 26, 81, 43)), shaded(darker(color, 0.2)))
        canvas.outlined(canvas.polygon([(20, 33), (30, 12), (16, 4), (44, 3), (64, 33), (42, 37)]), shaded(color))
        canvas.fill(canvas.stroke([(22, 31), (42, 34), (62, 31)], 4), GOLD)
    elif kind == 3:  # A headband.
        canvas.outlined(canvas.stroke([(4, 48), (13, 39), (42, 35), (71, 37)], 6), shaded(color), 1)
    elif kind == 4:  # A crown.
        spikes = [(26, 25), (23, 7), (34, 15), (42, 3), (50, 15), (61, 7), (58, 25)]
        canvas.outlined(canvas.polygon(spikes), shaded(GOLD, 0.6))
        canvas.fill(canvas.ellipse((39, 15, 45, 22)), color)


def _head(canvas, color, skin, seed, is_hurt):
    hair = shaded(colour(HAIRS[seed % len(HAIRS)]), 0.25, 0.2)
    canvas.outlined(canvas.ellipse((8, 16, 74, 78 if seed % 2 else 68)), hair)
    canvas.outlined(canvas.ellipse((17, 26, 75, 80)), shaded(skin, 0.15, 0.1), 1.2)
    hairline = [(8, 62), (22, 60), (27, 44), (35, 48), (44, 38), (52, 46), (61, 38), (78, 50)]
    fringe = canvas.polygon([*hairline, (78, 8), (8, 8)])
    canvas.outlined(within(fringe, canvas.ellipse((9, 16, 77, 76))), hair, 1)
    _eyes(canvas, (44, 63), 57, is_hurt)
    canvas.glow((28, 60, 44, 72), faded(colour("ff6a6a"), 190))
    mouth = canvas.ellipse((50, 67, 58, 75)) if is_hurt else canvas.stroke([(50, 69), (54, 71), (58, 69)], 1.6)
    canvas.fill(mouth, colour("8a3030"))
    _headgear(canvas, seed % 6, color)


def _body(canvas, color):
    tunic = union(canvas.rounded((8, 3, 42, 40), 12), canvas.polygon([(9, 26), (41, 26), (47, 52), (3, 52)]))
    canvas.outlined(tunic, shaded(color, 0.3, 0.3))
    canvas.fill(within(tunic, canvas.rounded((0, 48, 50, 56), 0)), GOLD)
    canvas.fill(canvas.stroke([(17, 6), (27, 20), (36, 6)], 3), lighter(GOLD, 0.3))
    canvas.fill(within(tunic, canvas.rounded((0, 32, 50, 39), 0)), LEATHER)
    canvas.outlined(canvas.rounded((23, 31, 32, 40), 2), shaded(GOLD, 0.5), 1)


@style((56, 56))
def portrait(canvas, color: colour = "blue", seed: integer = 0):
    """The head of the figure with that colour and seed, shrunk to fit."""
    head = Canvas(HERO_SIZES["head"])
    figure(head, "head", color, seed)
    head.image.thumbnail(canvas.size)
    canvas.put(head.image, canvas.centre)


@style(lambda options: HERO_SIZES[options["part"]])
def figure(canvas, part: one_of(tuple(HERO_SIZES), "part") = "head", color: colour = "blue", seed: integer = 0,
           face: text = ""):
    """`seed` picks skin, hair and headgear. A monster has a glyph for its `face`, and skin of its colour."""
    skin = lighter(color, 0.25) if face else colour(SKINS[seed % len(SKINS)])
    if part in ("head", "head2") and face:
        canvas.put(emoji(face, (72, 72)), (43, 46))
    elif part in ("head", "head2"):
        _head(canvas, color, skin, seed, is_hurt=part == "head2")
    elif part == "body":
        _body(canvas, color)
    elif part in ("larm", "rarm"):
        tone = darker(color, 0.25) if part == "larm" else color
        canvas.outlined(canvas.ellipse((6, 28, 18, 40)), skin, 1.2)
        canvas.outlined(canvas.rounded((6, 6, 18, 31), 5), shaded(tone), 1.2)
        canvas.outlined(canvas.ellipse((3, 2, 21, 17)), shaded(GOLD if seed % 2 else STEEL, 0.5), 1.2)
    elif part == "rhand":
        canvas.outlined(canvas.ellipse((3, 3, 17, 17)), shaded(skin, 0.1, 0.1), 1.2)
    elif part in ("lleg", "rleg"):
        canvas.outlined(canvas.rounded((5, 2, 19, 28), 5), darker(color, 0.6 if part == "lleg" else 0.45), 1.2)
        boot = union(canvas.rounded((4, 22, 20, 39), 3), canvas.rounded((4, 30, 27, 40), 5))
        canvas.outlined(boot, shaded(LEATHER), 1.2)
    else:
        cape = canvas.polygon([(30, 4), (50, 4), (50, 58), (34, 63), (20, 57), (3, 60), (14, 30)])
        canvas.outlined(cape, shaded(darker(color, 0.35), 0.1, 0.35))


@style(lambda options: HERO["rhand" if options["kind"] == "fist" else "weapon"].size)
def weapon(canvas, kind: one_of(WEAPONS, "weapon") = "sword", color: colour = "silver"):
    """It points to the right, from a grip at (24, 32). A fist takes the place of the hand."""
    if kind == "fist":
        canvas.outlined(canvas.rounded((2, 2, 18, 18), 6), metal(color), 1.2)
        return
    if kind == "bow":
        canvas.fill(canvas.stroke([(12, 4), (12, 60)], 1), WHITE)
        limb = without(canvas.ellipse((-8, 3, 28, 61)), canvas.ellipse((-16, 3, 22, 61)))
        canvas.outlined(within(limb, canvas.rounded((10, 0, 40, 64), 0)), shaded(color), 1.2)
        canvas.outlined(canvas.stroke([(12, 32), (56, 32)], 2), LEATHER, 1)
        canvas.outlined(canvas.polygon([(54, 27), (66, 32), (54, 37)]), STEEL, 1)
        return
    canvas.outlined(canvas.stroke([(12, 32), (36 if kind == "sword" else 84, 32)], 5), shaded(LEATHER), 1.2)
    if kind == "sword":
        canvas.outlined(canvas.polygon([(36, 26), (92, 25), (106, 32), (92, 39), (36, 38)]), metal(color), 1.2)
        canvas.outlined(canvas.stroke([(35, 20), (35, 44)], 5), shaded(GOLD, 0.5), 1.2)
    elif kind == "axe":
        notches = union(canvas.ellipse((46, 18, 74, 46)), canvas.ellipse((82, 18, 110, 46)))
        blade = without(canvas.ellipse((56, 8, 100, 56)), notches)
        canvas.outlined(blade, metal(color), 1.2)
    elif kind == "staff":
        canvas.glow((66, 10, 110, 54), color)
        canvas.outlined(canvas.ellipse((78, 22, 98, 42)), shaded(color, 0.8), 2, GOLD)
    elif kind == "spear":
        canvas.outlined(canvas.polygon([(76, 32), (85, 23), (107, 32), (85, 41)]), metal(color), 1.2)
    else:
        canvas.outlined(canvas.rounded((68, 13, 94, 51), 5), metal(color), 1.2)


@style(lambda options: PET[options["part"]].size)
def pet(canvas, part: one_of(tuple(PET), "part") = "head", color: colour = "orange", face: text = ""):
    """A small winged beast; with a glyph for its `face` it can be any animal."""
    coat = shaded(color, 0.3, 0.2)
    if part == "head" and face:
        canvas.put(emoji(face, (54, 54)), canvas.centre)
    elif part == "head":
        ears = union(canvas.polygon([(7, 26), (8, 3), (26, 16)]), canvas.polygon([(32, 15), (48, 3), (51, 26)]))
        canvas.outlined(union(ears, canvas.ellipse((4, 12, 54, 55))), coat)
        canvas.fill(canvas.ellipse((24, 37, 50, 53)), lighter(color, 0.7))
        canvas.fill(canvas.ellipse((35, 39, 42, 44)), OUTLINE)
        _eyes(canvas, (26, 44), 31, is_hurt=False)
    elif part == "body":
        trunk = canvas.ellipse((3, 3, 65, 43))
        canvas.outlined(trunk, coat)
        canvas.fill(within(trunk, canvas.ellipse((14, 28, 66, 56))), lighter(color, 0.6))
    elif part == "tail":
        canvas.outlined(canvas.stroke([(36, 32), (22, 30), (13, 22), (11, 12)], 8), coat)
        canvas.outlined(canvas.ellipse((3, 3, 19, 20)), lighter(color, 0.65), 1.2)
    elif part == "rwing":
        wing = [(42, 38), (36, 14), (4, 3), (11, 16), (6, 22), (17, 26), (15, 33), (26, 33)]
        canvas.outlined(canvas.polygon(wing), shaded(lighter(color, 0.45), 0.6, 0.15), 1.2)
    elif part == "chin":
        canvas.outlined(canvas.polygon([(3, 3), (27, 3), (17, 17)]), shaded(colour("red")), 1.2)
    else:
        leg = union(canvas.rounded((3, 2, 15, 25), 6), canvas.rounded((3, 17, 18, 26), 4))
        canvas.outlined(leg, shaded(darker(color, 0.3)) if part in ("arm3", "arm4") else coat, 1.2)
