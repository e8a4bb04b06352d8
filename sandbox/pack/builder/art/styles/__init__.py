"""The picture styles. Every module of this folder is loaded, and announces its own with `@style`."""

import inspect
from dataclasses import dataclass
from functools import cache
from typing import Callable

STYLES = {}


@dataclass(frozen=True)
class Style:
    draw: Callable
    size: object  # The default size, or a function of the options that answers it.
    surface: str = None  # What letters stand on: "dark", or "color" for the option of that name.
    face_shade: float = 0  # How much darker than its colour the face that letters stand on is, on the whole.
    glyph_share: float = 0.62  # How much of the picture a glyph on it takes.
    margins: tuple = (0.25, 0, 0)  # Kept free of a caption at the sides, above and below, in heights.
    is_opaque: bool = False

    @cache
    def options(self):
        """(name, reader, default) of each option."""
        parameters = list(inspect.signature(self.draw).parameters.values())[1:]
        return [(parameter.name, parameter.annotation, parameter.default) for parameter in parameters]


def style(size, **traits):
    """Registers `draw(canvas, option: reader = default, ...)` under its name. Its options become keys of the source."""

    def register(draw):
        STYLES[draw.__name__] = Style(draw, size, **traits)
        return draw

    return register
