"""Where things lie in each region. x counts from the map's middle and y up from the region's lower edge.

The painter and the map script, which gets it as the module `map.geography`, both go by this.
"""

import random
from typing import NamedTuple

import numpy as np

from kit import *
from worldmap.themes import THEMES, Theme

REGION_WIDTH, REGION_HEIGHT = 800, 1400
MISSIONS = 10
STEPS = 8  # Points of the trail from one way point to the next.
FIRST_Y, LAST_Y = 222, REGION_HEIGHT - 200  # Of the way points.
LEDGE_Y, LEDGE_HEIGHT = REGION_HEIGHT - 50, 74  # The cliff on which the next region lies.


class Island(NamedTuple):
    x: int
    y: int
    width: int
    height: int


class Region(NamedTuple):
    number: int
    theme: Theme
    trail: tuple  # From edge to edge.
    walk: tuple  # The part of it from the first way point to the last.
    islands: tuple  # One in each bend of the trail.
    sign: tuple


def _evenly(points, count):
    lengths = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))])
    places = np.linspace(0, lengths[-1], count)
    return tuple(zip(*(np.interp(places, lengths, axis).round().astype(int).tolist() for axis in points.T)))


def _region(number, theme):
    chance = random.Random(number)
    count = 4 if number % 3 == 0 else 3
    first_side = 1 if number % 2 else -1
    low, high = 150, REGION_HEIGHT - 170
    span = (high - low) / count
    bends = [(first_side * (-1) ** i * chance.uniform(165, 205) * (0.85 if count == 4 else 1),
              low + span * (i + 0.5) + chance.uniform(-14, 14)) for i in range(count)]
    # Two knots to a bend make it round instead of pointed.
    knots = [(x * 0.9, y + side * span * 0.2) for x, y in bends for side in (-1, 1)]
    points = np.array(curve([(0, 0), (0, 60), (bends[0][0] * 0.1, low - 20), *knots,
                             (bends[-1][0] * 0.08, high + 20), (0, REGION_HEIGHT - 80), (0, REGION_HEIGHT)], 12))
    between = points[(points[:, 1] >= FIRST_Y) & (points[:, 1] <= LAST_Y)]
    islands = tuple(Island(round(-np.sign(x) * chance.uniform(180, 205)), round(y - 4), chance.randint(290, 330),
                           round(span * 0.43)) for x, y in bends)
    return Region(number, theme, _evenly(points, 130), _evenly(between, (MISSIONS - 1) * STEPS + 1), islands,
                  (-first_side * 205, 138))


REGIONS = [_region(number, theme) for number, theme in enumerate(THEMES, 1)]


def _lua_point(point):
    return "{x=%d,y=%d}" % tuple(point)


def _lua_region(region):
    swimmers = ",".join(f'"{name}"' for name in region.theme.swimmers)
    return f"{{sign={_lua_point(region.sign)},swimmers={{{swimmers}}},walk={{{','.join(map(_lua_point, region.walk))}}}}},\n"


script("map/geography.lua",
       "-- Generated from content/worldmap/geography.py.\n"
       f"return {{width={REGION_WIDTH},height={REGION_HEIGHT},steps={STEPS},gate={_lua_point((0, LEDGE_Y + 22))},regions={{\n"
       + "".join(map(_lua_region, REGIONS)) + "}}\n")
