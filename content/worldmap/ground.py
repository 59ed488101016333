"""Paints each region as one opaque picture, so that the map costs a single layer to draw, and its thumbnail.

Patterns go by the place in the whole map, and each picture includes what reaches in from its neighbours, so
the pictures meet without a seam.
"""

import functools
import math
import random

import numpy as np

from kit import *
from kit.art import Art, Raster, pixel_grid, to_image
from kit.palette import rgba
from kit.shapes import Shape
from worldmap.geography import LEDGE_HEIGHT, LEDGE_Y, REGION_HEIGHT, REGION_WIDTH, REGIONS, Island

TRAIL_RADIUS = 39
TRAIL = Tone("#fff6d8", "#ffe9b0", "#e9bf7c", "#b98b4b")
SPARE_LANDMARK = "🪸"  # For a fourth island.
REACH = 260  # How far a thing may stick out from where it stands.

# From the bottom up. Within a layer, what stands lower on the screen is drawn later.
TRAIL_SHADE, TRAIL_EDGE, TRAIL_SAND, LITTER, ROCKS, STANDING = range(6)


@functools.cache
def _once(art):
    """The same art, drawn only once however often it is used."""
    result = Art(functools.cache(art.draw))
    result.key = art.key
    return result


def _finished(raster):
    """Pixels as art. It has no recipe, so it serves only inside a drawing."""
    art = Art(lambda: raster)
    art.key = "finished"
    return art


def _outline(distance, bounds):
    """The same for a shape."""
    shape = Shape(distance, bounds)
    shape.key = "outline"
    return shape


# The sea floor.


def _blend(under, color, amount):
    return under + (np.array(rgba(color)[:3], np.float32) - under) * amount[..., None]


def _caustics(x, y, cell=120):
    """The net of light that waves cast: 1 on the borders between jittered cells."""
    u = (x + 13 * np.sin(y / 31) + 9 * np.sin(x / 43 + y / 57)) / cell
    v = (y * 1.45 + 13 * np.sin(x / 29) + 9 * np.sin(y / 47 - x / 61)) / cell
    column, row = np.floor(u), np.floor(v)
    nearest = second = np.full_like(u, 9)
    for i in (-1, 0, 1):
        for j in (-1, 0, 1):
            a, b = column + i, row + j
            distance = np.hypot(a + 0.5 + 0.36 * np.sin(a * 12.9 + b * 7.3) - u, b + 0.5 + 0.36 * np.sin(a * 5.1 - b * 17.7) - v)
            second = np.minimum(second, np.maximum(nearest, distance))
            nearest = np.minimum(nearest, distance)
    return np.exp(-(second - nearest) * 13)


def _ledge_top(x):
    return LEDGE_Y + 13 * (1 - np.cos(x / 52)) - 22 * (1 - np.cos(x / 125))


def _floor_color(tone, x, y, patches):
    color = _blend(np.array(rgba(tone.base)[:3], np.float32), tone.light, np.clip(0.3 - y / 3200 + patches * 0.16, 0, 1))
    return _blend(color, tone.dark, np.clip((np.abs(x) / 400) ** 2.4 * 0.9 + y / 5000 - patches * 0.15, 0, 1))


def _floor(region, next_theme, bounds):
    x, y = pixel_grid(bounds)
    map_y = y + (region.number - 1) * REGION_HEIGHT
    patches = np.sin(x / 97 + 2 * np.sin(map_y / 173)) * np.sin(map_y / 131 + 1.5 * np.sin(x / 151))
    color = _floor_color(region.theme.floor, x, y, patches)
    color = _blend(color, region.theme.floor.rim, 0.55 * np.exp(np.minimum(y - _ledge_top(x) + LEDGE_HEIGHT, 0) / 42))
    above = y > _ledge_top(x) - 10
    color[above] = _floor_color(next_theme.floor, x[above], y[above] - REGION_HEIGHT, patches[above])
    color = _blend(color, "#eaffff", _caustics(x, map_y) * (0.17 + 0.13 * patches))
    pixels = np.concatenate([color, np.ones_like(x)[..., None]], -1).astype(np.float32)
    return _finished(Raster(pixels, bounds[0], bounds[3]))


# Rocks and plants.


def _boulder(width, height, tone):
    return box(width, height, min(width, height) * 0.42).candy(tone, 1.5, 0.08)


def _ledge(theme, chance):
    """A wall of boulders under a fringe of moss."""
    for drop, height in ((LEDGE_HEIGHT - 22, 50), (24, 52)):
        x = -REGION_WIDTH / 2 - chance.uniform(0, 30)
        while x < REGION_WIDTH / 2 + 40:
            width = chance.choice((52, 68, 84))
            shade = _once(_boulder(width + 8, height, theme.rock).tinted(theme.floor.rim, 0.3 if drop > 30 else 0.08))
            yield shade.at(x + width / 2, _ledge_top(x + width / 2) - drop + chance.uniform(-3, 3))
            x += width

    def fringe(x, y):
        return np.abs(y - _ledge_top(x) + 3 + 3 * np.abs(np.sin(x / 11))) - 10 - 3 * np.abs(np.sin(x / 11))

    yield _outline(fringe, (-REGION_WIDTH / 2, LEDGE_Y - 80, REGION_WIDTH / 2, LEDGE_Y + 40)).candy(theme.moss, 1.5, 0)


def _stairs():
    step = box(104, 30, 11)
    return stack(*((step.shadow(4, 3) + step.candy(TRAIL, 2, 0.2)).at(0, 21 * i) for i in range(5)))


def _plateau(island, theme, chance):
    """A flat rock, centred on its top."""
    width, height = island.width, island.height
    lobes = [ellipse(width * 0.46, height * 0.56).at(math.sin(turn) * width * 0.28, math.cos(turn) * height * 0.24)
             for turn in (i * math.tau / 5 + chance.uniform(-0.35, 0.35) for i in range(5))]
    top = union(ellipse(width * 0.7, height * 0.7), *lobes, smooth=16)
    drips = _outline(lambda x, y: top.distance(x, y + 3 + 9 * np.abs(np.sin(x / 13)) * (y < 0)), top.grown(14).box)
    wall = top.grown(-5).fill(WHITE).draw()
    x, _ = wall.grid()
    ribs = 0.5 + 0.5 * np.sin(x / 7 + 2.5 * np.sin(x / 23))

    def course(depth):
        color = _blend(np.array(rgba(mix(theme.rock.base, theme.rock.rim, depth / 60))[:3], np.float32), theme.rock.dark, ribs**3 * 0.6)
        pixels = np.concatenate([color, np.ones_like(x)[..., None]], -1) * wall.pixels[..., 3:]
        return _finished(wall._replace(pixels=pixels.astype(np.float32))).at(0, -depth)

    spots = [ellipse(size, size * 0.5).fill(alpha(chance.choice((theme.moss.light, theme.moss.dark)), 0.4))
             .at(chance.uniform(-0.33, 0.33) * width, chance.uniform(-0.3, 0.3) * height)
             for size in (chance.uniform(10, 34) for _ in range(12))]
    return stack(ellipse(width * 1.06, height * 0.95).fill(alpha(theme.floor.rim, 0.45), 20).at(8, -52),
                 *(course(depth) for depth in range(44, 0, -4)),
                 drips.fill(theme.moss.dark), top.fill(vertical(theme.moss.light, (0.6, theme.moss.base), theme.moss.base)),
                 top.inner_shadow(alpha(WHITE, 0.45), 0, 4, 1), *spots)


def _tubes(height, tone):
    def tube(x, share, lean):
        tip, width = (x + lean, height * share), height * 0.27
        return (line([(x, 6), tip], width).candy(tone, 1.5, 0.15)
                + ellipse(width * 0.62, width * 0.36).fill(tone.rim).at(tip[0], tip[1] + width * 0.12))

    return stack(tube(0, 0.85, 2), tube(-height * 0.17, 0.58, -height * 0.14), tube(height * 0.17, 0.42, height * 0.13))


def _anemone(height, tone):
    tips = [polar(height * (0.85 if i % 2 else 0.66), i * 17) for i in sorted(range(-4, 5), key=lambda i: -(i % 2))]
    return stack(*(line(curve([(x * 0.2, 4), (x * 0.45, y * 0.62), (x, y + 6)], 3), height * 0.19).candy(tone, 1.2, 0)
                   + circle(height * 0.06).fill(tone.light).at(x, y + 6) for x, y in tips))


def _dome(height, tone):
    dots = [circle(height * 0.055).at(*polar(height * reach, bearing)).at(0, height * 0.12)
            for reach, bearings in ((0.18, (-50, 50)), (0.42, (-72, -26, 26, 72))) for bearing in bearings]
    return ellipse(height * 1.2, height * 0.9).at(0, height * 0.28).candy(tone, 1.5, 0.2) + union(*dots).fill(alpha(tone.light, 0.9))


def _grounded(art, width):
    return ellipse(width, width * 0.32).fill(alpha(NAVY, 0.28), 5).at(2, -3) + art


def _plant(theme, chance, large):
    make, height = chance.choice(((coral, 104), (coral, 104), (_tubes, 72), (_anemone, 58), (_dome, 46)))
    return _once(_grounded(make(height * (1 if large else 0.66), chance.choice(theme.plants)), 60 if large else 42))


def _weed(chance, height):
    return _once(_grounded(seaweed(height, chance.choice((GREEN, TEAL)), chance.randrange(2)), height * 0.4))


def _landmark(character, size):
    return _grounded(emoji(character, size).outlined(2, alpha(NAVY, 0.55)).at(0, size * 0.42), size * 0.95)


def _litter(theme, chance):
    tone = chance.choice(theme.plants)
    return _once(chance.choice((
        starfish(36, tone).rotated(20).shadowed(2, 3), scallop(32, tone).rotated(-15).shadowed(2, 3),
        _grounded(rock(44, theme.rock), 46), _grounded(rock(28, STONE), 28), _grounded(rock(20, theme.moss), 22),
        _weed(chance, 44), _weed(chance, 60))))


# What stands where. Each gives (layer, x, y, art).


def _trail_things(region, chance):
    for i, (x, y) in enumerate(region.trail[:-1]):
        radius = TRAIL_RADIUS + round(3 * math.sin(i * 0.55) + chance.random() * 2)
        if i % 2:
            yield TRAIL_SHADE, x, y - 6, _once(circle(radius + 14).fill(alpha(region.theme.floor.rim, 0.13), 9))
        yield TRAIL_EDGE, x, y - 4, _once(circle(radius + 3).fill(TRAIL.dark))
        yield TRAIL_SAND, x, y, _once(circle(radius).fill(TRAIL.base))
        yield LITTER, x + chance.uniform(-28, 28), y + chance.uniform(-24, 24), _once(ellipse(6, 4).fill(alpha(TRAIL.dark, 0.55)))
    for x, y in region.walk[::2]:
        yield LITTER, x, y, _once(ellipse(15, 12).at(0, -2).fill(TRAIL.dark) + ellipse(15, 12).fill(WHITE))


def _island_things(island, landmark, theme, chance):
    yield ROCKS, island.x, island.y, _plateau(island, theme, chance)
    yield STANDING, island.x, island.y - 10, _landmark(landmark, min(136, island.height))
    for across, up, large in ((-0.31, 0.14, True), (0.32, 0.12, True), (-0.3, -0.24, False), (0.24, -0.28, False)):
        yield STANDING, island.x + across * island.width, island.y + up * island.height, _plant(theme, chance, large)
    yield STANDING, island.x + math.copysign(0.2, island.x) * island.width, island.y + 0.3 * island.height, _weed(chance, 120)


def _bank_things(region, chance):
    """Reefs along both edges."""
    for side in (-1, 1):
        for y in range(170 + 50 * side, LEDGE_Y - 170, 205):
            if any(island.x * side > 0 and abs(island.y - y) < 120 for island in region.islands):
                continue
            x = side * chance.randint(372, 392)
            yield ROCKS, x, y, _plateau(Island(x, y, 180, 120), region.theme, chance)
            yield STANDING, x - side * 12, y + 26, _weed(chance, 120)
            yield STANDING, x - side * 46, y - 6, _plant(region.theme, chance, True)
            yield STANDING, x, y - 30, _plant(region.theme, chance, False)


def _scattered_things(region, chance):
    taken = [(region.sign[0] + dx, region.sign[1] - 20) for dx in (-70, 0, 70)]
    for _ in range(260):
        x, y = chance.uniform(-300, 300), chance.uniform(20, LEDGE_Y - LEDGE_HEIGHT - 70)
        on_island = any(math.hypot((x - each.x) / (each.width / 2 + 16), (y - each.y + 24) / (each.height / 2 + 56)) < 1
                        for each in region.islands)
        if not on_island and all(math.dist((x, y), point) > 76 for point in (*region.trail[::2], *taken)):
            taken.append((x, y))
            yield STANDING, x, y, _plant(region.theme, chance, False) if chance.random() < 0.2 else _litter(region.theme, chance)


def _things(region):
    chance = random.Random(region.number)
    yield from _trail_things(region, chance)
    yield ROCKS, 0, LEDGE_Y - LEDGE_HEIGHT - 4, _stairs()
    for i, island in enumerate(region.islands):
        yield from _island_things(island, (region.theme.landmarks + SPARE_LANDMARK)[i], region.theme, chance)
    yield from _bank_things(region, chance)
    yield from _scattered_things(region, chance)


@drawing
def region_picture(below, region, above):
    bounds = (-REGION_WIDTH // 2, 0, REGION_WIDTH // 2, REGION_HEIGHT)
    things = [(layer, x, y + shift * REGION_HEIGHT, art) for shift, each in ((-1, below), (0, region), (1, above)) if each
              for layer, x, y, art in _things(each) if -REACH / 2 < y + shift * REGION_HEIGHT < REGION_HEIGHT + REACH]
    things.sort(key=lambda thing: (thing[0], -thing[2]))
    scene = stack(_floor(region, above.theme, bounds), *_ledge(above.theme, random.Random(region.number)),
                  *(art.at(x, y) for _, x, y, art in things))
    return scene.draw().within(bounds).image()


THUMBNAIL_SIZE = (168, 176)


@drawing
def thumbnail(region):
    island = Island(0, 0, 270, 140)
    things = sorted(_island_things(island, region.theme.landmarks[0], region.theme, random.Random(region.number)),
                    key=lambda thing: (thing[0], -thing[2]))
    scene = stack(_floor(region, region.theme, (-160, 100, 160, 440)).at(0, -270), *(art.at(x, y - 22) for _, x, y, art in things))
    card = box(THUMBNAIL_SIZE[0] - 6, THUMBNAIL_SIZE[1] - 8, 28).at(0, 1)
    return to_image(stack(card.shadow(3, 1), card.fill(region.theme.floor.rim), card.grown(-2).fill(WHITE),
                          scene.scaled(0.54).clipped(card.grown(-7))).canvas(*THUMBNAIL_SIZE))


for below, region, above in zip([None, *REGIONS], REGIONS, [*REGIONS[1:], REGIONS[0]]):
    picture(f"map/regions/{region.number}.jpg", region_picture(below, region, above))
    picture(f"Thumbnails/K{region.number}.png", thumbnail(region))
