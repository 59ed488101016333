"""The sea: plants, rocks and whole backgrounds. What grows has its foot at the origin."""

import math
import random

import numpy as np

from .art import emoji, radial, stack, vertical
from .cache import keyed
from .icons import bubble
from .palette import CORAL, GOLD, GREEN, ORANGE, PINK, PURPLE, SAND, STONE, TEAL, WHITE, Tone, alpha, mix
from .shapes import Shape, circle, ellipse, line, polar, polygon, star, union

# Waters, from the surface to the depth.
LAGOON = Tone("#8cf0f2", "#2fbbe8", "#1683d0", "#0d56a6")
REEF = Tone("#a6f7d8", "#35cfc6", "#1493b8", "#0c6294")
TWILIGHT = Tone("#8fc4ff", "#5a7fe8", "#4349b8", "#2a2880")
ABYSS = Tone("#3aa5dc", "#1a6cb8", "#11448c", "#0a265c")

BACKGROUND_SIZE = (800, 1500)  # Covers the window from 3:4 to 9:19.5.


@keyed
def dunes(width, height, swell=24, seed=0):
    """Ground from y = 0 up to a wavy edge."""
    chance = random.Random(seed)
    waves = [(swell / (i + 1), chance.uniform(0.007, 0.011) * (i + 1), chance.uniform(0, 7)) for i in range(3)]

    def distance(x, y):
        return (y - height - sum(size * np.sin(x * rate + phase) for size, rate, phase in waves)) * 0.9

    return Shape(distance, (-width / 2, 0, width / 2, height + 2 * swell))


def _blade(height, lean, phase):
    left, right = [], []
    for i in range(25):
        t = i / 24
        x = lean * t * t + math.sin(t * (4 + height / 45) + phase) * height * 0.045 * t**0.5
        half = (3 + height * 0.04) * math.sin(math.pi * (0.15 + 0.85 * t)) ** 0.7 if i < 24 else 0
        left.append((x - half, t * height))
        right.append((x + half, t * height))
    return polygon(left + right[::-1]).grown(1)


def seaweed(height, tone=GREEN, seed=0):
    chance = random.Random(seed)
    blades = [_blade(height * share, height * lean, chance.uniform(0, 7)).at(lean * 30, 0)
              for share, lean in ((0.72, -0.28), (0.8, 0.26), (1, 0))]
    return stack(*(blade.grown(1.5).fill(tone.rim) + blade.fill(vertical(tone.light, tone.base, tone.dark))
                   for blade in blades))


def coral(height, tone=CORAL, seed=0):
    chance = random.Random(seed)

    def branches(start, bearing, length, width, depth):
        dx, dy = polar(length, bearing)
        end = start[0] + dx, start[1] + dy
        yield line([start, end], width)
        for turn in (-34, 32) if depth else ():
            yield from branches(end, bearing * 0.75 + turn + chance.uniform(-9, 9), length * chance.uniform(0.7, 1.05),
                                width * 0.84, depth - 1)

    return union(*branches((0, 0), 0, height * 0.3, height * 0.16, 3), smooth=height * 0.04).candy(tone, 1.5, 0.1)


def rock(width, tone=STONE):
    shape = union(ellipse(width * 0.7, width * 0.6).at(-width * 0.12, width * 0.14),
                  ellipse(width * 0.6, width * 0.4).at(width * 0.2, width * 0.06), smooth=width * 0.1)
    return shape.candy(tone, 1.5, 0.15)


def starfish(size, tone=ORANGE):
    dots = [circle(size * 0.035).at(*polar(size * reach, 72 * arm)) for arm in range(5) for reach in (0.14, 0.28)]
    return star(size / 2, inner=0.42, rounding=0.22).candy(tone, 2, 0.2) + union(*dots).fill(alpha(WHITE, 0.8))


def scallop(size, tone=PINK):
    ribs = [line([(0, 0), polar(size * 0.62, bearing)], size * 0.24) for bearing in (-44, 44, -22, 22, 0)]
    hinge = ellipse(size * 0.46, size * 0.22).at(0, -size * 0.04)
    return stack(*(shape.candy(tone, 1.5, 0.3) for shape in (hinge, *ribs))).at(0, -size * 0.3)


def water(width, height, tone=LAGOON, seed=0):
    """Open water with light falling through it."""
    chance = random.Random(seed)
    whole = polygon([(-width, -height / 2), (width, -height / 2), (width, height / 2), (-width, height / 2)])
    layers = [whole.grown(2).fill(vertical(tone.light, (0.25, tone.base), (0.68, tone.dark), tone.rim))]
    for i in range(6):
        x, spread = width * (i / 5 - 0.5) * 0.75, chance.uniform(14, 40)
        reach = height * (0.5 - chance.uniform(0.55, 0.8))
        beam = polygon([(x - spread, height / 2), (x + spread, height / 2),
                        (x * 1.9 + 90 + spread * 2.4, reach), (x * 1.9 + 90 - spread * 2.4, reach)])
        layers.append(beam.fill(vertical(alpha(WHITE, 0.3), alpha(WHITE, 0)), 14))
    layers.append(ellipse(width * 1.3, 520).at(-60, height / 2).fill(radial(alpha(WHITE, 0.6), alpha(WHITE, 0))))
    return stack(*layers).canvas(width, height)


def _far_reef(width, height, color, chance):
    layers = [dunes(width, height, 36, chance.random()).fill(color)]
    for i in range(6):
        plant = (seaweed if i % 2 else coral)(chance.randint(120, 190) + 90 * (i % 2), seed=chance.random())
        layers.append(plant.silhouette(color).at(width * ((i + chance.random()) / 6 - 0.5), height - 60))
    return stack(*layers)


def _sea_floor(width, height, tone, chance):
    sand = [mix(shade, tone.base, 0.05) for shade in ("#fff3c8", "#ffe3a0", "#f0c074", SAND.rim)]
    layers = [dunes(width, height, 16, chance.random()).fill(vertical(sand[2], mix(sand[3], tone.dark, 0.4)))]
    for side, tones in ((-1, (GREEN, PINK, GOLD)), (1, (TEAL, CORAL, PURPLE))):
        edge = side * width / 2
        layers += [seaweed(chance.randint(290, 350), tones[0], chance.random()).at(edge - side * 75, height - 60),
                   coral(170, tones[1], chance.random()).at(edge - side * 160, height - 55),
                   rock(150).tinted(tone.dark, 0.3).at(edge - side * 85, height - 70),
                   coral(95, tones[2], chance.random()).at(edge - side * 235, height - 70)]
    layers.append(dunes(width, height - 70, 14, chance.random()).fill(vertical(sand[1], sand[2])))
    layers += [ellipse(chance.uniform(6, 18), chance.uniform(4, 7)).fill(alpha(sand[3], 0.35))
               .at(chance.uniform(-0.5, 0.5) * width, chance.uniform(0, height - 110)) for _ in range(40)]
    layers += [starfish(58).rotated(18).shadowed(3, 3).at(-width * 0.2, height - 125),
               scallop(52).rotated(-16).shadowed(3, 3).at(width * 0.23, height - 120)]
    return stack(*layers)


def seascape(size=BACKGROUND_SIZE, tone=LAGOON, floor=400, seed=1):
    """A whole background. `floor` is how high the sand reaches; a 1024-point window hides the lowest 238."""
    width, height = size
    chance = random.Random(seed)

    def somewhere(low, high):
        return chance.uniform(-0.46, 0.46) * width, chance.uniform(low, high) * height

    layers = [water(width, height, tone, seed)]
    for _ in range(3):
        x, y = somewhere(-0.02, 0.25)
        layers += [emoji("🐟", chance.randint(22, 36)).silhouette(alpha(tone.rim, 0.2))
                   .at(x + chance.uniform(-70, 70), y + chance.uniform(-40, 40)) for _ in range(5)]
    layers += [_far_reef(width, floor + 170, mix(tone.dark, tone.rim, 0.3), chance).blurred(4).at(0, -height / 2),
               _far_reef(width, floor + 50, mix(tone.dark, tone.rim, 0.85), chance).at(0, -height / 2),
               _sea_floor(width, floor, tone, chance).at(0, -height / 2)]
    layers += [bubble(chance.randint(10, 38)).faded(0.7).at(*somewhere(-0.2, 0.48)) for _ in range(26)]
    return stack(*layers).canvas(width, height)
