"""A picture as a value: what to draw, checked and hashable, long before anything is drawn."""

import hashlib
import importlib
import inspect
import io
import pkgutil
from dataclasses import dataclass, replace
from functools import cache
from pathlib import Path

from PIL import Image

from ..errors import unknown
from ..fields import Fields, extent, flag, list_of, number, point, text
from ..source import Map
from . import paint, styles, theme
from .styles import STYLES

for _module in pkgutil.iter_modules(styles.__path__):
    importlib.import_module(f"{styles.__name__}.{_module.name}")


@cache
def _code_digest(style_name):
    """Changes with the code that draws the style, so that editing one module redraws only its pictures."""
    files = (inspect.getfile(STYLES[style_name].draw), paint.__file__, theme.__file__, __file__)
    return hashlib.sha1(b"".join(Path(file).read_bytes() for file in files)).hexdigest()[:12]


@dataclass(frozen=True)
class Picture:
    style: str
    size: tuple
    options: tuple = ()  # (name, value) pairs for the style's function.
    glyph: str = None
    text: tuple = None  # Wording, colour and size of the letters.
    over: tuple = ()  # (picture, centre) pairs.
    turn: float = 0
    mirror: bool = False
    grey: bool = False
    alpha: int = 255
    code: str = ""

    @staticmethod
    def collage(size, placed):
        """`placed` holds (picture, upper-left corner) pairs."""
        over = tuple((picture, (x + picture.size[0] / 2, y + picture.size[1] / 2)) for picture, (x, y) in placed)
        return Picture("blank", size, over=over)

    def identity(self):
        """What the picture shows, whatever code draws it."""
        return replace(self, code="", over=tuple((picture.identity(), at) for picture, at in self.over))

    def resized(self, size):
        across, down = size[0] / self.size[0], size[1] / self.size[1]
        over = tuple((picture.resized((max(round(picture.size[0] * across), 1), max(round(picture.size[1] * down), 1))),
                      (x * across, y * down)) for picture, (x, y) in self.over)
        return replace(self, size=size, over=over)

    def best_extension(self):
        return ".jpg" if STYLES[self.style].is_opaque and self.alpha == 255 else ".png"

    def is_light(self):
        """Whether letters on it must be dark; None when it is nothing to write on."""
        surface = STYLES[self.style].surface
        if surface != "color":
            return {"dark": False}.get(surface)
        return theme.wants_dark_ink(theme.darker(dict(self.options)["color"], STYLES[self.style].face_shade))

    def caption_box(self):
        """(left, top, width, height) of the room for a caption: beside the glyph, if the picture is wide enough."""
        width, height = self.size
        across, above, below = STYLES[self.style].margins
        left = right = min(across * height, width / 5)
        if self.glyph and width >= 2 * height:
            left = height * 0.95
        return (left, above * height, width - left - right, height * (1 - above - below))


def read_style(fields, style_name, with_text=True):
    if style_name not in STYLES:
        raise unknown("style", style_name, STYLES)
    style = STYLES[style_name]
    options = {name: fields.get(name, read, read(default)) for name, read, default in style.options()}
    size = fields.get("size", extent, style.size(options) if callable(style.size) else style.size)
    wording = fields.get("text", text) if with_text else None
    return Picture(
        style_name, size, tuple(options.items()),
        glyph=fields.get("glyph", text) or None,
        text=wording and (wording, fields.get("ink", theme.ink, theme.LIGHT_INK), fields.get("pt", number)),
        over=fields.get("over", list_of(lambda body: _read_overlay(body, size)), ()),
        turn=fields.get("turn", number, 0), mirror=fields.get("mirror", flag, False),
        grey=fields.get("grey", flag, False), alpha=fields.get("alpha", number, 255), code=_code_digest(style_name))


def _read_overlay(body, size):
    with Fields(body) as fields:
        centre = fields.get("at", point, (size[0] / 2, size[1] / 2))
        return read_style(fields, fields.get("style", text, "glyph")), centre


def read_picture(body):
    """Reads a map of keys, a style's name, or a lone glyph."""
    if isinstance(body, str):
        body = Map({"style" if body.isascii() else "glyph": body})
    with Fields(body) as fields:
        return read_style(fields, fields.get("style", text, "glyph"))


def _put_glyph(canvas, picture):
    share = STYLES[picture.style].glyph_share
    has_caption_room = share < 1 and canvas.width >= 2 * canvas.height
    image = paint.emoji(picture.glyph, (canvas.width * share, canvas.height * share))
    canvas.put(image, (canvas.height * 0.58, canvas.height * 0.48) if has_caption_room else canvas.centre)


def _put_text(canvas, picture):
    wording, shade, pt = picture.text
    left, top, width, height = picture.caption_box()
    if picture.glyph and canvas.width < 2 * canvas.height:
        left, top, width, height = 0, canvas.height * 0.72, canvas.width, canvas.height * 0.28
    elif STYLES[picture.style].glyph_share < 1:
        pt = pt or height * 0.55
    canvas.write(wording, (left, top, left + width, top + height), shade, pt)


def draw(picture):
    canvas = paint.Canvas(picture.size)
    STYLES[picture.style].draw(canvas, **dict(picture.options))
    if picture.glyph:
        _put_glyph(canvas, picture)
    for overlay, centre in picture.over:
        canvas.put(draw(overlay), centre)
    if picture.text:
        _put_text(canvas, picture)
    image = canvas.image
    if picture.mirror:
        image = image.transpose(Image.FLIP_LEFT_RIGHT)
    if picture.turn:
        image = image.rotate(-picture.turn, Image.BICUBIC)
    if picture.grey:
        image = image.convert("LA").convert("RGBA")
    if picture.alpha != 255:
        image.putalpha(image.getchannel("A").point(lambda level: round(level * picture.alpha / 255)))
    return image


def encode(picture, extension):
    data = io.BytesIO()
    image = draw(picture)
    if extension == ".jpg":
        on_black = Image.new("RGB", image.size)
        on_black.paste(image, mask=image)
        on_black.save(data, "JPEG", quality=90)
    else:
        image.save(data, "PNG", compress_level=1)
    return data.getvalue()
