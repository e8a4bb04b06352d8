"""Strict reading of source values. A reader is a function from a source value to a Python one."""

import math

from .errors import PackError, located, unknown
from .source import Each, Map

REQUIRED = object()

# Fractions of a box from its lower-left corner, as the engine counts them.
ANCHORS = {
    "topleft": (0, 1), "top": (0.5, 1), "topright": (1, 1),
    "left": (0, 0.5), "centre": (0.5, 0.5), "center": (0.5, 0.5), "right": (1, 0.5),
    "bottomleft": (0, 0), "bottom": (0.5, 0), "bottomright": (1, 0),
}


def expected(what, value):
    if isinstance(value, Each):
        return PackError(f"this !each has no pattern number {value.level} around it")
    return PackError(f"expected {what}, not {str(value)[:60]!r}")


def text(value):
    if not isinstance(value, str):
        raise expected("a text", value)
    return value


def number(value):
    try:
        if math.isfinite(result := float(value)):
            return int(result) if result.is_integer() else result
    except (TypeError, ValueError):
        pass
    raise expected("a number", value)


def integer(value):
    if not isinstance(result := number(value), int):
        raise expected("a whole number", value)
    return result


def flag(value):
    if value not in ("true", "false", True, False):
        raise expected("true or false", value)
    return value in ("true", True)


def mapping(value):
    if value == "":
        return Map()
    if not isinstance(value, Map):
        raise expected("a map", value)
    return value


def list_of(read, length=None):
    def read_list(value):
        if not isinstance(value, (list, tuple)) or length not in (None, len(value)):
            raise expected(f"a list of {length}" if length else "a list", value)
        return tuple(read(item) for item in value)

    return read_list


def anything(value):
    return value


def one_of(choices, what="choice"):
    """Reads a name of `choices`; when that is a dictionary, answers what the name stands for."""

    def read_choice(value):
        if text(value) not in choices:
            raise unknown(what, value, choices)
        return choices[value] if isinstance(choices, dict) else value

    return read_choice


point = list_of(number, 2)
rectangle = list_of(number, 4)


def pair(value):
    """[x, y], or one number for both."""
    return point(value) if isinstance(value, (list, tuple)) else (number(value),) * 2


def extent(value, largest=4096):
    result = tuple(round(side) for side in pair(value))
    if not all(0 < side <= largest for side in result):
        raise expected(f"a size of 1 to {largest}", value)
    return result


def span(value):
    """The size of something that needs no texture, such as a map that is dragged."""
    return extent(value, largest=16384)


def anchor(value):
    return one_of(ANCHORS, "anchor")(value) if isinstance(value, str) else point(value)


class Fields:
    """The keys of one map. As a context it locates errors, and on leaving refuses the keys that nobody asked for."""

    def __init__(self, value):
        self._map = mapping(value)
        self._asked = set()

    def __contains__(self, key):
        return key in self._map

    def get(self, key, read, default=None):
        self._asked.add(key)
        if key not in self._map:
            if default is REQUIRED:
                raise PackError(f'"{key}" is needed')
            return default
        try:
            return read(self._map[key])
        except PackError as error:
            raise error if error.where else PackError(f"{key}: {error.message}", self._map.place(key)) from None

    def __enter__(self):
        return self

    def __exit__(self, _type, error, _traceback):
        with located(self._map.where):
            if isinstance(error, PackError):
                raise error
            for key in self._map if error is None else ():
                if key not in self._asked:
                    raise unknown("key", key, self._asked)
