"""What the player moves: the six animals and the power-ups. All items share one sheet, so a board is one batch."""

import random

from board.creatures import ANIMALS, animal
from kit import *

ITEMS = sheet("gridResources/gridResources1")
GOALS = sheet("animalPic", manifest="gamemain")
IDLE_FRAMES = 5400  # An idle movement is played once, so it lasts as long as anyone ponders.


def item(name, *bones, **options):
    armature(f"armature/{name}.ExportJson", *bones, sheet=ITEMS, **options)


def goal_picture(code, art, in_flight=None):
    """As panels show it, and as it flies to the goals or shrinks when it turns into something else."""
    for prefix, look in (("", art), ("fly", in_flight or art)):
        sprite(f"animalPic/{prefix}{code}.png", look.fit(88).canvas(88), GOALS)


def on_cell(art):
    return art.shadowed(3, 3, alpha(DEEP.rim, 0.45))


def fidgeting(seed):
    """Blinks, and now and then a wriggle."""
    chance = random.Random(seed)
    motion, frame = tween(display=0, rotation=0), 0
    while frame < IDLE_FRAMES:
        frame += chance.randint(240, 620)
        wriggle = shake(50, 6) if chance.random() < 0.35 else Motion()
        motion += (tween(display={0: 1, 12: 0}) + wriggle).delayed(frame)
    return motion


for code in ANIMALS:
    calm, blink, glad = (on_cell(animal(code, 84, mood)) for mood in ("calm", "blink", "glad"))
    item(code, Bone("body", calm, blink, glad).on("1", fidgeting(code))
         .on("2", tween(display={0: 2, 40: 0}), squash(42, 0.16))
         .on("5", tween(display=2), shake(26, 14)))
    goal_picture(code, calm, in_flight=glad)


def rocket_head(tone=RED):
    """Points right, with its nose at x = 45."""
    nose = polygon([(21, 17), (41, 0), (21, -17)]).grown(4)
    return nose.candy(tone, 2.2, 0.5)


def rocket(tone=RED):
    """With a nose at either end."""
    hull = box(54, 26, 6)
    bands = union(box(6, 22).at(-9, 0), box(6, 22).at(9, 0))
    return stack(hull.fill(NAVY), hull.grown(-2).fill(vertical(ICE.base, (0.3, WHITE), STONE.base)),
                 bands.fill(vertical(GOLD.light, GOLD.base, GOLD.dark)), rocket_head(tone), rocket_head(tone).flipped())


def hub(radius):
    return circle(radius).candy(GOLD, 2) + star(radius * 0.62).fill(WHITE)


def bomb():
    iron = Tone("#a9b4dc", "#555d92", "#30365f", "#11142e")
    return stack(line(curve([(16, 22), (23, 33), (33, 33)]), 4.5).fill(SAND.dark),
                 box(22, 16, 4).rotated(35).at(14, 21).candy(GOLD, 2), circle(34).at(-3, -7).candy(iron, 2.5, 0.15),
                 star(17).at(-3, -9).candy(GOLD, 1.5), glint(17).at(-18, 11),
                 star(12, 7, 0.5).at(33, 33).fill(radial(WHITE, GOLD.base, RED.base)))


def mine():
    horns = union(*(line([(0, 0), polar(35 if i % 2 else 38, 45 * i)], 11) for i in range(8)))
    diamond = polygon([(0, 17), (15, 0), (0, -17), (-15, 0)]).grown(2)
    return stack(horns.candy(GOLD, 2), circle(32).candy(Tone("#ff9ad5", "#e8308f", "#a3146a", "#560a40"), 2.5, 0.2),
                 diamond.grown(2).fill("#560a40"), diamond.fill(vertical(WHITE, GOLD.base)), glint(14).at(-15, 17))


_SLIM = rocket(PURPLE).scaled(1, 0.68)
_THREE = stack(_SLIM.scaled(0.86, 1).at(0, 28), _SLIM.scaled(0.86, 1).at(0, -28), _SLIM)
_ARM = rocket(ORANGE).scaled(1, 0.8)
POWER_UPS = {-2: bomb(), -3: mine(), -4: rocket(), -5: rocket().rotated(90), -6: _ARM + _ARM.rotated(90) + hub(15),
             -7: _THREE, -8: _THREE.rotated(90)}
_STRETCH = {-4: "scaleX", -7: "scaleX", -5: "scaleY", -8: "scaleY"}

for code, art in POWER_UPS.items():
    beat = tween(**{_STRETCH.get(code, "scale"): {0: 1, 45: 1.08, 90: 1}})
    item(code,
         Bone("halo", rays(124, GOLD.base, 8)).on("1", spin(IDLE_FRAMES, 14)),
         Bone("body", on_cell(art.scaled(0.9).outlined(2.5))).on("1", beat.repeated(IDLE_FRAMES // 90)).on("2", squash(36)))
    goal_picture(code, art.outlined(2))
