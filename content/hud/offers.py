"""The two ways of buying moves: the button that lights up when they run low, and the offer when they have run out."""

from board.creatures import animal
from kit import *

# The button has its terms drawn on it, so the configuration is written from here.
LOW_MOVES, LOW_MOVES_PRICE = 5, 7
NO_MOVES, NO_MOVES_PRICE = 5, 9

script("config/moves.lua", f"""\
config.recommondStep = {{ stepAmount = {LOW_MOVES}, price = {LOW_MOVES_PRICE} }}
config.noStep = {{ moves = {NO_MOVES}, cash = {NO_MOVES_PRICE} }}
""")

MOVES_BUTTON = stack(button_art(GREEN, 148, 62),
                     letters(f"+{LOW_MOVES}", 30).outlined(2.5, GREEN.rim).at(-36, 2),
                     pill(68, 34).fill(alpha(GREEN.rim, 0.6)).at(29, 2), gem_icon(30).at(13, 2),
                     letters(str(LOW_MOVES_PRICE), 22).at(44, 2))

armature("uianimation/plusFive/bugsteptwo.ExportJson",
         Bone("glow", glow(128, GOLD.light), scale=1.3, additive=True).on("shine", pulse(120, 0.15, 1.3)),
         sunburst("shine", 190), loops="shine")
particles("partical/plusfive_1.plist", sparkle(40, GOLD.light),
          **TRAIL | {"count": 10, "life": (0.9, 0.3), "area": (70, 26), "speed": (24, 10)})

layout("noStep.json", dialog(
    Image("well", BLUE_WELL, size=(500, 250), at=(0, 118)),
    group("moves_img", at=(0, 118)),
    paragraph("explantation_lbf", at=(0, -68)),
    button("price_btn", None,
           # The game sets these five side by side, a little closer than their sizes.
           group("", Label("price_lbf", scale=0.8), Label("equal_lbf", scale=0.8, anchor=(0.7, 0.5)),
                 Label("moves_lbf", scale=0.8, anchor=(0.2, 0.5)), Label("move_lbf", scale=0.8, anchor=(0.38, 0.5)),
                 Image("price_img", CASH, size=(66, 66), scale=0.6), at=(0, 3), scale=1.2),
           at=(0, -182)),
    size=(600, 570), title=None, dim=140))

_TICKS = union(*(pill(4, 10).at(0, 58).rotated(30 * hour) for hour in range(12)))
STOPWATCH = stack(box(22, 30).at(0, 86).candy(STONE, 2), box(48, 20, 8).at(0, 100).candy(RED, 2),
                  circle(84).shadow(4, 4), circle(84).candy(GOLD, 4, 0.3), circle(70).fill(GOLD.rim),
                  circle(67).fill(radial(DEEP.light, DEEP.dark)), _TICKS.fill(alpha(WHITE, 0.7)))

armature("uianimation/nostep/bushuhaojin.ExportJson",
         Bone("stage", scaleX=1 / 0.8, scaleY=1 / 1.1),  # The game stretches it.
         Bone("crab", animal(20, 130), parent="stage", at=(-162, -44), opacity=0)
         .on("enter", pop_in().delayed(14)).on("tick", tween(opacity=255), sway(60, 5)),
         Bone("turtle", animal(40, 130), parent="stage", at=(162, -44), opacity=0)
         .on("enter", pop_in().delayed(22)).on("tick", tween(opacity=255), bob(60, 6)),
         Bone("watch", STOPWATCH, parent="stage", at=(0, -14)).on("enter", pop_in(24), shake().delayed(20)).on("tick", pulse(60, 0.04)),
         Bone("14", EMPTY, parent="watch", scale=1.6),
         movements=["enter", "tick"], loops="tick")

texts(
    NoMove_title=("Out of moves! Keep going, you are nearly there.", "¡Sin movimientos! Sigue jugando, ya casi lo tienes.",
                  "نفدت الحركات! واصل اللعب، لقد اقتربت."),
    NoStep_moves=("moves", "movs.", "حركات"),
)
