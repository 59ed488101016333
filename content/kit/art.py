"""Pictures as recipes: nothing is drawn until a picture is needed.

Every picture lies around its own origin, in points with y upward, and `a + b` lays b over a. A finished
sprite is centred on its origin.
"""

import functools
import io
import math
import struct
import zlib
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .cache import Keyed, keyed, recipe_key
from .palette import NAVY, WHITE, alpha, rgba
from .registry import ContentError

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_SIZE = 109  # The only size that the font has.
TEXT_FONT = "/usr/share/fonts/opentype/lemonada/Lemonada-{}.otf"


class Paint(Keyed):
    """Colour by place: `at(u, v)` gives RGBA, with u and v running from -1 to 1 across what is painted."""

    def __init__(self, at):
        self.at = at


def _gradient(stops, position):
    """A stop is a colour, or (place from 0 to 1, colour)."""
    places = [s[0] if isinstance(s, tuple) else i / max(len(stops) - 1, 1) for i, s in enumerate(stops)]
    colors = np.array([rgba(s[1] if isinstance(s, tuple) else s) for s in stops])
    colors[:, :3] *= colors[:, 3:]
    return Paint(lambda u, v: np.stack([np.interp(position(u, v), places, c) for c in colors.T], -1))


@keyed
def vertical(*stops):
    """From top to bottom."""
    return _gradient(stops, lambda u, v: (1 - v) / 2)


@keyed
def horizontal(*stops):
    return _gradient(stops, lambda u, v: (1 + u) / 2)


@keyed
def radial(*stops, centre=(0, 0), reach=1):
    """From the centre outward."""
    return _gradient(stops, lambda u, v: np.hypot(u - centre[0], v - centre[1]) / reach)


def painted(coverage, paint, u, v):
    """Premultiplied pixels of a colour or a `Paint` through a mask."""
    if isinstance(paint, Paint):
        return (paint.at(*np.broadcast_arrays(u, v)) * coverage[..., None]).astype(np.float32)
    *color, opacity = rgba(paint)
    return (coverage[..., None] * opacity * np.array([*color, 1])).astype(np.float32)


class Raster(NamedTuple):
    """Premultiplied RGBA from 0 to 1, top row first, and where its top left corner lies."""

    pixels: np.ndarray
    left: int
    top: int

    @property
    def box(self):
        height, width = self.pixels.shape[:2]
        return self.left, self.top - height, self.left + width, self.top

    def grid(self):
        """x and y of the pixels' centres."""
        return pixel_grid(self.box)

    def within(self, box):
        """Cut or padded to (left, bottom, right, top)."""
        left, bottom, right, top = box
        result = Raster(np.zeros((top - bottom, right - left, 4), np.float32), left, top)
        shared = (*np.maximum(box[:2], self.box[:2]), *np.minimum(box[2:], self.box[2:]))
        if shared[0] < shared[2] and shared[1] < shared[3]:
            result.view(shared)[:] = self.view(shared)
        return result

    def view(self, box):
        return self.pixels[self.top - box[3] : self.top - box[1], box[0] - self.left : box[2] - self.left]

    def padded(self, margin):
        left, bottom, right, top = self.box
        margin = math.ceil(margin)
        return self.within((left - margin, bottom - margin, right + margin, top + margin))

    def image(self):
        bytes_ = (np.clip(self.pixels, 0, 1) * 255 + 0.5).astype(np.uint8)
        return Image.frombytes("RGBa", bytes_.shape[1::-1], bytes_.tobytes())

    @staticmethod
    def of(image):
        """A Pillow image, centred on the origin."""
        image = image if image.mode == "RGBa" else image.convert("RGBA").convert("RGBa")
        pixels = np.frombuffer(image.tobytes(), np.uint8).reshape(image.height, image.width, 4)
        pixels = pixels.astype(np.float32) / 255
        np.minimum(pixels[..., :3], pixels[..., 3:], out=pixels[..., :3])
        return Raster(pixels, -(image.width // 2), image.height // 2)


def pixel_grid(box):
    left, bottom, right, top = box
    return np.meshgrid(np.arange(left, right, dtype=np.float32) + 0.5,
                       np.arange(top, bottom, -1, dtype=np.float32) - 0.5)


def _blur(pixels, radius):
    """Three box blurs along each axis, which is as good as a bell curve that ends at `radius`."""
    reach = max(round(radius / 3), 1)
    for axis in (0, 1, 0, 1, 0, 1):
        pixels = pixels.swapaxes(0, axis)
        sums = np.cumsum(np.pad(pixels, [(reach + 1, reach), (0, 0), (0, 0)]), 0)
        pixels = ((sums[2 * reach + 1 :] - sums[: -2 * reach - 1]) / (2 * reach + 1)).swapaxes(0, axis)
    return pixels


class Art(Keyed):
    def __init__(self, draw):
        self.draw = draw

    def _changed(self, change):
        """With `change` applied to the straight colours and the opacity."""

        def draw():
            raster = self.draw()
            opacity = raster.pixels[..., 3:]
            colors = np.clip(change(raster.pixels[..., :3] / np.maximum(opacity, 1e-6)), 0, 1)
            return raster._replace(pixels=np.concatenate([colors * opacity, opacity], -1).astype(np.float32))

        return Art(draw)

    def __add__(self, other):
        return stack(self, other)

    # Place and size.

    @keyed
    def at(self, x, y):
        def draw():
            raster = self.draw()
            return Raster(raster.pixels, raster.left + round(x), raster.top + round(y))

        return Art(draw)

    @keyed
    def scaled(self, x, y=None):
        return Art(lambda: _scaled(self.draw(), x, x if y is None else y))

    @keyed
    def fit(self, width, height=None):
        """Centred, and as large as fits into the box."""

        def draw():
            image = self.draw().image()
            image = image.crop(image.getchannel(3).point(lambda value: value > 4).getbbox())
            scale = min(width / image.width, (height or width) / image.height)
            return Raster.of(image.resize([max(round(n * scale), 1) for n in image.size], Image.LANCZOS))

        return Art(draw)

    @keyed
    def rotated(self, degrees):
        """Clockwise about the origin."""

        def draw():
            image = _centred(self.draw().padded(2)).image()
            image = image.resize((image.width * 2, image.height * 2), Image.BICUBIC)
            return Raster.of(image.rotate(-degrees, Image.BICUBIC, expand=True).reduce(2))

        return Art(draw)

    @keyed
    def flipped(self):
        """Left for right."""

        def draw():
            raster = self.draw()
            return Raster(raster.pixels[:, ::-1], -raster.box[2], raster.top)

        return Art(draw)

    @keyed
    def canvas(self, width, height=None):
        """Cut or padded to exactly this size."""
        height = height or width
        left, top = -(width // 2), height // 2
        return Art(lambda: self.draw().within((left, top - height, left + width, top)))

    @keyed
    def clipped(self, shape):
        def draw():
            raster = self.draw()
            return raster._replace(pixels=raster.pixels * shape.coverage(*raster.grid())[..., None])

        return Art(draw)

    # Colour.

    @keyed
    def faded(self, opacity):
        def draw():
            raster = self.draw()
            return raster._replace(pixels=raster.pixels * opacity)

        return Art(draw)

    @keyed
    def tinted(self, color, amount=0.5):
        return self._changed(lambda colors: colors + (np.array(rgba(color)[:3]) - colors) * amount)

    @keyed
    def recolored(self, tone):
        """In the shades of one tone; black and white, such as eyes, stay."""
        ramp = vertical("#10182c", (0.22, tone.rim), (0.42, tone.dark), (0.62, tone.base), (0.86, tone.light), WHITE)
        return self._changed(lambda colors: ramp.at(0, 1 - 2 * _brightness(colors))[..., :3])

    @keyed
    def saturated(self, amount):
        """0 is grey, 1 unchanged."""
        return self._changed(lambda c: _brightness(c)[..., None] * (1 - amount) + c * amount)

    @keyed
    def silhouette(self, paint, grow=0):
        def draw():
            raster = self.draw().padded(grow)
            height, width = raster.pixels.shape[:2]
            u, v = np.linspace(-1, 1, width)[None], np.linspace(1, -1, height)[:, None]
            return raster._replace(pixels=painted(_dilated(raster.pixels[..., 3], grow), paint, u, v))

        return Art(draw)

    # Effects.

    @keyed
    def blurred(self, radius):
        def draw():
            raster = self.draw().padded(radius + 1)
            return raster._replace(pixels=_blur(raster.pixels, radius))

        return Art(draw)

    def outlined(self, width=3, paint=WHITE):
        return self.silhouette(paint, width) + self

    def shadowed(self, drop=4, blur=5, color=alpha(NAVY, 0.4)):
        return self.silhouette(color).blurred(blur).at(0, -drop) + self

    def glowing(self, color=WHITE, radius=12):
        return self.silhouette(color, min(radius / 3, 5)).blurred(radius) + self


def _brightness(colors):
    return colors @ np.array([0.3, 0.59, 0.11], np.float32)


def _dilated(mask, radius):
    result = mask.copy()
    reach = math.ceil(radius)
    padded = np.pad(mask, reach)
    height, width = mask.shape
    for row in range(2 * reach + 1):
        for column in range(2 * reach + 1):
            weight = min(radius + 1 - math.hypot(row - reach, column - reach), 1)
            if weight > 0:
                np.maximum(result, padded[row : row + height, column : column + width] * weight, out=result)
    return result


def _centred(raster):
    left, bottom, right, top = raster.box
    if abs(left + right) <= 1 and abs(bottom + top) <= 1:
        return raster
    x, y = max(-left, right), max(-bottom, top)
    return raster.within((-x, -y, x, y))


def _scaled(raster, x, y):
    image = _centred(raster).image()
    size = max(round(image.width * x), 1), max(round(image.height * y), 1)
    return Raster.of(image.resize(size, Image.LANCZOS))


@keyed
def stack(*layers):
    """The first at the bottom."""

    def draw():
        rasters = [layer.draw() for layer in layers]
        boxes = np.array([raster.box for raster in rasters])
        result = rasters[0].within((*boxes[:, :2].min(0).tolist(), *boxes[:, 2:].max(0).tolist()))
        for raster in rasters[1:]:
            below = result.view(raster.box)
            below *= 1 - raster.pixels[..., 3:]
            below += raster.pixels
        return result

    return Art(draw)


def drawing(function):
    """Turns a function that returns a Pillow image into one that returns art."""

    @functools.wraps(function)
    def call(*args, **kwargs):
        art = Art(lambda: Raster.of(function(*args, **kwargs)))
        art.key = recipe_key(function, args, kwargs)
        return art

    return call


@functools.cache
def typeface(size, weight="Bold"):
    return ImageFont.truetype(TEXT_FONT.format(weight), size)


@drawing
def _emoji(character):
    image = Image.new("RGBA", (160, 160))
    font = ImageFont.truetype(EMOJI_FONT, EMOJI_SIZE)
    ImageDraw.Draw(image).text((10, 10), character, font=font, embedded_color=True)
    if not image.getbbox():
        raise ContentError(f"there is no emoji {character!r}")
    # Drawn onto clear black, the colours have been multiplied by their opacity already.
    return Image.frombytes("RGBa", image.size, image.tobytes())


def emoji(character, size):
    """As large as fits a square. The originals have about 128 points, so they blur above 200."""
    return _emoji(character).fit(size)


@drawing
def _letters(text, size, weight):
    font = typeface(size, weight)
    left, top, right, bottom = font.getbbox(text)
    mask = Image.new("L", (right - left + 2, bottom - top + 2))
    ImageDraw.Draw(mask).text((1 - left, 1 - top), text, font=font, fill=255)
    return Image.merge("RGBa", [mask] * 4)


def letters(text, size, paint=WHITE, weight="Bold"):
    """One line of plain text, centred on its ink."""
    return _letters(text, size, weight).silhouette(paint)


def to_image(art):
    """The finished picture, with straight alpha."""
    return _centred(art.draw()).image().convert("RGBA")


def encode(image, kind="png"):
    if kind == "png":
        return _png(image)
    stream = io.BytesIO()
    image.convert("RGB").save(stream, "JPEG", quality=92, subsampling=0)
    return stream.getvalue()


PNG_COLOUR_TYPES = {"L": 0, "RGB": 2, "LA": 4, "RGBA": 6}


def _png(image):
    """Rows left unfiltered: drawn art packs about as tightly so, and decodes in half the time, which the first
    screens wait for."""
    # A colour key would need a chunk of its own, which this writer leaves out: as alpha, keyed pixels stay clear.
    if image.mode not in PNG_COLOUR_TYPES or "transparency" in image.info:
        image = image.convert("RGBA")
    rows = np.asarray(image).reshape(image.height, -1)
    data = np.hstack([np.zeros((image.height, 1), np.uint8), rows])  # Each row begins with its filter, none.
    header = struct.pack(">IIBBBBB", image.width, image.height, 8, PNG_COLOUR_TYPES[image.mode], 0, 0, 0)
    chunks = [(b"IHDR", header), (b"IDAT", zlib.compress(data.tobytes(), 9)), (b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body)) for kind, body in chunks
    )
