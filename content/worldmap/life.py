"""What moves on the map: swimmers and bubbles, which the script steers, and each region's looping armatures."""

import random

from kit import *
from worldmap.geography import REGIONS

SHEET = "map/map"

# They all face left.
SWIMMERS = {"clown": ("🐠", 58), "tang": ("🐟", 52), "puffer": ("🐡", 60), "turtle": ("🐢", 84), "dolphin": ("🐬", 104),
            "shark": ("🦈", 112), "whale": ("🐋", 128), "squid": ("🦑", 70), "seal": ("🦭", 88)}
for name, (character, size) in SWIMMERS.items():
    sprite(f"map/swimmer_{name}.png", emoji(character, size).outlined(1.5, alpha(NAVY, 0.5)).shadowed(34, 9, alpha(NAVY, 0.2)), SHEET)


def creature(name, *bones):
    armature(f"map/life/{name}.ExportJson", *bones, loops="live", sheet=SHEET)
    return name


KELP = creature("kelp", [Bone(f"frond{i}", seaweed(height, tone, i), at=(x, 0)).on("live", sway(frames, 7).repeated(480 // frames))
                         for i, (height, tone, x, frames) in enumerate(((150, TEAL, 14, 240), (112, GREEN, -16, 160)))])
VENT = creature("vent", rising_bubbles("live", (44, 230), count=5, frames=300, at=(0, 115)))
JELLY = creature("jelly", Bone("bell", emoji("🪼", 66).glowing(alpha(WHITE, 0.45), 9), opacity=230)
                 .on("live", bob(240, 34), breathe(80, 0.09).repeated(3), sway(240, 8)))
CRAB = creature("crab", Bone("crab", emoji("🦀", 46).shadowed(3, 3)).on(
    "live", tween(dx={0: -22, 90: 22, 150: 22, 240: -22, 300: -22}), shake(45, 9).repeated(2), shake(45, 9).repeated(2).delayed(150)))
GLITTER = creature("glitter", sparkles("live", (170, 150), count=4, frames=200))


def placeholders(region):
    chance = random.Random(region.number)
    for i, island in enumerate(region.islands):
        outward = 1 if island.x > 0 else -1
        yield KELP, island.x + outward * 118, island.y - island.height / 2 - 52
        yield (VENT if i % 2 else GLITTER), island.x, island.y + 50
        if (i + region.number) % 3 == 1:
            yield CRAB, island.x - outward * 10, island.y - island.height * 0.36
        if (i + region.number) % 3 == 0:
            yield JELLY, island.x + outward * chance.randint(70, 110), island.y + 150


for region in REGIONS:
    layout(f"map/life/region{region.number}.json", [Panel(name, at=(x, y)) for name, x, y in placeholders(region)])
