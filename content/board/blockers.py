"""What is in the way: cages, ice, coral, kelp, clams, anemones, crates, jellyfish, stones and sand."""

import random

from board.creatures import ANIMALS, TONES, animal, drawn, face, flat, jellyfish, plump, shine
from board.pieces import goal_picture, item, on_cell
from kit import *

# Cages. The padlocks count the hits that are left.

BARS = (union(*(pill(6.5, 84).at(x, 0) for x in (-23, 23)), pill(84, 6.5).at(0, 25)).candy(STONE, 1.3, 0.2)
        + box(83, 83, 14).edge(9).candy(STONE, 1.8, 0.3))
PADLOCK = lock_icon(34)
PADLOCK_PLACES = {1: [0], 2: [-16, 16], 3: [-29, 0, 29]}


def padlock(index):
    bone = Bone(f"lock{index}", PADLOCK, at=(0, -29))
    for count, places in PADLOCK_PLACES.items():
        rest = tween(x=places[index]) if index < count else hidden()
        falling = tween("backIn", dy={0: 0, 16: -44}) + tween(rotation={0: 0, 16: 50}, opacity={8: 255, 16: 0})
        bone = bone.on(str(count), rest).on(f"{count}_unlock", rest, falling if index == count - 1 else Motion())
    return bone


_CAGE_GOES = tween("quadOut", scale={0: 1, 18: 1.3}, opacity={4: 255, 18: 0})
_CAGE_MOVEMENTS = ["1", "2", "3", "1_unlock", "2_unlock", "3_unlock"]
item("lockTop", Bone("bars", BARS).on(["2_unlock", "3_unlock"], shake(16, 6)).on("1_unlock", _CAGE_GOES),
     [padlock(i) for i in range(3)], movements=_CAGE_MOVEMENTS)
item("lockBottom", Bone("back", box(84, 84, 14).fill(alpha("#061a3a", 0.6))).on("1_unlock", _CAGE_GOES),
     movements=_CAGE_MOVEMENTS)


def ice(layers):
    block = box(92, 92, 14)
    haze = 0.12 if layers == 1 else 0.2
    streaks = (line([(-34, 8), (-8, 34)], 7) | line([(-34, -8), (8, 34)], 2.5)).fill(alpha(WHITE, 0.6))
    art = stack(block.fill(vertical(alpha(ICE.base, haze + 0.12), alpha(BLUE.light, haze + 0.16))),
                block.grown(-2 - 2 * layers).stroke(vertical(ICE.base, BLUE.light), 2 + 3 * layers), streaks,
                block.grown(-1).stroke(BLUE.base, 2.5))
    if layers == 1:
        return art + line([(44, -10), (30, -17), (27, -29), (14, -34), (27, -29), (32, -43)], 1.8).fill(WHITE)
    icicles = [polygon([(x - 7, 36), (x + 7, 36), (x, 28 - drop)]).grown(1) for x, drop in ((-30, 12), (-12, 2), (12, 5), (30, 15))]
    return art + union(box(92, 17, 8).at(0, 38), *icicles, smooth=4).candy(ICE, 1.3)


item("ice", Bone("ice", ice(1), ice(2)).on("1", tween(display=0)).on("2", tween(display=1)))

for code in ANIMALS:
    for locks, places in PADLOCK_PLACES.items():
        goal_picture(code + locks, stack(animal(code, 70), BARS, *(PADLOCK.at(x, -29) for x in places)))
    for layers in (1, 2):
        goal_picture(code + 3 + layers, animal(code) + ice(layers))


# Coral stays where it is, and kelp spreads.

def white_coral():
    bone = Tone(WHITE, "#ffe3ee", "#e3a5c6", "#8d4a7c")
    return stack(box(90, 90, 20).candy(Tone("#c58ac4", "#9a5fa8", "#73428a", "#472660"), 2, 0.1),
                 coral(56, PINK, 4).at(-17, -34), coral(56, PINK, 7).at(17, -34), coral(70, bone, 2).at(0, -35)).canvas(94)


KELP = Tone("#5fc96a", "#1f9150", "#126b45", "#08402e")


def kelp_leaf(length):
    blade = (circle(length * 0.66).at(length * 0.43, 0) & circle(length * 0.66).at(-length * 0.43, 0)).grown(1)
    return blade.candy(KELP, 1.6, 0.12) + line([(0, -length * 0.35), (0, length * 0.3)], 1.6).fill(alpha(KELP.light, 0.9))


def kelp():
    return stack(box(86, 86, 24).fill(KELP.rim), *(kelp_leaf(54).at(0, 31).rotated(45 + 90 * i) for i in range(4)),
                 *(kelp_leaf(44).at(0, 23).rotated(90 * i) for i in range(4)),
                 *(circle(7).candy(Tone("#eaf78a", "#b7cf3a", "#7d9a22", KELP.rim), 1.5).at(*polar(7, 120 * i)) for i in range(3)))


for code, art in ((-10, white_coral()), (-11, kelp())):
    item(code, Bone("plant", art).on("1", pop_in(22), tween("backOut", rotation={0: -60, 22: 0})), movements=["1", "2"])
    goal_picture(code, art)

# A clam opens hit by hit, until its pearl can be taken.

SHELL = Tone("#ffffff", "#b9f3ea", "#62bfc4", "#1f6480")
PEARL = drawn([plump(circle(20), Tone(WHITE, "#fff0fa", "#d9b5ea", "#8a62ad"), 1.5), shine(-7, 9, 12)])


def valve(height):
    """The upper half, hinged at the origin."""
    ribs = [line([(0, 4), polar(35, bearing)], 21) for bearing in (-72, 72, -48, 48, -24, 24, 0)]
    return drawn([plump(rib, SHELL, 1.8) for rib in ribs]).scaled(1, height / 46)


def clam(stage):
    dish = drawn([plump(ellipse(86, 56).at(0, -14) & box(90, 34).at(0, -29), SHELL)])
    flesh = ellipse(80, 26).at(0, -13).candy(PINK, 2, 0.1)
    if stage == 1:
        return dish + valve(52).at(0, -20)
    if stage == 2:
        return stack(ellipse(76, 44).at(0, -4).fill(PINK.rim), flesh, PEARL.scaled(0.8).at(0, -6), dish, valve(36).at(0, 6))
    return stack(valve(54).tinted(PINK.light, 0.55).at(0, -10), dish, flesh, PEARL.glowing(WHITE, 8).at(0, 0), sparkle(28).at(16, 14))


def staged(bone, stages, motions):
    """Gives the bone a movement "stage-number" for each of its displays and each motion."""
    for stage in range(stages):
        for number, motion in enumerate(motions, 1):
            bone = bone.on(f"{stage + 1}-{number}", tween(display=stage), motion)
    return bone


item(-20, staged(Bone("clam", *(on_cell(clam(stage)) for stage in (1, 2, 3))), 3,
                 [squash(24, 0.1), shake(30, 10), squash(24, 0.12), squash(24, 0.12)]))
for code, stage in ((-22, 1), (-21, 2), (-20, 3)):
    goal_picture(code, clam(stage))


# An anemone loses its outer arms first.

def anemone(tough):
    def arms(count, reach, width, tone, turn):
        return [plump(line([(0, 0), polar(reach, turn + 360 * i / count)], width), tone, 1.6) for i in range(count)]

    outer = arms(12, 38, 15, TEAL, 15) if tough else []
    return drawn([*outer, *arms(10, 26 if tough else 28, 16, PINK, 0),
                  plump(circle(19), Tone(WHITE, "#ffe6f1", PINK.light, PINK.rim), 1.6), *face(0, 4, "blink", 7, 5)[1:]])


item(-30, staged(Bone("anemone", on_cell(anemone(True)), on_cell(anemone(False))), 2, [hold(1), shake(40, 12), squash(18, 0.12)])
     .on("3", tween(display=1), tween("backOut", scale={0: 1.3, 16: 1})))
goal_picture(-31, anemone(True))
goal_picture(-30, anemone(False))


# A crate loses its iron, its braces and then its planks.

def crate(hits):
    pale = Tone("#f7cf94", "#e0a25c", "#b87638", WOOD.rim)
    planks = [box(86, 23, 4).at(0, y) for y in (32, 11, -11, -32)]
    if hits == 1:
        gap = polygon([(-14, 24), (10, 24), (3, 14), (22, 6), (8, -4), (16, -22), (-10, -22), (-4, -10), (-22, -2), (-8, 10)])
        planks = [plank.rotated(turn) - gap for plank, turn in zip(planks, (-4, 3, -3, 5))]
    layers = [box(82, 82, 6).fill("#33190c"), *(plank.candy(WOOD, 1.6, 0.1) for plank in planks)]
    layers += [box(104, 15, 3).rotated(turn).candy(pale, 1.6, 0.15) for turn in (45, -45)[: max(hits - 2, 0)]]
    if hits <= 3:
        layers.append(line([(-26, 42), (-20, 29), (-28, 19), (-19, 7)], 2.4).fill("#33190c"))
    if hits >= 2:
        layers.append(box(79, 79, 4).edge(12).candy(pale, 1.6, 0.15))
    if hits == 5:
        corners = [(x, y) for x in (-33, 33) for y in (-33, 33)]
        layers += [(box(27, 27, 6).candy(STONE, 1.6) + circle(3.5).fill(STONE.rim)).at(*corner) for corner in corners]
        layers.append(circle(13).candy(STONE, 1.6) + circle(4).fill(STONE.rim))
    return stack(*layers)


_crate = Bone("crate", *(crate(hits) for hits in (5, 4, 3, 2, 1)))
_splinters = burst("1", box(20, 7, 2).candy(WOOD, 1), count=5, radius=74, frames=24)
for hits in (4, 3, 2, 1):
    _crate = _crate.on(str(hits), tween(display=5 - hits), shake(20, 8))
item(-40, _crate, [bone.on(["2", "3", "4"], bone.motions["1"]) for bone in _splinters])
for code in (-41, -42, -43):
    item(code)
goal_picture(-40, crate(5))

# A jellyfish takes the colour of a match beside it.

_JELLIES = [drawn(jellyfish("calm", tone), 0.76).at(0, 1) + bubble(90, tone.light)
            for tone in (Tone(WHITE, "#e9ecff", "#aab2e6", "#5a5fa8"), *TONES.values())]
_jelly = Bone("jelly", *_JELLIES)
for colour, art in enumerate(_JELLIES):
    _jelly = _jelly.on(str(colour), tween(display=colour), squash(36, 0.14))
    goal_picture(-50 - colour, art)
item(-50, _jelly)

BASALT = Tone("#9aa3b8", "#626b85", "#414861", "#1f2338")
_BOULDER = polygon([(-34, -30), (-38, 4), (-22, 32), (12, 36), (36, 14), (37, -22), (18, -35)]).grown(6)
STONE_ART = drawn([plump(_BOULDER, BASALT), flat(polygon([(-30, 6), (-19, 28), (10, 31), (16, 14), (-6, 2)]).grown(2), alpha(WHITE, 0.2)),
                   flat(line([(38, 10), (18, 6), (8, -10), (12, -26), (8, -10), (-10, -14)], 2.4), alpha(BASALT.rim, 0.7)),
                   flat(circle(4).at(-22, -16) | circle(2.5).at(-14, -26), alpha(BASALT.rim, 0.45))])
item(-60, Bone("stone", on_cell(STONE_ART)).on("2", shake(24, 6)), movements=["1", "2"])
goal_picture(-60, STONE_ART)


# Sand lies under the items, darker the deeper it is.

def sand(layers):
    tone = [Tone("#fff3cf", "#f7dfa4", "#e2bd76", "#b98b4b"), Tone("#e9ad62", "#cf8a40", "#a8652b", "#70401a"),
            Tone("#a9714e", "#855036", "#633723", "#3d2012")][layers - 1]
    chance = random.Random(layers)
    tile = box(94, 94, 12)
    grains = union(*(circle(chance.uniform(1, 2.2)).at(chance.uniform(-40, 40), chance.uniform(-40, 40)) for _ in range(26)))
    art = tile.candy(tone, 1.5, 0) + grains.fill(alpha(tone.rim, 0.4))
    return art + tile.grown(-8).stroke(alpha(tone.light, 0.8), 2) if layers > 1 else art


_sand = Bone("sand", *map(sand, (1, 2, 3)))
for layers in (1, 2, 3):
    _sand = _sand.on(str(layers), tween(display=layers - 1))
item("sand", _sand)
for layers in (1, 2):
    goal_picture(layers, (sand(layers) + scallop(44, SAND).at(0, 2)).scaled(0.85))
