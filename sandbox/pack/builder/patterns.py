"""Name patterns: `icon<1..40>.png`, `<01..12>`, `<red|green>`, `<1..5|9>`.

Patterns are numbered from the outside in. Below one, `$1` stands for its value and `!each` for one choice a value.
"""

import itertools
import re

from .source import Each, Map

_PATTERN = re.compile(r"<([^<>]*(?:\.\.|\|)[^<>]*)>")
_RANGE = re.compile(r"(-?\d+)\.\.(-?\d+)")
_REFERENCE = re.compile(r"\$([1-9])")


def is_pattern(name):
    return _PATTERN.search(name) is not None


def _values(pattern):
    for piece in pattern.split("|"):
        if not (ends := _RANGE.fullmatch(piece)):
            yield piece
            continue
        first, last = int(ends[1]), int(ends[2])
        step = 1 if first <= last else -1
        width = len(ends[1]) if ends[1].startswith("0") else 0
        yield from (str(number).zfill(width) for number in range(first, last + step, step))


def expand(name, body, depth=0):
    """Yields (name, body, depth) for each name of the pattern. `depth` counts the patterns that stand around."""
    pieces = _PATTERN.split(name)
    if len(pieces) == 1:
        yield name, body, depth
        return
    for picks in itertools.product(*(enumerate(_values(pattern)) for pattern in pieces[1::2])):
        pieces[1::2] = [value for _, value in picks]
        bound = dict(enumerate(picks, depth + 1))
        yield _substitute("".join(pieces), bound), _substitute(body, bound), depth + len(picks)


def expand_entries(entries, depth):
    """Yields (key, value, place, whether it came from a pattern) for a map whose keys may be patterns."""
    for pattern, body in entries.items():
        for key, value, inner_depth in expand(pattern, body, depth):
            yield key, value, entries.place(pattern), inner_depth > depth


def _substitute(value, bound):
    """`bound` holds (position, value) for each pattern number."""
    if isinstance(value, str):
        if "$" not in value:
            return value
        return _REFERENCE.sub(lambda found: bound.get(int(found[1]), (0, found[0]))[1], value)
    if isinstance(value, list):
        return [_substitute(item, bound) for item in value]
    if isinstance(value, Each):
        if value.level not in bound:
            return Each(_substitute(value.choices, bound), value.level)
        position, _ = bound[value.level]
        return _substitute(value.choices[position % len(value.choices)], bound)
    items = ((_substitute(key, bound), _substitute(item, bound)) for key, item in value.items())
    return Map(items, value.where, value.places)
