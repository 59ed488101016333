"""What pops, flies and sparkles on the board. Nothing is additive and all is on one sheet, to make one batch."""

from board.blockers import BASALT, SHELL, kelp_leaf
from board.pieces import hub, rocket_head
from kit import *

EFFECTS, *_ = (sheet(f"effectResources/effectResources{number}") for number in (1, 2, 3, 4))

SPARK = sparkle(48, GOLD.light)
STAR = star_icon(30)
BUBBLE = bubble(30, WHITE)


def effect(name, *bones, movements=("1",), **options):
    armature(f"effect/{name}.ExportJson", *bones, **{"movements": movements, "sheet": EFFECTS} | options)


def wave(size, color=WHITE, frames=18, **options):
    return shock_wave("1", size, color, frames, additive=False, **options)


def debris(art, count=7, radius=80, frames=32, start=0):
    """Pieces that are thrown up and fall."""
    bones = []
    for i in range(count):
        x, y = polar(radius * (0.6 + i * 0.37 % 0.4), 360 * (i + 0.3) / count)
        thrown = tween("quadOut", dx={0: x * 0.25, frames: x}, dy={0: y * 0.25, frames * 0.4: y * 0.6 + 22})
        falling = tween("quadIn", dy={frames: y * 0.6 - 56})
        tumbling = tween("linear", rotation={0: i * 50, frames: i * 50 + x * 3},
                         opacity={0: 0, 1: 255, frames * 0.65: 255, frames: 0})
        bones.append(Bone(f"piece{i}", art, scale=0.65 + i * 0.23 % 0.5, opacity=0)
                     .on("1", (thrown + falling + tumbling).delayed(start)))
    return bones


def shard(tone):
    return polygon([(-10, -8), (-4, 13), (12, 2), (6, -10)]).grown(2).candy(tone, 1.5)


# Things break.

effect("clear", wave(135, BLUE.light), burst("1", BUBBLE, count=5, radius=66, frames=26),
       burst("1", SPARK, count=4, radius=58, frames=22, name="spark"))
effect("efIce", wave(140, ICE.base), debris(shard(ICE), 9))
effect("blackStone", wave(140, STONE.light), debris(shard(BASALT).scaled(1.3), 8))
effect("zhenzhu", wave(120, PINK.light), debris(shard(SHELL), 5), burst("1", SPARK, count=4, radius=56))
effect("leaf", wave(110, GREEN.light), debris(kelp_leaf(34)))
effect("leafGreen", wave(120, GREEN.base), burst("1", kelp_leaf(34), count=6, radius=56, frames=22))
# The board takes the layer away at frame 36, under the second cloud.
effect("floor", wave(110, SAND.base, name="stir"), debris(shard(SAND), 9, start=30), wave(150, SAND.base, start=30))
effect("conver", Bone("rays", rays(160), opacity=0).on("1", flash(20, 0.4, 1.3), spin(20, 0.15)), wave(170, GOLD.light),
       burst("1", SPARK, count=6, radius=80, frames=20))
effect("cage", debris(shard(STONE)))
armature("effect/Magma.ExportJson", wave(140, ORANGE.base), name="magma", sheet=EFFECTS)
effect("showMatchTips", burst("1", SPARK))

# Power-ups go off.

_FLAME = ellipse(300, 46).fill(horizontal(WHITE, (0.2, GOLD.light), (0.45, alpha(ORANGE.base, 0.8)), alpha(RED.base, 0)), 3)
MISSILE = stack(polygon([(6, 0), (30, 24), (22, 0), (30, -24)]).grown(3).candy(RED, 2),
                box(50, 28, 8).fill(NAVY), box(46, 24, 6).fill(vertical(ICE.base, (0.3, WHITE), STONE.base)),
                box(7, 24).fill(GOLD.base), rocket_head().flipped())
effect("rocket",
       Bone("flame", _FLAME.at(150, 0), at=(10, 0)).on("1", tween("quadOut", scaleX={0: 0.1, 14: 1}), hold(40)),
       [Bone(f"wake{i}", BUBBLE if i % 2 else SPARK, opacity=0)
        .on("1", fly(120 + 30 * i, (34, -30, -20, 26)[i], 22).delayed(i * 5)) for i in range(4)],
       Bone("missile", MISSILE.outlined(2), scale=1.2))
effect("rocket1to3", wave(220, PURPLE.light, 24),
       [Bone(f"pair{side}", (MISSILE.at(-26, 0) + MISSILE.flipped().at(26, 0) + hub(14)).outlined(2), rotation=90)
        .on("1", tween("backOut", dx={0: 0, 18: 96 * side}, scale={0: 0.6, 18: 1}), hold(28)) for side in (-1, 1, 0)])
effect("cross", wave(240, GOLD.light), Bone("star", sparkle(160, GOLD.light), opacity=0).on("1", flash(20, 0.6, 2.2)))

_BLAST = star(100, 11, 0.62, 0.04)
BLAST = _BLAST.fill(radial(WHITE, (0.35, GOLD.light), (0.6, GOLD.base), ORANGE.dark))
effect("bomb13", Bone("blast", BLAST, opacity=0).on("1", tween("expoOut", scale={0: 0.3, 18: 2.1}), spin(18, 0.04),
                                                    tween(opacity={0: 255, 8: 255, 18: 0})),
       wave(540, GOLD.light, 24), burst("1", bubble(60, WHITE), count=9, radius=240, frames=36),
       burst("1", star_icon(48), count=8, radius=220, name="star"))
effect("bossDead", Bone("rays", rays(160), opacity=0).on("1", flash(70, 1, 4.5), spin(70, 0.3)), wave(560, PURPLE.light, 30, start=34),
       burst("1", star_icon(48), count=12, radius=280, frames=40, start=34))

_CORNERS = box(98, 98, 20).edge(8) - box(36, 120) - box(120, 36)
effect("select", Bone("frame", box(98, 98, 20).fill(alpha(WHITE, 0.14)) + _CORNERS.fill(vertical(WHITE, GOLD.base)).glowing(GOLD.base, 6))
       .on("1", tween("backOut", scale={0: 1.35, 10: 1}), fade_in(5)).on("2", pulse(44, 0.07)), loops="2")

# The bonus run.

effect("GrandFinaleBomb", wave(150, GOLD.light), burst("1", SPARK, count=5, radius=64, frames=20))
effect("finalExMatch", wave(170, GOLD.light), burst("1", STAR, count=6, frames=24))
effect("finalExCollect", wave(110, GOLD.light, 14), burst("1", SPARK, count=4, radius=48, frames=16))
effect("finalExStar", Bone("star", star_icon(60).glowing(GOLD.light, 10)).on("2", spin(160)), movements=["2"], loops="2")

# The light around the board during a cascade, drawn for a square of 800.

sprite("bgBorder.png", box(78, 78, 14).edge(12).fill(GOLD.light, 4).canvas(99), EFFECTS)


def runner(index, count=12):
    """A spark that runs along one side; the longer the cascade, the faster."""
    corners = [(0, 0), (800, 0), (800, 800), (0, 800), (0, 0)]
    (x0, y0), (x1, y1) = corners[index % 4], corners[index % 4 + 1]
    start, end = (index // 4 / (count // 4) + step for step in (0, 4 / count))
    bone = Bone(f"runner{index}", SPARK, scale=1.6, opacity=0)
    for name, frames in (("1", 40), ("2", 26), ("3", 16)):
        bone = bone.on(name, tween("linear", opacity=255, x={0: x0 + (x1 - x0) * start, frames: x0 + (x1 - x0) * end},
                                   y={0: y0 + (y1 - y0) * start, frames: y0 + (y1 - y0) * end}), spin(frames, 0.25))
    return bone


effect("autoMatchOutline", [runner(i) for i in range(12)], loops=["1", "2", "3"])
effect("autoMatchcircle", Bone("ring", ring(160, GOLD.light), opacity=0).on("1", flash(24, 1, 5.5)))

for name in ("fly", "NoMatch"):
    particles(f"partical/{name}.plist", SPARK, **TRAIL | {"size": (46, 14)})
particles("partical/showMatchtips.plist", SPARK, **BURST)
particles("partical/autoMatch.plist", sparkle(32), **BURST | {"duration": 0.2, "speed": (110, 80), "size": (30, 14)})
particles("partical/lianxiao_1.plist", sparkle(32, GOLD.base), **TRAIL | {"size": (16, 10), "area": (3, 3), "additive": False})
for number, tone in ((2, BLUE), (3, GOLD), (4, PINK)):
    particles(f"partical/lianxiao_{number}.plist", sparkle(32, tone.light), **TRAIL)
for number, art in ((1, SPARK), (2, BUBBLE)):
    particles(f"partical/fish_fe_{number}.plist", art, count=2, life=(1, 0.3), angle=(0, 25), speed=(70, 40), area=(6, 100),
              size=(32, 14), end_size=10, color_variance=0.35)
