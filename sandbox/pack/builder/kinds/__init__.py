"""The kinds of file. Every module of this folder is loaded, and announces its own with `@kind`."""

import importlib
import pkgutil
from dataclasses import dataclass
from functools import cache
from typing import Callable

from ..errors import PackError

_kinds = {}


@dataclass
class Kind:
    name: str
    build: Callable
    folder: str
    extensions: tuple
    merges: bool
    stage: int


def kind(name, folder="", extensions=(), merges=False, stage=0):
    """Registers `build(pack, definition)`.

    A heading means this kind when it starts with `name` or ends in one of `extensions`. With `merges`, any number of
    sources add keys to one file, and the body is a dictionary of definitions. A higher `stage` is built later, and may
    look up what the lower ones left in the pack.
    """

    def register(build):
        _kinds[name] = Kind(name, build, folder, extensions, merges, stage)
        return build

    return register


@cache
def in_build_order():
    for module in pkgutil.iter_modules(__path__):
        importlib.import_module(f"{__name__}.{module.name}")
    return sorted(_kinds.values(), key=lambda each: each.stage)


def of_heading(heading):
    """Answers the kind and the file name."""
    known = in_build_order()
    first_word, _, rest = heading.partition(" ")
    if rest and first_word in _kinds:
        return _kinds[first_word], rest
    is_word_file_or_no_plist = "/" not in heading or not heading.endswith(".plist")
    for candidate in known:
        if heading.endswith(candidate.extensions) and is_word_file_or_no_plist:
            return candidate, heading
    raise PackError(f'what is "{heading}"? Put its kind before it: {", ".join(sorted(_kinds))}')
