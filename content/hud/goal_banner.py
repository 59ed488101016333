"""The introduction to a mission: the rising water, and the banner that brings the goals."""

import math

from board.blockers import sand
from board.creatures import animal
from kit import *
from screens.shop import lettered

# A mission of floors has no goals that the game shows. This stands in their place, and they hide it.
SWEEP_THE_SAND = stack(sand(1).fit(74).outlined(3, WOOD.base).at(-72, 0), arrow(44, 15).candy(ORANGE, 2),
                       box(72, 72, 14).fill(vertical(BLUE.light, BLUE.base)).outlined(2.5).at(72, 0),
                       sparkle(54).at(64, 6), sparkle(30).at(90, -16))
SAND_CAPTION = lettered("graphResources/sandGoal.png", ("Clear the sand!", "¡Quita la arena!", "أزل الرمل!"),
                        lambda words: letters(words, 26).outlined(3, NAVY))

BANNER_FACE = box(604, 274).fill(CREAM) + box(604, 82).at(0, 97).fill(vertical(BLUE.light, (0.3, BLUE.base), BLUE.dark))
GOALS_Y, BOSS_Y = -18, -36
GOAL_PITCH = 108


def cover(y):
    """Plain banner, wide enough to hide what a mission of floors shows wherever the row of goals lies."""
    return Image("", BANNER_FACE.canvas(8, 260), at=(81, -y), size=(422, 260), z=-1)


def goal(number):
    return Image(f"goal{number}_img", EMPTY, cover(GOALS_Y) if number == 1 else None,
                 Image("", PLATE, Label(f"goalNum{number}_lbf", at=(0, 1), scale=1.15), at=(0, -66), size=(84, 40)),
                 at=((number - 2.5) * GOAL_PITCH, 0), visible=False)


layout("goals.json",
       Image("", SAND_CAPTION, at=(0, 98)),
       Image("", SWEEP_THE_SAND, at=(0, -36)),
       Panel("goals_panel", [goal(number) for number in range(1, 5)], at=(0, GOALS_Y)),
       Image("boss_img", EMPTY, cover(BOSS_Y), at=(0, BOSS_Y), visible=False),
       Label("title_lbf", at=(0, 98), scale=0.88),
       size=(0, 0))

_BOARD = box(640, 310, 48)
_SHEET = box(604, 274, 32)
BANNER = stack(_BOARD.shadow(8, 8), _BOARD.candy(Tone("#ffdf94", "#f6b04c", "#d9822b", "#8a4a1c"), 4, 0.2),
               _SHEET.grown(3).fill(WOOD.dark), BANNER_FACE.clipped(_SHEET),
               seaweed(110, GREEN, 3).at(-306, -160), starfish(60).rotated(-14).at(-290, -140),
               scallop(56, PINK).rotated(14).at(292, -140))

ARRIVAL, SWELL = 66, 240
SUNK = -820

armature("uianimation/goalpanel/quanbingdonghua3.ExportJson",
         Bone("raft", at=(382, 180), opacity=0)
         .on(["arrive", "float", "leave"], tween(opacity=255))
         .on("arrive", slide_in(dy=SUNK, frames=ARRIVAL), tween("backOut", rotation={0: -14, ARRIVAL: 0}), event(1, "start"))
         .on("float", bob(SWELL, 10), tween(rotation={0: 0, SWELL / 4: 1, SWELL * 3 / 4: -1, SWELL: 0}))
         .on("leave", slide_out(dy=SUNK, frames=44), tween(rotation={0: 0, 44: 9})),
         Bone("octopus", animal(10, 180, "glad"), parent="raft", at=(0, 206))
         .on("arrive", tween("backOut", dy={40: -150, ARRIVAL: 0})).on("float", breathe(SWELL / 2).repeated(2)),
         Bone("board", BANNER, parent="raft"),
         Bone("81", parent="raft", at=(-276, 103)),  # The game puts the goals that far back.
         movements=["arrive", "float", "leave"], loops="float", sheet="goalBanner")

# The water. Each wave is a row of crests that rolls by its own length, over a body that the game stretches.

CREST = 342
WATER = "uianimation/fullscreenwater"


def wave(name, body_bone, body_frame, body_size, top, bottom, direction, *life):
    surface = [(x, 14 + 16 * math.sin(2 * math.pi * x / CREST)) for x in range(-CREST // 2 - 18, CREST // 2 + 19, 9)]
    mass = polygon([*surface, (surface[-1][0], -60), (surface[0][0], -60)])
    crest = stack(mass.fill(top), line(surface, 16).at(0, -6).fill(mix(top, WHITE, 0.3)), line(surface, 7).fill(FOAM)).canvas(CREST, 72)
    body = box(body_size[0] + 4, body_size[1] + 4).fill(vertical(top, (0.3, top), bottom)).canvas(*body_size)
    armature(f"{WATER}/{name}.ExportJson",
             Bone(body_bone, sprite(body_frame, body)),
             Bone("roll", at=(0, 34)).on("roll", tween("linear", dx={0: 0, SWELL: direction * CREST})),
             [Bone(f"crest{i}", crest, parent="roll", at=((i - 0.5) * CREST, 0)) for i in range(6)],
             life, loops="roll")


def swimmer(code, at, size):
    return Bone(f"swimmer{code}", animal(code, size, "glad"), at=at).on("roll", bob(SWELL / 2, 12).repeated(2), sway(SWELL, 8))


wave("water1", "29", "undefined_140430494013222.png", (11, 399), "#45c4f5", BLUE.dark, -1,
     rising_bubbles("roll", (680, 150), 8, SWELL, at=(380, -60)))
wave("water2", "10", "undefined_140430675435112.png", (15, 15), "#1c8fe0", DEEP.dark, 1,
     swimmer(50, (150, -90), 116), swimmer(60, (580, -130), 96), rising_bubbles("roll", (680, 240), 9, SWELL, at=(380, -120)))


def tide(bone, level, lag):
    depth = -level - 90
    return (Bone(bone, EMPTY, at=(0, level))
            .on("rise", tween("quadOut", dy={lag: depth, lag + 40: 0}))
            .on("sink", tween("quadIn", dy={0: 0, 42: depth}))
            .on("swell", bob(SWELL, -12 - lag)))


armature(f"{WATER}/WaterAnimation.ExportJson", tide("Layer1", 398, 0), tide("Layer2", 253, 8),
         movements=["rise", "sink", "swell"], loops="swell")

texts(
    GoalCollect_text=("Collect them all!", "¡Recógelos todos!", "اجمعها كلها!"),
    GoalBoss_text=("Defeat the boss!", "¡Derrota al jefe!", "اهزم الزعيم!"),
)
