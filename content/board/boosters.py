"""The boosters' pictures, and the tools at work on a cell."""

from board.effects import STAR, effect, wave
from board.pieces import POWER_UPS, goal_picture
from kit import *

SIZE = 160


def claw():
    prong = line(curve([(10, 18), (42, 2), (50, -30), (28, -62)]), 17)
    return stack(pill(16, 60).at(0, 50).candy(STONE), pill(15, 70).at(0, -14).candy(Tone(*GOLD[1:], GOLD.rim)),
                 (prong | prong.scaled(-1, 1)).candy(GOLD), circle(27).at(0, 22).candy(RED), circle(9).at(0, 22).candy(STONE, 2))


def net():
    hoop = circle(50).at(18, 22)
    mesh = union(*(box(3, 130).at(x, 0).rotated(turn) for x in range(-45, 46, 18) for turn in (45, -45))).at(18, 22)
    return stack(line([(-18, -16), (-62, -64)], 19).candy(WOOD), hoop.fill(alpha(TEAL.dark, 0.3)), (mesh & hoop).fill(WHITE),
                 hoop.edge(14).candy(ORANGE))


def brush():
    tuft = union(ellipse(50, 54).at(0, -42), polygon([(-20, -54), (20, -54), (-8, -92)]), smooth=10)
    return stack(pill(24, 100).at(0, 46).candy(BLUE), tuft.candy(SAND), (tuft & box(80, 60).at(0, -74)).candy(PINK),
                 box(36, 30, 7).at(0, -10).candy(GOLD)).rotated(40)


def wand():
    return stack(line([(-58, -62), (16, 16)], 18).candy(PURPLE), star_icon(96).rotated(18).at(24, 26),
                 sparkle(44).at(-40, 40), sparkle(34).at(54, -36))


def blade():
    """Half of the shears, which turn about the origin."""
    return (polygon([(-9, -14), (9, -14), (10, 36), (-6, 80)]).grown(4).candy(STONE)
            + (ellipse(34, 42).edge(14).at(0, -50) | pill(16, 30).at(0, -20)).candy(RED) + circle(7).candy(GOLD, 2))


def sun():
    return star(78, 12, 0.68, 0.06).candy(ORANGE) + emoji("😊", 100)


def extra_moves():
    return circle(72).candy(GREEN, 4) + letters("+3", 76).outlined(5, GREEN.rim)


def charm(art, tone):
    return circle(70).candy(tone, 4, 0.3) + art.fit(124).outlined(3)


BOOSTERS = {
    -1001: charm(POWER_UPS[-2], GOLD),
    -1010: claw(),
    -1011: POWER_UPS[-6],
    -1012: net(),
    -1013: POWER_UPS[-7].scaled(1, 0.8) + POWER_UPS[-8].scaled(0.8, 1),
    -1020: brush(),
    -1021: wand(),
    -1022: blade().rotated(24) + blade().flipped().rotated(-24),
    -1023: sun(),
    -1030: extra_moves(),
    -1031: POWER_UPS[-3],
    -1032: POWER_UPS[-6].at(-22, 18) + POWER_UPS[-3].scaled(0.85).outlined(2).at(24, -20),
}

for code, art in BOOSTERS.items():
    sprite(f"graphResources/bigBooster/{code}.png", art.fit(SIZE - 14).outlined(4).canvas(SIZE))
    goal_picture(code, art.fit(82).outlined(2.5))


def tool(art, size=96):
    return art.fit(size).outlined(1.5, NAVY)


# A tool strikes at frame 36, which config.grid's inGame...DelayTime match.
STRIKE = 36
VISIT = tween(opacity={0: 0, 6: 255, STRIKE + 4: 255, STRIKE + 14: 0})

effect("zhuagou", Bone("claw", tool(claw(), 124)).on(
    "1", VISIT, tween(dy={0: 190, 22: 26, STRIKE: 22, STRIKE + 14: 150}, scaleX={0: 1, 22: 1.2, 30: 0.82})))
effect("wangdou", Bone("net", tool(net(), 112).at(34, 34), at=(-44, -44)).on(
    "1", VISIT, tween(rotation={0: -20, 16: -60, 30: 6, STRIKE: 0}, scale={0: 0.5, 16: 1})))
effect("tushua", Bone("brush", tool(brush()), at=(28, 34)).on(
    "1", VISIT, tween(dx={0: 0, 9: -26, 18: 22, 27: -26, STRIKE: 22}, dy={0: 24, STRIKE: -20})),
    burst("1", circle(8).candy(PINK, 1), radius=56, start=18))
effect("mobang", Bone("wand", tool(wand()).at(36, 36), at=(-52, -46)).on(
    "1", VISIT, tween(rotation={0: 0, 20: -44, 30: 10, STRIKE: 0})), burst("1", STAR, radius=70, frames=22, start=30), wave(130, start=30))
effect("jiandao", Bone("shears", rotation=-35, at=(14, -16), scale=0.62).on("1", VISIT),
       [Bone(f"blade{side}", art.outlined(2, NAVY), parent="shears").on(
           "1", tween(rotation={0: 28 * side, 10: 3 * side, 22: 28 * side, STRIKE - 4: 3 * side}))
        for side, art in ((1, blade()), (-1, blade().flipped()))])
