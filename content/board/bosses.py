"""The bosses. Each covers two cells by two, and its code names both its file and its armature."""

from board.creatures import both, crab, drawn, flat, lantern_fish, octopus, plump, puffer, shark
from board.pieces import GOALS, ITEMS, goal_picture
from kit import *

ZOOM = 1.95


def crown(x, y):
    points = polygon([(-12, 0), (-16, 15), (-7, 8), (0, 18), (7, 8), (16, 15), (12, 0)]).grown(2)
    return [plump(points.at(x, y), GOLD, 1.3), flat(circle(2.6).at(x, y + 4), RED.base)]


def pirate_hat(y):
    felt = Tone("#5a5f86", "#33365a", "#20223f", "#0e0f22")
    hat = union(ellipse(44, 36) & box(50, 20).at(0, 10), both(line([(0, 1), (22, 2), (32, 9)], 10)), smooth=5)
    return [plump(hat.at(0, y), felt, 1.3), flat(cross(15, 3).at(0, y + 7) | circle(4).at(0, y + 8), WHITE)]


BOSSES = {
    -110: lambda mood: crab(mood, CORAL) + crown(0, 15),
    -120: lambda mood: octopus(mood, Tone("#ff9ec9", "#d9418f", "#9c2271", "#520f45")) + pirate_hat(28),
    -130: shark,
    -140: puffer,
    -150: lambda mood: lantern_fish(mood, Tone("#7fe8d2", "#22a9a6", "#13708a", "#093a55")),
}

_LAIR = box(186, 186, 30)
LAIR = _LAIR.fill(radial("#7a3fb0", "#2a1560", reach=1.3)) + _LAIR.grown(-2).stroke(alpha(PURPLE.light, 0.8), 3)
SWEAT = union(circle(9), polygon([(-7, 5), (0, 20), (7, 5)]), smooth=2).candy(BLUE, 1.5)

for code, creature in BOSSES.items():
    cross_look, wincing = (drawn(creature(mood), ZOOM).shadowed() for mood in ("cross", "hurt"))
    armature(f"armature/boss/{code}.ExportJson",
             Bone("lair", LAIR).on("5", fade_out(20).delayed(36)),
             Bone("body", cross_look, wincing)
             .on("1", breathe(110), bob(110, 5))
             .on("2", breathe(50, 0.06).repeated(2), sway(100, 5))
             .on("3", tween(display={0: 1, 56: 0}), squash(36, 0.2), shake(36, 10))
             .on("4", tween(scale={0: 1, 30: 0.82, 42: 1.28, 66: 1}), shake(30, 6))
             .on("5", tween(display=1), shake(18, 14).repeated(2), tween("backIn", scale={30: 1, 56: 0})),
             Bone("sweat", SWEAT, at=(62, 52), opacity=0)
             .on("2", tween(dy={0: 0, 50: -30}, opacity={0: 0, 10: 255, 36: 255, 50: 0})),
             burst("3", star_icon(34), count=6, radius=120),
             movements=["1", "2", "3", "4", "5"], loops=["1", "2"], sheet=ITEMS)
    goal_picture(code, drawn(creature("cross")))
    sprite(f"animalPic/boss{code}_begin.png", cross_look.fit(146), GOALS)
