"""What the tutorial and the tips draw with: the shade and its holes, speech bubbles, the hand and the guide."""

from board.creatures import animal
from kit import *

CELL = 96
SHADE = alpha(BLACK, 0.67)  # The shader that cuts out cells counts on this opacity.


def shade_around(hole, size):
    return (box(2 * size, 2 * size) - hole).fill(SHADE, 2).canvas(size)


sprite("ftue/circle.png", shade_around(circle(95), 200), "ftue")
sprite("ftue/rect.png", shade_around(box(90, 90, 24), 100), "ftue")
sprite("ftue/bg.png", box(2 * CELL, 2 * CELL).fill(SHADE).canvas(CELL), "ftue")
# It is hollow, because the insides of its corners go round the inner corners of a cut-out.
sprite("ftue/frame.png", (box(CELL + 10, CELL + 10, 9) - box(CELL - 10, CELL - 10, 5)).fill(SHADE, 4).canvas(CELL + 24), "ftue")


def speech(shape):
    return shape.fill(BLUE.dark) + shape.grown(-4).fill(WHITE)


sprite("tips/tipBg.png", speech(box(172, 147, 34)).canvas(174, 149), "pictures/tips")
sprite("tips/arrowLeft.png", speech(polygon([(-24, 2), (24, 24), (24, -24)]).grown(2)).clipped(box(60, 60).at(-27, 0)),
       "pictures/tips")

layout("tipsDialog.json",
       Image("bg_img", sprite("tips/bubble.png", speech(box(80, 80, 22)), insets=26),
             Image("arrow_img", speech(polygon([(0, -18), (24, 16), (-24, 16)]).grown(2)).clipped(box(60, 60).at(0, -26)),
                   at=(0, -54)),
             Label("title_lbf"), Label("content_lbf", scale=0.85), at=(0, 72), size=(240, 110)),
       size=(0, 0))

# It points left, and its tip is at the origin.
armature("uianimation/blue_arrow.ExportJson",
         Bone("arrow", arrow(92, 76).scaled(-1, 1).candy(BLUE).outlined(4).shadowed(), at=(42, 0))
         .on("1", tween(dx={0: 0, 24: 24, 48: 0}, scaleX={0: 0.9, 12: 1.04, 36: 1.04, 48: 0.9})),
         loops="1")

GLOVE = emoji("👆", 104).tinted(WHITE, 0.25).rotated(-24).outlined(4).shadowed().at(30, -44)
SWIPES = {"down": (0, -CELL), "right": (CELL, 0), "up": (0, CELL)}


def hand():
    bone = Bone("hand", GLOVE).on("tap", tween(scale={0: 1.1, 16: 0.88, 36: 1.1}, dy={0: -14, 16: 0, 36: -14}), hold(60))
    for name, (dx, dy) in SWIPES.items():
        bone = bone.on(name, tween(opacity={0: 0, 8: 255, 62: 255, 74: 0}, scale={0: 1.15, 16: 0.92, 54: 0.92, 66: 1.1},
                                   dx={20: 0, 50: dx}, dy={20: 0, 50: dy}), hold(84))
    return bone


armature("uianimation/missionUI/shoux.ExportJson",
         Bone("touch", ring(110), opacity=0).on(["tap", *SWIPES], flash(28, 0.2, 1).delayed(14)), hand(),
         movements=["tap", *SWIPES], loops=["tap", *SWIPES])

# The guide faces right. Its origin lies well above and behind it.
armature("uianimation/help/yu.ExportJson",
         Bone("guide", *(animal(60, 170, mood).outlined(5).shadowed() for mood in ("calm", "glad")), at=(56, -100))
         .on("talk", bob(120, 12), sway(120, 4), tween(display={0: 0, 84: 1, 116: 0})),
         rising_bubbles("talk", (70, 110), count=3, at=(110, -20)),
         loops="talk")
