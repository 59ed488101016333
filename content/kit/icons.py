"""Small pictures that many screens share, at any size."""

from .art import horizontal, letters, radial, stack, vertical
from .palette import BLUE, GOLD, ICE, PINK, RED, STONE, WHITE, alpha, mix
from .shapes import arc, box, circle, ellipse, heart, line, polygon, sector, star, union


def _rim(size):
    return max(size * 0.035, 1.5)


def glint(size):
    """The white spot on something round and wet."""
    return ellipse(size, size * 0.55).rotated(-35).fill(alpha(WHITE, 0.85))


def coin_icon(size):
    face = circle(size * 0.34)
    emblem = star(size * 0.25)
    return stack(circle(size * 0.48).candy(GOLD, _rim(size)),
                 face.fill(vertical(GOLD.dark, GOLD.base)),
                 face.inner_shadow(alpha(GOLD.rim, 0.55), 0, -size * 0.03, 0.5),
                 emblem.at(0, -size * 0.03).fill(alpha(GOLD.rim, 0.6)),
                 emblem.fill(vertical(WHITE, GOLD.light)),
                 glint(size * 0.16).at(-size * 0.24, size * 0.3)).canvas(size)


def gem_icon(size, tone=PINK):
    """The game's cash."""

    def facet(*points):
        return polygon([(x * size, y * size) for x, y in points])

    outline = facet((-0.25, 0.35), (0.25, 0.35), (0.44, 0.1), (0, -0.41), (-0.44, 0.1))
    return stack(outline.grown(_rim(size) * 1.3).fill(tone.rim),
                 outline.fill(vertical(tone.base, tone.dark)),
                 facet((-0.44, 0.1), (-0.17, 0.1), (0, -0.41)).fill(tone.base),
                 facet((-0.17, 0.1), (0.17, 0.1), (0, -0.41)).fill(vertical(tone.light, tone.base)),
                 facet((-0.25, 0.35), (0.25, 0.35), (0.44, 0.1), (-0.44, 0.1)).fill(horizontal(tone.light, tone.base)),
                 facet((-0.25, 0.35), (0, 0.35), (-0.17, 0.1)).fill(mix(tone.light, WHITE, 0.7)),
                 facet((0, 0.35), (0.25, 0.35), (0.17, 0.1)).fill(mix(tone.light, WHITE, 0.3)),
                 sparkle(size * 0.3).at(-size * 0.22, size * 0.27)).canvas(size)


def heart_icon(size, tone=RED):
    return (heart(size * 0.96).candy(tone, _rim(size), 0.3) + glint(size * 0.2).at(-size * 0.25, size * 0.22)).canvas(size)


def star_icon(size, tone=GOLD):
    shape = star(size * 0.5, inner=0.55, rounding=0.2).at(0, -size * 0.035)
    return (shape.candy(tone, _rim(size), 0.45) + glint(size * 0.13).at(-size * 0.07, size * 0.2)).canvas(size)


def lock_icon(size):
    shackle = box(size * 0.46, size * 0.62, size * 0.23).edge(size * 0.15).at(0, size * 0.1)
    keyhole = circle(size * 0.07).at(0, -size * 0.13) | line([(0, -size * 0.15), (0, -size * 0.28)], size * 0.07)
    return stack(shackle.candy(STONE, _rim(size)),
                 box(size * 0.8, size * 0.58, size * 0.14).at(0, -size * 0.19).candy(GOLD, _rim(size)),
                 keyhole.fill(GOLD.rim)).canvas(size)


def bubble(size, tint=ICE.base):
    radius = size / 2 - 1
    return stack(circle(radius).fill(radial(alpha(tint, 0.05), (0.7, alpha(tint, 0.16)), alpha(tint, 0.6))),
                 circle(radius - 0.6).stroke(alpha(WHITE, 0.6), max(size / 50, 1)),
                 arc(radius * 0.74, 110, 165, size * 0.045).fill(alpha(WHITE, 0.45)),
                 glint(size * 0.27).at(-size * 0.18, size * 0.23)).canvas(size)


def sparkle(size, color=WHITE):
    """A star of four points in a glow."""
    return (glow(size * 0.7, alpha(color, 0.7)) + star(size / 2, 4, 0.2, 0.03).fill(radial(WHITE, color))).canvas(round(size))


def glow(size, color=WHITE):
    return circle(size / 2).fill(radial(color, (0.45, mix(color, alpha(color, 0), 0.55)), alpha(color, 0)))


def ring(size, color=WHITE):
    """A shock wave."""
    return circle(size / 2).fill(radial((0.55, alpha(color, 0)), (0.9, color), alpha(color, 0)))


def rays(size, color=GOLD.light, count=12):
    """The sunburst behind a prize."""
    beams = union(*(sector(size / 2, 360 * i / count, 360 * (i + 0.45) / count) for i in range(count)))
    fading = radial(color, (0.45, alpha(color, 0.5)), (0.97, alpha(color, 0)))
    return (glow(size * 0.7, color) + circle(size / 2).fill(fading).clipped(beams)).canvas(size)


def embossed(shape, tone=BLUE):
    """A white symbol for a button of that tone."""
    return shape.grown(1.5).at(0, -1.5).fill(tone.rim) + shape.grown(1.5).fill(tone.rim) + shape.fill(WHITE)


def headline(text, size, tone=GOLD):
    """Big, juicy lettering, as for a word of praise."""
    body = letters(text, size, vertical(WHITE, (0.25, tone.light), (0.6, tone.base), tone.dark))
    edged = body.outlined(size * 0.06, tone.rim)
    return (edged.silhouette(tone.rim).at(0, -size * 0.06) + edged).outlined(size * 0.05).shadowed()
