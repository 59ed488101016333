"""Outlines as distance fields, so that they have smooth edges at any size and can grow, shrink and merge.

A shape lies around the origin. `a | b` joins, `a & b` intersects and `a - b` cuts out.
"""

import math

import numpy as np

from .art import Art, Raster, painted, pixel_grid, stack, vertical
from .cache import Keyed, keyed
from .palette import NAVY, WHITE, alpha


class Shape(Keyed):
    def __init__(self, distance, box):
        """`distance(x, y)` is negative inside; `box` is (left, bottom, right, top)."""
        self.distance, self.box = distance, box

    @property
    def width(self):
        return self.box[2] - self.box[0]

    @property
    def height(self):
        return self.box[3] - self.box[1]

    def coverage(self, x, y, blur=0):
        inside = np.clip(0.5 - self.distance(x, y) / (1 + 2 * blur), 0, 1)
        return inside * inside * (3 - 2 * inside) if blur else inside

    # New shapes.

    @keyed
    def at(self, dx, dy):
        left, bottom, right, top = self.box
        return Shape(lambda x, y: self.distance(x - dx, y - dy), (left + dx, bottom + dy, right + dx, top + dy))

    @keyed
    def scaled(self, sx, sy=None):
        """A negative factor mirrors."""
        sy = sx if sy is None else sy
        left, bottom, right, top = self.box
        box = _box_around([(left * sx, bottom * sy), (right * sx, top * sy)])
        return Shape(lambda x, y: self.distance(x / sx, y / sy) * min(abs(sx), abs(sy)), box)

    @keyed
    def rotated(self, degrees):
        """Clockwise about the origin."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        corners = [(x * cos + y * sin, y * cos - x * sin) for x in self.box[::2] for y in self.box[1::2]]
        return Shape(lambda x, y: self.distance(x * cos - y * sin, x * sin + y * cos), _box_around(corners))

    @keyed
    def grown(self, amount):
        """Growing rounds the corners; a negative amount shrinks."""
        return Shape(lambda x, y: self.distance(x, y) - amount, _grown(self.box, amount))

    @keyed
    def edge(self, width):
        """A band along the outline."""
        return Shape(lambda x, y: np.abs(self.distance(x, y)) - width / 2, _grown(self.box, width / 2))

    def __or__(self, other):
        return union(self, other)

    @keyed
    def __and__(self, other):
        box = (*map(max, self.box[:2], other.box[:2]), *map(min, self.box[2:], other.box[2:]))
        return Shape(lambda x, y: np.maximum(self.distance(x, y), other.distance(x, y)), box)

    @keyed
    def __sub__(self, other):
        return Shape(lambda x, y: np.maximum(self.distance(x, y), -other.distance(x, y)), self.box)

    # Art.

    def _painted(self, paint, margin, coverage):
        def draw():
            left, bottom, right, top = _grown(self.box, margin)
            box = math.floor(left), math.floor(bottom), math.ceil(right), math.ceil(top)
            x, y = pixel_grid(box)
            u = (2 * x - left - right) / max(self.width, 1)
            v = (2 * y - bottom - top) / max(self.height, 1)
            return Raster(painted(coverage(x, y), paint, u, v), box[0], box[3])

        return Art(draw)

    @keyed
    def fill(self, paint, blur=0):
        return self._painted(paint, blur, lambda x, y: self.coverage(x, y, blur))

    @keyed
    def inner_shadow(self, paint, dx=0, dy=-4, blur=3):
        """What the outline casts inside itself when the light shifts it by (dx, dy)."""
        return self._painted(paint, 0, lambda x, y: self.coverage(x, y) * (1 - self.coverage(x - dx, y - dy, blur)))

    def stroke(self, paint, width=2):
        return self.edge(width).fill(paint)

    def shadow(self, drop=5, blur=6, color=alpha(NAVY, 0.4)):
        return self.at(0, -drop).fill(color, blur)

    def candy(self, tone, rim=3, gloss=0.5):
        """The house style: a rim, a body lit from above, a lip below and a gloss on top."""
        body = self.grown(-rim)
        depth = min(max(min(self.width, self.height) * 0.07, 1.5), 7)
        shine = body.grown(-depth * 0.7)
        return stack(
            self.fill(tone.rim),
            body.fill(vertical(tone.light, (0.5, tone.base), tone.base)),
            body.inner_shadow(tone.dark, 0, depth * 1.2, depth * 0.45),
            body.inner_shadow(alpha(WHITE, 0.55), 0, -depth * 0.4, 0.5),
            shine.fill(vertical(alpha(WHITE, gloss), (0.42, alpha(WHITE, gloss * 0.25)), (0.46, alpha(WHITE, 0)))),
        )


def _grown(box, amount):
    return box[0] - amount, box[1] - amount, box[2] + amount, box[3] + amount


def _box_around(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


@keyed
def union(*shapes, smooth=0):
    """`smooth` fills the creases, as if the shapes had melted together."""

    def distance(x, y):
        result = shapes[0].distance(x, y)
        for shape in shapes[1:]:
            other = shape.distance(x, y)
            melt = np.maximum(smooth - np.abs(result - other), 0) ** 2 / (4 * smooth) if smooth else 0
            result = np.minimum(result, other) - melt
        return result

    corners = [corner for shape in shapes for corner in (shape.box[:2], shape.box[2:])]
    return Shape(distance, _grown(_box_around(corners), smooth / 4))


@keyed
def circle(radius):
    return Shape(lambda x, y: np.hypot(x, y) - radius, (-radius, -radius, radius, radius))


@keyed
def ellipse(width, height):
    a, b = width / 2, height / 2

    def distance(x, y):
        reach = np.maximum(np.hypot(x / a, y / b), 1e-6)
        return np.maximum(reach * (reach - 1) / np.maximum(np.hypot(x / a**2, y / b**2), 1e-9), -min(a, b))

    return Shape(distance, (-a, -b, a, b))


@keyed
def box(width, height, radius=0):
    def distance(x, y):
        dx, dy = np.abs(x) - width / 2 + radius, np.abs(y) - height / 2 + radius
        return np.hypot(np.maximum(dx, 0), np.maximum(dy, 0)) + np.minimum(np.maximum(dx, dy), 0) - radius

    return Shape(distance, (-width / 2, -height / 2, width / 2, height / 2))


def pill(width, height):
    return box(width, height, min(width, height) / 2)


def _distance_to_path(points, x, y):
    nearest = np.inf
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        along = np.clip(((x - ax) * dx + (y - ay) * dy) / max(dx * dx + dy * dy, 1e-9), 0, 1)
        nearest = np.minimum(nearest, (x - ax - along * dx) ** 2 + (y - ay - along * dy) ** 2)
    return np.sqrt(nearest)


@keyed
def line(points, width):
    """Through the points, with round ends."""
    return Shape(lambda x, y: _distance_to_path(points, x, y) - width / 2, _grown(_box_around(points), width / 2))


@keyed
def polygon(points):
    closed = [*points, points[0]]

    def distance(x, y):
        inside = False
        for (ax, ay), (bx, by) in zip(closed, closed[1:]):
            if ay != by:
                inside = inside ^ (((ay > y) != (by > y)) & (x < ax + (y - ay) * (bx - ax) / (by - ay)))
        return _distance_to_path(closed, x, y) * np.where(inside, -1, 1)

    return Shape(distance, _box_around(points))


def polar(radius, degrees):
    """The point at a bearing: 0 is up, 90 is right."""
    return radius * math.sin(math.radians(degrees)), radius * math.cos(math.radians(degrees))


def curve(points, steps=8):
    """The points of a smooth path through the given ones, for `line` and `polygon`."""
    knots = np.array([points[0], *points, points[-1]], float)
    path = []
    for a, b, c, d in zip(knots, knots[1:], knots[2:], knots[3:]):
        for t in np.arange(steps) / steps:
            point = b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))
            path.append(tuple(point.tolist()))
    return [*path, tuple(points[-1])]


def _bearings(radius, start, end):
    steps = max(math.ceil(abs(end - start) / 6), 1)
    return [polar(radius, start + (end - start) * i / steps) for i in range(steps + 1)]


def arc(radius, start, end, width):
    """Between two bearings."""
    return line(_bearings(radius, start, end), width)


def sector(radius, start, end):
    return polygon([(0, 0), *_bearings(radius, start, end)])


def star(radius, points=5, inner=0.52, rounding=0.14):
    blunt = radius * rounding
    corners = [polar((radius - blunt) * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)]
    return polygon(corners).grown(blunt)


def heart(width):
    half = [(0, 0.22), (0.09, 0.33), (0.24, 0.37), (0.39, 0.29), (0.44, 0.12), (0.35, -0.08), (0.17, -0.26), (0, -0.38)]
    right = curve([(x * width, y * width) for x, y in half], 5)
    return polygon(right + [(-x, y) for x, y in right[-2:0:-1]]).grown(width * 0.06)


def plus(size, width):
    return pill(size, width) | pill(width, size)


def cross(size, width):
    return plus(size, width).rotated(45)


def tick(size, width):
    return line([(-0.42 * size, 0), (-0.12 * size, -0.3 * size), (0.42 * size, 0.32 * size)], width)


def arrow(length, width):
    """Points to the right."""
    tip, neck, shaft, head = length / 2 - 3, length / 2 - width * 0.62, width * 0.2, width / 2 - 3
    upper = [(-tip, shaft), (neck, shaft), (neck, head)]
    return polygon([*upper, (tip, 0), *[(x, -y) for x, y in reversed(upper)]]).grown(3)
