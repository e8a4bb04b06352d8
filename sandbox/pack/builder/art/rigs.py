"""How the parts of the jointed figures fit together. Both face right and stand on the origin; y grows downwards."""

from typing import NamedTuple


class Joint(NamedTuple):
    tag: int  # By which the game dresses the part.
    size: tuple
    pivot: tuple  # The point of the picture that it turns about, from its upper-left corner.
    at: tuple  # Where that point lies when the figure stands still.


# In drawing order. The weapon turns about the shoulder, like the arm and the hand, so all three take the same moves.
HERO = {
    "extra1": Joint(12, (56, 66), (40, 6), (-2, -76)),
    "larm": Joint(4, (24, 42), (12, 10), (15, -67)),
    "lleg": Joint(8, (30, 42), (12, 6), (8, -35)),
    "rleg": Joint(9, (30, 42), (12, 6), (-9, -35)),
    "body": Joint(3, (50, 56), (25, 46), (0, -34)),
    "head": Joint(1, (84, 84), (42, 76), (1, -73)),
    "weapon": Joint(10, (110, 64), (24, 6), (-16, -67)),
    "rarm": Joint(5, (24, 42), (12, 10), (-16, -67)),
    "rhand": Joint(6, (20, 20), (10, -16), (-16, -67)),
}
PET = {
    "tail": Joint(55, (42, 40), (36, 32), (-24, -30)),
    "arm3": Joint(53, (20, 28), (9, 6), (-10, -22)),
    "arm4": Joint(54, (20, 28), (9, 6), (20, -22)),
    "body": Joint(57, (68, 46), (34, 23), (0, -32)),
    "arm1": Joint(51, (20, 28), (9, 6), (-18, -20)),
    "arm2": Joint(52, (20, 28), (9, 6), (12, -20)),
    "rwing": Joint(58, (46, 42), (40, 37), (2, -44)),
    "chin": Joint(56, (30, 20), (15, 6), (24, -36)),
    "head": Joint(50, (58, 58), (24, 48), (22, -38)),
}


class Rig(NamedTuple):
    joints: dict
    groups: dict  # Names for parts that usually move as one.
    sheet: str
    prefix: str

    def picture_name(self, part, look, weapon):
        return f"weapon{weapon}-1.png" if part == "weapon" else f"{self.prefix}-{look}-{part}.png"


_ARM = ("weapon", "rarm", "rhand")
RIGS = {
    "hero": Rig(HERO, {"arm": _ARM, "upper": ("extra1", "larm", "body", "head", *_ARM)},
                "coatImages/coat{}.png", "npc"),
    "pet": Rig(PET, {"upper": ("tail", "body", "rwing", "chin", "head")}, "coatImages/pet{}.png", "pet"),
}
