"""The colours of the sample game. A colour is (red, green, blue, alpha)."""

import colorsys
import re

from ..errors import unknown
from ..fields import expected, integer, list_of

PALETTE = {
    # Surfaces
    "night": "27335c", "slate": "3a4668", "wine": "58233a", "forest": "1f4a42", "wood": "6b4226", "stone": "5c6070",
    "parchment": "f3e2b8", "sand": "dcbf88",
    # Accents; grey, green, blue, purple, orange and red are also the qualities of items
    "gold": "f2b632", "yellow": "ffe14d", "orange": "ee8425", "red": "d63c38", "pink": "ef6fa8", "purple": "9651dc",
    "blue": "3584e4", "sky": "7cc8f8", "teal": "22b0a8", "green": "4cae3c", "brown": "96603a", "grey": "8a909c",
    "silver": "c6cedb", "cream": "fff3d6", "white": "ffffff", "black": "000000", "ink": "46280f", "clear": "00000000",
}
# The accents are too deep for letters on a dark surface.
BRIGHT_INKS = {"gold": "ffd863", "red": "ff6a5e", "green": "86e86a", "blue": "78bcff", "purple": "cf9bff",
               "grey": "aab2c4"}


def colour(value):
    """Reads a name, rrggbb, rrggbbaa, [r, g, b], [r, g, b, a], "name/alpha", or "hue17" for the 17th of many hues."""
    if not isinstance(value, str):
        channels = list_of(integer)(value)
        if len(channels) not in (3, 4) or not all(0 <= channel <= 255 for channel in channels):
            raise expected("three or four numbers of 0 to 255", value)
        return (*channels, 255)[:4]
    name, _, alpha = value.partition("/")
    if alpha:
        return colour([*colour(name)[:3], alpha])
    if numbered := re.fullmatch(r"hue(\d+)", name):
        golden_turn = int(numbered[1]) * 0.381966 % 1
        return (*(round(255 * channel) for channel in colorsys.hsv_to_rgb(golden_turn, 0.66, 0.8)), 255)
    digits = PALETTE.get(name, name.removeprefix("#"))
    if not re.fullmatch(r"([0-9a-fA-F]{2}){3,4}", digits):
        raise unknown("colour", name, PALETTE)
    return (*bytes.fromhex(digits), 255)[:4]


def ink(value):
    """Reads the colour of a label."""
    return colour(BRIGHT_INKS.get(value, value) if isinstance(value, str) else value)


def mix(first, second, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(first, second))


def lighter(base, amount):
    return mix(base, (255, 252, 238, base[3]), amount)


def darker(base, amount):
    return mix(base, (14, 8, 22, base[3]), amount)


def faded(base, alpha):
    return (*base[:3], alpha)


def is_light(base):
    return 0.3 * base[0] + 0.59 * base[1] + 0.11 * base[2] > 165


def _luminance(base):
    """As the common accessibility rule measures it."""
    linear = [(c / 255 / 12.92) if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in base[:3]]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


def contrast(one, other):
    darker_one, lighter_one = sorted((_luminance(one), _luminance(other)))
    return (lighter_one + 0.05) / (darker_one + 0.05)


# The light ink must read on a ground by this much, with room for the gloss of a button, or the dark one goes there.
LEAST_CONTRAST = 3.2


def wants_dark_ink(base):
    """Whether letters on it are dark: on light grounds, and on mid-tones such as orange and green, where light ones
    would not read."""
    return contrast(LIGHT_INK, base) < LEAST_CONTRAST and contrast(DARK_INK, base) > contrast(LIGHT_INK, base)


WHITE, BLACK, GOLD = colour("white"), colour("black"), colour("gold")
LIGHT_INK, DARK_INK = colour("cream"), colour("ink")
OUTLINE = colour("21130c")
