"""Things to press, and things that show an amount or hold an item."""

from ...fields import flag, integer, one_of
from ..paint import inset, metal, shaded, union, within, without
from ..theme import (BLACK, GOLD, LEAST_CONTRAST, LIGHT_INK, OUTLINE, WHITE, colour, contrast, darker, faded, lighter,
                     mix, wants_dark_ink)
from . import style

# How much darker than its colour the face of a button is on the whole where it is deep, for light letters.
FACE_SHADE = 0.3


def _glossy(canvas, shape_of, color, trim=GOLD):
    """A sweet-like face in a metal rim. `shape_of(depth)` is the outline, that far in from the edge."""
    rim = 3 if canvas.least_side >= 40 else 2
    canvas.shadow(shape_of(0), blur=1, drop=2, alpha=140)
    canvas.fill(shape_of(0), OUTLINE)
    canvas.fill(shape_of(1), metal(trim))
    canvas.fill(shape_of(rim), darker(color, 0.6))
    face = shape_of(rim + 1)
    # Deep enough for light letters to read on a middle tone; on a light one the letters are dark, and it stays light.
    deep = not wants_dark_ink(darker(color, FACE_SHADE))
    shades = (0.16, 0.32, 0.46, 0.28) if deep else (0, 0.18, 0.34, 0.14)
    canvas.fill(face, [darker(color, shade) for shade in shades])
    canvas.inner_shade(face, 2, faded(lighter(color, 0.5), 170), drop=-2)
    upper_half = canvas.rounded((0, 0, canvas.width, canvas.height * 0.47), 0)
    canvas.fill(within(shape_of(rim + 2), upper_half), [faded(WHITE, 100), faded(WHITE, 6)])


def _pressable_box(canvas):
    return (2, 1, canvas.width - 2, canvas.height - 3)


@style((150, 52), surface="color", face_shade=FACE_SHADE, margins=(0.25, 0.02, 0.06), glyph_share=0.56)
def button(canvas, color: colour = "orange", trim: colour = "gold"):
    radius = min(14, canvas.least_side * 0.3)
    _glossy(canvas, lambda depth: canvas.rounded(inset(_pressable_box(canvas), depth), radius - depth), color, trim)


@style((64, 64), surface="color", face_shade=FACE_SHADE, margins=(0.14, 0.02, 0.06), glyph_share=0.58)
def orb(canvas, color: colour = "blue", trim: colour = "gold"):
    """A round button, or a medal."""
    _glossy(canvas, lambda depth: canvas.ellipse(inset(_pressable_box(canvas), depth)), color, trim)


@style((52, 52))
def close(canvas, color: colour = "red"):
    orb(canvas, color, GOLD)
    strokes = (canvas.fractions((0.37, 0.35), (0.63, 0.61)), canvas.fractions((0.63, 0.35), (0.37, 0.61)))
    cross = union(*(canvas.stroke(points, canvas.least_side / 9) for points in strokes))
    canvas.outlined(cross, WHITE, 1, darker(color, 0.6))


@style((140, 46), surface="dark", margins=(0.2, 0.1, 0), glyph_share=0.56)
def tab(canvas, color: colour = "orange", chosen: flag = False):
    """Open at the bottom, where it meets its page."""
    base, trim = (color, GOLD) if chosen else (colour("slate"), colour("7c86a8"))
    outer = (1, 0 if chosen else 3, canvas.width - 1, canvas.height + 20)
    canvas.fill(canvas.rounded(outer, 13), OUTLINE)
    canvas.fill(canvas.rounded(inset(outer, 1), 12), shaded(trim, 0.5, 0.3))
    face = canvas.rounded(inset(outer, 3), 10)
    # Its words are light: on a mid-tone such as orange the face goes deeper, from its top down, for them to read.
    deep = contrast(LIGHT_INK, lighter(base, 0.2)) < LEAST_CONTRAST
    top, middle, bottom = (darker(base, 0.15), darker(base, 0.3), darker(base, 0.5)) if deep else (
        lighter(base, 0.2), darker(base, 0.12), darker(base, 0.4))
    canvas.fill(face, [top, middle, bottom])


@style((240, 22), surface="dark")
def bar(canvas, color: colour = "green", gleam: integer = 130):
    """The filling of a bar; a bar with a figure over it gleams less, for the figure to read in any window."""
    canvas.fill(canvas.rounded(canvas.box, canvas.least_side), shaded(color, 0.3, 0.35))
    shine = (canvas.least_side / 3, canvas.height * 0.12, canvas.width - canvas.least_side / 3, canvas.height * 0.42)
    canvas.fill(canvas.rounded(shine, canvas.least_side), [faded(WHITE, gleam), faded(WHITE, gleam * 30 // 130)])


@style((244, 26), surface="dark")
def track(canvas, trim: colour = "b08a3c"):
    """The groove that a bar runs in."""
    canvas.fill(canvas.rounded(canvas.box, canvas.least_side), shaded(trim, 0.3, 0.3))
    canvas.fill(canvas.rounded(inset(canvas.box, 1), canvas.least_side), [colour("05060e"), colour("232944")])


def _rim(canvas, color):
    radius, width = canvas.least_side / 7, max(round(canvas.least_side / 26), 2)
    opening = canvas.rounded(inset(canvas.box, width + 2), radius - width - 2)
    canvas.fill(without(canvas.rounded(canvas.box, radius), opening), darker(color, 0.8))
    band = without(canvas.rounded(inset(canvas.box, 1), radius - 1),
                   canvas.rounded(inset(canvas.box, width + 1), radius - width - 1))
    canvas.fill(band, metal(color))
    return opening


@style((76, 76), surface="dark")
def slot(canvas, color: colour = "8b7a5a"):
    """An empty cell."""
    hollow = canvas.rounded(inset(canvas.box, 2), canvas.least_side / 7 - 2)
    canvas.fill(hollow, [colour("0e1226"), colour("262e50")])
    canvas.inner_shade(_rim(canvas, color), 3, faded(BLACK, 200), drop=2)


@style((76, 76))
def frame(canvas, color: colour = "gold"):
    """The mark of quality or choice around an item; open in the middle."""
    canvas.inner_shade(_rim(canvas, color), canvas.least_side / 12, faded(lighter(color, 0.15), 255))


@style((64, 64), surface="dark", glyph_share=0.7)
def icon(canvas, color: colour = "blue"):
    """A lit tile behind a glyph: an item, a skill."""
    canvas.fill(canvas.rounded(inset(canvas.box, 1), canvas.least_side / 7), shaded(darker(color, 0.45), 0.05, 0.4))
    canvas.glow(canvas.box, lighter(color, 0.3))
    _rim(canvas, mix(color, colour("silver"), 0.35))


@style((28, 28), surface="color", margins=(0.12, 0, 0))
def badge(canvas, color: colour = "red"):
    """A dot or a pill for a count."""
    canvas.fill(canvas.rounded(canvas.box, canvas.least_side), darker(color, 0.7))
    canvas.fill(canvas.rounded(inset(canvas.box, 1), canvas.least_side), lighter(color, 0.6))
    canvas.fill(canvas.rounded(inset(canvas.box, 2), canvas.least_side), shaded(color, 0.2, 0.2))


_TURNS = {"right": lambda x, y: (x, y), "left": lambda x, y: (1 - x, y),
          "down": lambda x, y: (y, x), "up": lambda x, y: (y, 1 - x)}


@style((44, 44))
def arrow(canvas, color: colour = "gold", to: one_of(tuple(_TURNS), "direction") = "right"):
    outline = ((0.1, 0.34), (0.46, 0.34), (0.46, 0.1), (0.92, 0.5), (0.46, 0.9), (0.46, 0.66), (0.1, 0.66))
    canvas.outlined(canvas.polygon(canvas.fractions(*(_TURNS[to](*at) for at in outline))), shaded(color, 0.55, 0.3))


@style((36, 36))
def tick(canvas, color: colour = "green"):
    mark = canvas.stroke(canvas.fractions((0.2, 0.54), (0.42, 0.76), (0.82, 0.24)), canvas.least_side / 6)
    canvas.outlined(mark, shaded(color, 0.5, 0.1))
