"""Things that other things stand on."""

from PIL import Image

from ...fields import number
from ..paint import inset, metal, shaded, within, without
from ..theme import BLACK, GOLD, OUTLINE, WHITE, colour, darker, faded, is_light, lighter
from . import style


def _stud(canvas, x, y, reach, trim):
    corners = [(x, y - reach), (x + reach, y), (x, y + reach), (x - reach, y)]
    canvas.fill(canvas.polygon(corners), shaded(trim, 0.6, 0.3))


@style((400, 300), surface="color")
def panel(canvas, color: colour = "night", trim: colour = "gold"):
    """A window in a metal frame."""
    frame = 5 if canvas.least_side >= 120 else 3
    radius = min(20, canvas.least_side / 4)
    outer = inset(canvas.box, 3)
    edge = canvas.rounded(outer, radius)
    canvas.shadow(edge, blur=1.5, drop=1, alpha=150)
    canvas.fill(edge, OUTLINE)
    face_box = inset(outer, frame + 2)
    face = canvas.rounded(face_box, radius - frame - 2)
    canvas.fill(canvas.rounded(inset(outer, 1), radius - 1), metal(trim))
    canvas.fill(canvas.rounded(inset(face_box, -1), radius - frame - 1), darker(trim, 0.7))
    canvas.fill(face, shaded(color, 0.1, 0.1 if is_light(color) else 0.4))
    aged_edge = (110, 60, 10, 150) if is_light(color) else faded(BLACK, 190)
    canvas.inner_shade(face, min(14, canvas.least_side / 10), aged_edge)
    if canvas.least_side >= 160:
        line = inset(face_box, 6)
        canvas.fill(without(canvas.rounded(line, 8), canvas.rounded(inset(line, 1), 7)), faded(trim, 80))
        for x in (line[0] + 3, line[2] - 3):
            for y in (line[1] + 3, line[3] - 3):
                _stud(canvas, x, y, 6, trim)


@style((300, 200), surface="color")
def well(canvas, color: colour = "141a33d0", radius: number = 10):
    """A hollow in a panel, for a list or a block of text."""
    hollow = canvas.rounded(inset(canvas.box, 1), radius)
    canvas.fill(without(canvas.rounded(canvas.box, radius + 1), hollow), [faded(BLACK, 110), faded(WHITE, 60)])
    canvas.fill(hollow, color)
    canvas.inner_shade(hollow, 3, faded(BLACK, 90 if is_light(color) else 170), drop=2)


@style((400, 80), surface="color")
def card(canvas, color: colour = "slate", trim: colour = "clear", radius: number = 10):
    """A raised row or tile. A `trim` marks the chosen one."""
    outer = (1, 1, canvas.width - 1, canvas.height - 2)
    edge = canvas.rounded(outer, radius)
    canvas.shadow(edge, blur=1, drop=1)
    canvas.fill(edge, darker(color, 0.6))
    rim = shaded(trim, 0.5) if trim[3] else [lighter(color, 0.4), darker(color, 0.1)]
    canvas.fill(canvas.rounded(inset(outer, 1), radius - 1), rim)
    depth = 4 if trim[3] else 2
    face = canvas.rounded(inset(outer, depth), radius - depth)
    canvas.fill(face, shaded(color, 0.1, 0.1 if is_light(color) else 0.22))


@style((160, 32), surface="color")
def plate(canvas, color: colour = "0c0f20b4", trim: colour = "gold/110"):
    """A pill behind a name or a number."""
    face = canvas.rounded(inset(canvas.box, 1), canvas.least_side)
    canvas.fill(without(canvas.rounded(canvas.box, canvas.least_side), face), trim)
    canvas.fill(face, color)


@style((280, 48), surface="color")
def field(canvas, color: colour = "fbf3dc"):
    """The ground of an edit box."""
    canvas.fill(canvas.rounded(canvas.box, 9), OUTLINE)
    canvas.fill(canvas.rounded(inset(canvas.box, 1), 8), shaded(darker(GOLD, 0.2)))
    face = canvas.rounded(inset(canvas.box, 3), 6)
    canvas.fill(face, color)
    canvas.inner_shade(face, 2, faded(BLACK, 120), drop=2)


@style((240, 100), surface="color", margins=(0.12, 0.05, 0.2))
def bubble(canvas, color: colour = "cream", tail: number = 0.25):
    """Speech; its tail hangs at that fraction of the width."""
    foot, x = canvas.height - min(14, canvas.height / 5), canvas.width * tail
    body = canvas.rounded((3, 3, canvas.width - 3, foot), 14)
    body.paste(255, mask=canvas.polygon([(x - 9, foot - 2), (x + 11, foot - 2), (x - 4, canvas.height - 2)]))
    canvas.outlined(body, shaded(color, 0.4, 0.08))


@style((360, 56), surface="dark", margins=(0.8, 0.04, 0.2))
def ribbon(canvas, color: colour = "b02a34"):
    """A banner with folded tails, for a title."""
    width, height = canvas.size
    tail, foot = min(height * 0.62, width / 6), height * 0.8
    for side in (lambda x: x, lambda x: width - x):
        swallow = [(2, height * 0.28), (tail * 1.5, height * 0.28), (tail * 1.5, height - 3), (2, height - 3),
                   (tail * 0.45, height * 0.62)]
        canvas.outlined(canvas.polygon([(side(x), y) for x, y in swallow]), shaded(darker(color, 0.3), 0.05), 1)
        fold = [(tail, foot), (tail * 1.5, foot), (tail * 1.5, height - 3)]
        canvas.fill(canvas.polygon([(side(x), y) for x, y in fold]), darker(color, 0.7))
    band = (tail, 1, width - tail, foot + 1)
    canvas.fill(canvas.rounded(band, 5), OUTLINE)
    canvas.fill(canvas.rounded(inset(band, 1), 4), metal(GOLD))
    canvas.fill(canvas.rounded(inset(band, 2, 4), 2), shaded(color, 0.2, 0.35))


def _fading_band(canvas, box, paint):
    band = canvas.rounded(box, 0)
    ends = Image.new("L", (canvas.width, 1))
    ends.putdata([min(255, round(1100 * min(x, canvas.width - 1 - x) / canvas.width)) for x in range(canvas.width)])
    canvas.fill(within(band, ends.resize(canvas.size)), paint)


@style((300, 34), surface="dark", margins=(0.8, 0, 0))
def heading(canvas, color: colour = "0c0f20b4", trim: colour = "gold"):
    """A band that fades out at both ends, for the title of a section."""
    _fading_band(canvas, canvas.box, color)
    for top in (0, canvas.height - 1):
        _fading_band(canvas, (0, top, canvas.width, top + 1), trim)


@style((300, 2))
def line(canvas, color: colour = "gold/170"):
    _fading_band(canvas, canvas.box, color)


@style((64, 64), surface="color")
def solid(canvas, color: colour = "black/150", radius: number = 0):
    canvas.fill(canvas.rounded(canvas.box, radius), color)


@style((2, 2), glyph_share=1, margins=(0, 0, 0))
def blank(canvas):
    """Nothing but a size."""


@style((64, 64), glyph_share=1, margins=(0, 0, 0))
def glyph(canvas):
    """No ground: only the glyph or the text."""
