"""Drawing with smooth edges. A shape is a mask of the canvas's size; a box is (left, top, right, bottom)."""

from functools import lru_cache

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from ..errors import PackError
from .theme import BLACK, OUTLINE, WHITE, darker, faded, lighter, mix

FONTS = "/usr/share/fonts/truetype/"
EMOJI_PT = 109  # The one size that the emoji font has.
SUPERSAMPLING = 4
_HARDEN_FRINGE = [max(0, min(255, 4 * level - 32)) for level in range(256)]


@lru_cache(maxsize=None)
def _font(pt, bold):
    return ImageFont.truetype(f"{FONTS}dejavu/DejaVuSans{'-Bold' if bold else ''}.ttf", pt)


@lru_cache(maxsize=None)
def text_width(text, pt, bold):
    return max(_font(pt, bold).getlength(line) for line in text.split("\n"))


@lru_cache(maxsize=1)
def _emoji_font():
    return ImageFont.truetype(FONTS + "noto/NotoColorEmoji.ttf", EMOJI_PT)


@lru_cache(maxsize=512)
def _whole_emoji(glyph):
    image = Image.new("RGBA", (round(_emoji_font().getlength(glyph)) + 8, 136))
    ImageDraw.Draw(image).text((4, 4), glyph, font=_emoji_font(), embedded_color=True)
    if not (bounds := image.getchannel("A").getbbox()):
        raise PackError(f'"{glyph}" is not in the emoji font; letters and signs go under "text"')
    return image.crop(bounds)


def emoji(glyph, size):
    """The glyph, as large as fits in `size`."""
    image = _whole_emoji(glyph)
    scale = min(size[0] / image.width, size[1] / image.height)
    return image.resize((max(round(image.width * scale), 1), max(round(image.height * scale), 1)), Image.LANCZOS)


def gradient(size, colours):
    """From top to bottom, through evenly spaced colours."""
    column = Image.new("RGBA", (1, size[1]))
    places = (row / max(size[1] - 1, 1) * (len(colours) - 1) for row in range(size[1]))
    column.putdata([mix(colours[int(at)], colours[min(int(at) + 1, len(colours) - 1)], at % 1) for at in places])
    return column.resize(size, Image.NEAREST)


def shaded(base, light=0.25, dark=0.25):
    return [lighter(base, light), base, darker(base, dark)]


def metal(base):
    return [lighter(base, 0.7), base, darker(base, 0.3), lighter(base, 0.1), darker(base, 0.45)]


def inset(box, across, down=None):
    down = across if down is None else down
    return (box[0] + across, box[1] + down, box[2] - across, box[3] - down)


def blurred(shape, radius):
    return shape.filter(ImageFilter.GaussianBlur(radius))


def moved(shape, across, down):
    result = Image.new("L", shape.size)
    result.paste(shape, (round(across), round(down)))
    return result


def grown(shape, pixels):
    """Wider all round, by about that many pixels."""
    return blurred(shape, pixels).point(_HARDEN_FRINGE)


without, within, union = ImageChops.subtract, ImageChops.multiply, ImageChops.lighter


@lru_cache(maxsize=128)
def _disc(diameter):
    large = Image.new("L", (diameter * SUPERSAMPLING,) * 2)
    ImageDraw.Draw(large).ellipse((0, 0, large.width - 1, large.height - 1), fill=255)
    return large.reduce(SUPERSAMPLING)


@lru_cache(maxsize=1)
def _falloff():
    return Image.radial_gradient("L").point(lambda level: round(255 * max(0, 1 - level / 180) ** 1.6))


class Canvas:
    def __init__(self, size):
        self.image = Image.new("RGBA", size)
        self.size = self.width, self.height = size
        self.box = (0, 0, *size)
        self.centre = (self.width / 2, self.height / 2)
        self.least_side = min(size)

    def rounded(self, box, radius):
        """Only the corners are supersampled, which keeps large panels cheap."""
        left, top, right, bottom = (round(edge) for edge in box)
        shape = Image.new("L", self.size)
        if right <= left or bottom <= top:
            return shape
        shape.paste(255, (left, top, right, bottom))
        if (radius := int(min(radius, (right - left) / 2, (bottom - top) / 2))) > 0:
            for x, from_x in ((left, 0), (right - radius, radius)):
                for y, from_y in ((top, 0), (bottom - radius, radius)):
                    shape.paste(_disc(2 * radius).crop((from_x, from_y, from_x + radius, from_y + radius)), (x, y))
        return shape

    def _supersampled(self, draw):
        scale = SUPERSAMPLING if self.width * self.height < 100_000 else 2
        large = Image.new("L", (self.width * scale, self.height * scale))
        draw(ImageDraw.Draw(large), scale)
        return large.reduce(scale)

    def ellipse(self, box):
        ordered = (box[0], box[1], max(box[0], box[2]), max(box[1], box[3]))
        return self._supersampled(lambda pen, scale: pen.ellipse([edge * scale for edge in ordered], fill=255))

    def polygon(self, points):
        return self._supersampled(lambda pen, scale: pen.polygon([(x * scale, y * scale) for x, y in points], fill=255))

    def stroke(self, points, width):
        """A line with round ends."""

        def draw(pen, scale):
            pen.line([(x * scale, y * scale) for x, y in points], fill=255, width=round(width * scale))
            for x, y in points:
                pen.ellipse([edge * scale for edge in inset((x, y, x, y), -width / 2)], fill=255)

        return self._supersampled(draw)

    def fractions(self, *points):
        return [(x * self.width, y * self.height) for x, y in points]

    def fill(self, shape, paint):
        """`paint` is a colour, or a list of them for a gradient over the shape's height."""
        if not (bounds := shape.getbbox()):
            return
        size = (bounds[2] - bounds[0], bounds[3] - bounds[1])
        layer = gradient(size, paint) if isinstance(paint, list) else Image.new("RGBA", size, paint)
        layer.putalpha(within(layer.getchannel("A"), shape.crop(bounds)))
        self.image.alpha_composite(layer, bounds[:2])

    def outlined(self, shape, paint, width=1.5, outline=OUTLINE):
        self.fill(grown(shape, width), outline)
        self.fill(shape, paint)

    def shadow(self, shape, blur=2, drop=2, alpha=120):
        self.fill(blurred(moved(shape, 0, drop), blur), faded(BLACK, alpha))

    def inner_shade(self, shape, blur, shade, drop=0):
        self.fill(without(shape, blurred(moved(shape, 0, drop), blur)), shade)

    def glow(self, box, shade):
        """A soft light that fades out towards the ellipse of `box`."""
        left, top, right, bottom = (round(edge) for edge in box)
        shape = Image.new("L", self.size)
        shape.paste(_falloff().resize((max(right - left, 1), max(bottom - top, 1)), Image.BILINEAR), (left, top))
        self.fill(shape, shade)

    def put(self, image, centre):
        left, top = round(centre[0] - image.width / 2), round(centre[1] - image.height / 2)
        if left + image.width > 0 and top + image.height > 0:
            self.image.alpha_composite(image, (max(left, 0), max(top, 0)), (max(-left, 0), max(-top, 0)))

    def write(self, text, box, shade=WHITE, pt=None):
        """Bold outlined letters in the middle of `box`, no larger than fits it."""
        width, height = box[2] - box[0], box[3] - box[1]
        pt = max(round(pt or height * 0.8 / (text.count("\n") + 1)), 6)
        while pt > 6 and text_width(text, pt, True) + pt / 6 > width:
            pt -= 1
        for edge, paint in ((max(round(pt / 12), 1), OUTLINE), (0, shaded(shade, 0.6, 0.12))):
            shape = Image.new("L", self.size)
            ImageDraw.Draw(shape).text((box[0] + width / 2, box[1] + height / 2), text, 255, _font(pt, True), "mm",
                                       align="center", stroke_width=edge)
            self.fill(shape, paint)
