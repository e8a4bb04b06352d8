"""The buildings of the home screen. Each form is drawn in hundredths of the picture, standing on its lower edge."""

from ...fields import one_of, text
from ..paint import emoji, moved, union, within, without
from ..theme import BLACK, GOLD, OUTLINE, WHITE, colour, darker, faded, lighter
from . import style

GROUND = 96
TIMBER, LAMPLIGHT = colour("6b4226"), [colour("fff2a8"), colour("f2a632")]


class Mason:
    def __init__(self, canvas, roof, wall):
        self.canvas, self.roofing, self.stone = canvas, roof, wall

    def points(self, *points):
        return [(x * self.canvas.width / 100, y * self.canvas.height / 100) for x, y in points]

    def box(self, left, top, right, bottom):
        return sum(self.points((left, top), (right, bottom)), ())

    def block(self, *box, radius=2):
        return self.canvas.rounded(self.box(*box), radius)

    def oval(self, *box):
        return self.canvas.ellipse(self.box(*box))

    def polygon(self, *points):
        return self.canvas.polygon(self.points(*points))

    def arch(self, x, top, bottom, width):
        rise = width * self.canvas.width / self.canvas.height
        cap = self.oval(x - width / 2, top, x + width / 2, top + rise)
        return union(cap, self.block(x - width / 2, top + rise / 2, x + width / 2, bottom, radius=0))

    def solid(self, shape, base, course=0):
        """Lit from the left. `course` is the height of its rows of stones or tiles, in pixels."""
        canvas = self.canvas
        box = shape.getbbox()
        if box is None:  # too small to cover a pixel at this size
            return
        left, top, right, bottom = box
        canvas.outlined(shape, [lighter(base, 0.25), base, darker(base, 0.18)], 1.3)
        for y in range(top + course, bottom - 2, course) if course else ():
            canvas.fill(within(shape, canvas.rounded((0, y, canvas.width, y + 1), 0)), faded(darker(base, 0.6), 70))
        canvas.fill(without(shape, moved(shape, -(right - left) * 0.16, 0)), faded(darker(base, 0.8), 60))
        canvas.fill(without(shape, moved(shape, 2, 2)), faded(WHITE, 70))

    def wall(self, *box):
        self.solid(self.block(*box), self.stone, 9)

    def roof(self, shape):
        self.canvas.shadow(shape, blur=2, drop=4, alpha=90)
        self.solid(shape, self.roofing, 7)

    def spire(self, left, right, eaves, tip):
        middle, reach = (left + right) / 2, (right - left) / 2
        waist = eaves - (eaves - tip) * 0.3
        self.roof(self.polygon((left, eaves), (middle - reach * 0.55, waist), (middle, tip),
                               (middle + reach * 0.55, waist), (right, eaves)))

    def battlements(self, left, right, top, count):
        width = (right - left) / (2 * count - 1)
        shape = self.block(left, top + 4, right, top + 9)
        for index in range(count):
            shape = union(shape, self.block(left + 2 * index * width, top, left + (2 * index + 1) * width, top + 6))
        self.solid(shape, lighter(self.stone, 0.1))

    def window(self, x, top, width=8, height=12):
        self.canvas.outlined(self.arch(x, top, top + height, width), LAMPLIGHT, 1.3, darker(TIMBER, 0.4))

    def door(self, x, top, width=16):
        self.canvas.outlined(self.arch(x, top, GROUND, width), [TIMBER, darker(TIMBER, 0.55)], 1.5)
        self.canvas.fill(self.block(x - 0.4, top + 1, x + 0.4, GROUND, radius=0), faded(BLACK, 120))

    def flag(self, x, foot):
        self.canvas.fill(self.canvas.stroke(self.points((x, foot), (x, foot - 12)), 2), OUTLINE)
        self.canvas.outlined(self.polygon((x, foot - 12), (x + 11, foot - 9), (x, foot - 5)), GOLD, 1)

    def stripes(self, shape, top, bottom, tops, bottoms, count):
        """Cream bands over every other part of a cloth, from the span `tops` down to the span `bottoms`."""
        self.solid(shape, self.roofing)
        for index in range(1, count, 2):
            upper, lower = ([start + (end - start) * step / count for step in (index, index + 1)]
                            for start, end in (tops, bottoms))
            band = self.polygon((upper[0], top), (upper[1], top), (lower[1], bottom), (lower[0], bottom))
            self.canvas.fill(within(shape, band), [colour("fffaf0"), colour("e2d2b4")])

    def sign(self, glyph, x, y, size, shield=True):
        [centre], side = self.points((x, y)), size * self.canvas.width / 100
        if shield:
            disc = self.canvas.ellipse((centre[0] - side * 0.68, centre[1] - side * 0.68,
                                        centre[0] + side * 0.68, centre[1] + side * 0.68))
            self.canvas.shadow(disc)
            self.canvas.outlined(disc, [colour("fffaf0"), colour("e8cf98")], 1.5, colour("9a6a1c"))
        self.canvas.put(emoji(glyph, (side, side)), centre)


def _cottage(mason, sign):
    mason.wall(66, 14, 77, 45)
    mason.wall(13, 52, 87, GROUND)
    for x in (13, 36, 61, 84):
        mason.solid(mason.block(x, 54, x + 3, GROUND), TIMBER)
    mason.roof(mason.polygon((4, 59), (20, 26), (80, 26), (96, 59)))
    mason.solid(mason.polygon((28, 62), (50, 20), (72, 62)), mason.stone)
    mason.roof(mason.polygon((22, 62), (50, 10), (78, 62), (70, 62), (50, 25), (30, 62)))
    for x in (26, 74):
        mason.window(x, 68, 10, 15)
    mason.door(50, 70)
    mason.sign(sign, 50, 50, 20)


def _tower(mason, sign):
    for left in (14, 66):
        mason.wall(left, 66, left + 20, GROUND)
        mason.spire(left - 4, left + 24, 68, 48)
        mason.window(left + 10, 75, 7, 9)
    mason.solid(mason.polygon((30, GROUND), (34, 36), (66, 36), (70, GROUND)), mason.stone, 9)
    mason.wall(29, 30, 71, 44)
    for x in (38, 50, 62):
        mason.window(x, 34, 6, 7)
    mason.flag(50, 14)
    mason.spire(22, 78, 32, 9)
    mason.door(50, 78)
    mason.sign(sign, 50, 60, 21)


def _keep(mason, sign):
    mason.wall(36, 30, 64, 60)
    mason.flag(50, 14)
    mason.spire(30, 70, 32, 10)
    mason.window(50, 35, 7, 9)
    mason.wall(20, 54, 80, GROUND)
    mason.battlements(22, 78, 47, 6)
    for left in (7, 72):
        mason.wall(left, 46, left + 21, GROUND)
        mason.spire(left - 4, left + 25, 48, 22)
        mason.window(left + 10.5, 56)
    mason.door(50, 76, 20)
    mason.sign(sign, 50, 62, 18)


def _tent(mason, sign):
    mason.stripes(mason.polygon((10, GROUND), (15, 56), (85, 56), (90, GROUND)), 56, GROUND, (15, 85), (10, 90), 7)
    mason.canvas.outlined(mason.polygon((36, GROUND), (50, 64), (64, GROUND)), [colour("1c1020"), colour("7a4418")], 1)
    mason.flag(50, 16)
    top = mason.polygon((5, 60), (32, 40), (50, 14), (68, 40), (95, 60))
    for index in range(7):
        top = union(top, mason.oval(5 + index * 90 / 7, 54, 5 + (index + 1) * 90 / 7, 66))
    mason.canvas.shadow(top, drop=4)
    mason.stripes(top, 14, 66, (48, 52), (0, 100), 7)
    mason.sign(sign, 50, 48, 20)


def _stall(mason, sign):
    mason.wall(13, 44, 87, GROUND)
    mason.canvas.outlined(mason.block(20, 58, 80, 82), [colour("2a1810"), colour("a8682c")], 1)
    for x, ware in zip((31, 50, 69), "🧪📜💎"):
        mason.sign(ware, x, 74, 13, shield=False)
    mason.solid(mason.block(16, 81, 84, GROUND), colour("a8703c"), 6)
    mason.roof(mason.polygon((8, 48), (24, 24), (76, 24), (92, 48)))
    awning = mason.polygon((4, 59), (12, 46), (88, 46), (96, 59))
    for index in range(7):
        awning = union(awning, mason.oval(4 + index * 92 / 7, 54, 4 + (index + 1) * 92 / 7, 65))
    mason.stripes(awning, 46, 65, (12, 88), (2, 98), 7)
    mason.sign(sign, 50, 27, 22)


def _temple(mason, sign):
    mason.wall(18, 60, 82, 91)
    mason.wall(30, 30, 70, 56)
    for x in (18, 34, 61, 77):
        mason.solid(mason.block(x, 62, x + 5, 91), colour("c23a30"))
    for x in (28.5, 71.5):
        mason.window(x, 72, 7, 11)
    mason.solid(mason.block(10, 90, 90, GROUND), colour("a8a8b0"))
    mason.door(50, 71)
    for eaves, reach in ((66, 47), (34, 35)):
        mason.roof(mason.polygon((50 - reach, eaves - 8), (60 - reach, eaves - 7), (76 - reach, eaves - 18),
                                 (24 + reach, eaves - 18), (40 + reach, eaves - 7), (50 + reach, eaves - 8),
                                 (44 + reach, eaves), (56 - reach, eaves)))
    mason.solid(mason.oval(46, 8, 54, 17), GOLD)
    mason.sign(sign, 50, 47, 20)


def _dome(mason, sign):
    mason.flag(50, 18)
    mason.roof(mason.oval(18, 16, 82, 90))
    mason.wall(14, 56, 86, GROUND)
    mason.solid(mason.block(10, 52, 90, 59), GOLD)
    for x in (25, 75):
        mason.window(x, 67, 9, 17)
    mason.door(50, 72, 18)
    mason.sign(sign, 50, 46, 22)


def _arena(mason, sign):
    for x in (12, 30, 68, 86):
        mason.flag(x, 38 if x in (30, 68) else 44)
    mason.solid(mason.oval(5, 32, 95, 68), darker(mason.stone, 0.15))
    mason.solid(mason.oval(11, 37, 89, 66), mason.roofing, 5)
    mason.solid(mason.oval(20, 46, 80, 70), colour("f0d490"))
    front = union(mason.block(4, 50, 96, 86, radius=0), mason.oval(4, 74, 96, 98))
    mason.solid(without(front, mason.oval(6, 36, 94, 62)), mason.stone, 10)
    for x, top in ((11, 61), (22, 65), (33, 67), (67, 67), (78, 65), (89, 61)):
        for tier in (0, 15):
            mason.canvas.outlined(mason.arch(x, top + tier, top + tier + 10, 6), darker(TIMBER, 0.4), 1)
    mason.door(50, 80)
    mason.sign(sign, 50, 71, 13)


def _gate(mason, sign):
    mason.solid(mason.arch(50, 16, GROUND, 74), mason.stone, 12)
    mason.canvas.outlined(mason.arch(50, 30, GROUND, 48), [darker(mason.roofing, 0.6), lighter(mason.roofing, 0.4)], 2)
    for left in (7, 73):
        mason.wall(left, 78, left + 20, GROUND)
    mason.sign(sign, 50, 20, 20)


def _pyramid(mason, sign):
    for top, reach in ((76, 46), (58, 36), (40, 26), (22, 15)):
        mason.solid(mason.polygon((50 - reach, top + 20), (54 - reach, top), (46 + reach, top), (50 + reach, top + 20)),
                    mason.stone, 8)
    mason.roof(mason.polygon((36, 24), (50, 8), (64, 24)))
    mason.door(50, 76, 18)
    mason.sign(sign, 50, 54, 20)


def _airship(mason, sign):
    for x in (34, 66):
        mason.canvas.fill(mason.canvas.stroke(mason.points((x, 55), (x, 80)), 2), OUTLINE)
    mason.solid(mason.polygon((20, 36), (3, 12), (8, 36), (3, 60)), GOLD)
    mason.solid(mason.oval(8, 8, 97, 64), mason.roofing)
    mason.canvas.fill(without(mason.oval(8, 18, 97, 54), mason.oval(8, 27, 97, 45)), colour("fff3d6d0"))
    mason.solid(mason.polygon((22, 72), (82, 72), (70, 92), (30, 92)), colour("a8703c"), 7)
    for x in (39, 51, 63):
        mason.window(x, 77, 5, 8)
    mason.sign(sign, 54, 36, 18)


FORMS = {form.__name__[1:]: form
         for form in (_cottage, _tower, _keep, _tent, _stall, _temple, _dome, _arena, _gate, _pyramid, _airship)}


@style((150, 150))
def building(canvas, form: one_of(tuple(FORMS), "form") = "cottage", color: colour = "red", wall: colour = "f0dfb8",
             sign: text = "⭐"):
    """`color` is its roof's, and `sign` the glyph over its door."""
    FORMS[form](Mason(canvas, color, wall), sign)
