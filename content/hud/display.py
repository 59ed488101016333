"""The heads-up display. A board of seven rows leaves it 205 points above and 135 below."""

from hud.goal_banner import SAND_CAPTION, SWEEP_THE_SAND
from hud.offers import MOVES_BUTTON
from kit import *

ARMATURES = "uianimation/missionUI"
BRASS = Tone("#ffdf94", "#f6b04c", "#d9822b", "#8a4a1c")


def framed(shape, *paints):
    inner = shape.grown(-9)
    return stack(shape.candy(BRASS, 3, 0.2), inner.grown(2).fill(BRASS.rim), inner.fill(vertical(*paints)),
                 inner.inner_shadow(alpha(NAVY, 0.3), 0, -3, 3))


# The moves. While they are few, a red dial lies over the blue one.

def dial(tone):
    return framed(circle(68), tone.base, tone.dark).shadowed() + arc(50, -70, -25, 6).fill(alpha(WHITE, 0.45))


BEAT = 50

MOVES = group(
    "movesDial_panel",
    Image("", dial(BLUE)),
    Image("lowDial_img", dial(RED), visible=False).on("movesEnter", tween(visible=True), fade_in()).on("movesExit", hidden()),
    Label("moves_lbf", at=(0, -31), scale=0.72),
    Label("numberOfMove1_lbf", at=(0, 12), visible=False)
    .on("moves", tween(visible=True), flash(BEAT, 1, 1.7)).on("movesRecover", hidden()),
    Label("numberOfMove_lbf", at=(0, 12)),
    at=(78, -76)).on("moves", pulse(BEAT, 0.06)).on("movesRecover", tween(scale=1))

ADD_MOVES = (Image("addMoves_img", MOVES_BUTTON, at=(78, HEIGHT - 174), visible=False)
             .on("movesEnter", tween(visible=True), pop_in())
             .on("movesExit", pop_out(), tween(visible={0: True, 14: False})))

_EDGES = box(90, 132).fill(radial((0.6, alpha(RED.dark, 0)), alpha(RED.dark, 0.7), reach=1.35)).canvas(86, 128)
RED_LIGHT = (Image("redLight_img", _EDGES, at=CENTRE, size=(WIDTH, HEIGHT), visible=False)
             .on("movesEnter", tween(visible={0: True, 100: False}, opacity={0: 0, 20: 255, 45: 60, 65: 255, 100: 0}))
             .on("movesRecover", hidden()))

armature(f"{ARMATURES}/comboLight.ExportJson", shock_wave("flash", 170, GOLD.light), burst("flash", radius=70, count=6, frames=22))


def flying_star(number):
    """The game turns the armature a quarter, which puts the counter at (-109, -29)."""
    start, end = 24 + 12 * number, 44 + 12 * number
    return Bone(f"star{number}", star_icon(52), opacity=0).on(
        "fly", tween("quadIn", dx={start: 0, end: -109}), spin(end, 1),
        tween(dy={start: 0, start + 10: 50 * (number - 2), end: -29}, opacity={start: 0, start + 3: 255, end: 255, end + 1: 0}),
        event(end, f"star{number}"))


armature(f"{ARMATURES}/plusStepBoosterStar.ExportJson", [flying_star(number) for number in (1, 2, 3)])

# The stars hang on an arc around a point above the window.

PIVOT = (0, 94)
RADIUS = 266
SAG = 246  # How far below the pivot the arc's picture is centred.


def gauge_band(width):
    return arc(RADIUS, 147, 213, width).at(0, SAG)


def star_socket(number, rotation=0):
    socket = star(25, inner=0.55, rounding=0.2).at(0, -2)
    art = socket.grown(2.5).fill(WHITE) + socket.fill(DEEP.dark) + socket.inner_shadow(DEEP.rim, 0, -3, 2)
    return Panel(f"starBg{number}_panel", Image(f"starBg{number}_img", art, at=(0, -RADIUS)), at=PIVOT, rotation=rotation)


GAUGE = [
    Image("starScoreBar_img", (gauge_band(22).fill(WHITE) + gauge_band(18).fill(DEEP.dark)).canvas(316, 68), at=(0, PIVOT[1] - SAG)),
    Panel("panel1", Panel("panel2", Image("", arc(RADIUS, 147, 211, 15).at(0, SAG).fill(horizontal(GREEN.light, GOLD.base, ORANGE.base)),
                                          at=(0, -SAG))),
          at=PIVOT, size=(300, 300), clip=True),
    star_socket(1), star_socket(2), star_socket(3, -31),
]

armature("uianimation/starfull/starfull.ExportJson",
         shock_wave("light", 150, GOLD.light),
         Bone("star", star_icon(58)).on("light", tween("backOut", scale={0: 2.4, 20: 1}, rotation={0: -140, 20: 0}), fade_in(6)),
         burst("light", radius=64, count=6, start=8))

SCORE = Image("", PLATE, Image("", emoji("🏆", 44).outlined(2), at=(-68, 1)), Label("score_lbf", at=(12, 1), scale=1.1),
              at=(0, -127), size=(156, 40), scale=0.88)

# The goals.

GOALS_Y = -56


def sand_goal(**options):
    return group("", Image("", SWEEP_THE_SAND, at=(0, 14), scale=0.74), Image("", SAND_CAPTION, at=(0, -31), scale=0.72), **options)


def goal_place(number):
    x = (number - 2.5) * 84
    return group(f"collect{number}_panel", sand_goal(at=(-x, 0)) if number == 4 else None, at=(x, 0))


BLOOD_WIDTH = 224
sprite("graphResources/blood.png", pill((BLOOD_WIDTH - 6) / 0.8, 28).candy(RED, 1))

BOSS = Image(
    "boss_panel", BLUE_WELL,
    Image("bloodBg_img", BAR_TRACK, at=(54 - 77, 0), size=(BLOOD_WIDTH, 36), anchor=(0.5 - 77 / BLOOD_WIDTH, 0.5)),
    Label("blood_lbf", at=(54, 1), scale=0.9),
    Image("boss_img", EMPTY, at=(-118, 0), scale=0.88),
    size=(344, 98), visible=False)

armature(f"{ARMATURES}/collectAnimal.ExportJson",
         Bone("well", well_art("#c4e9fb", alpha(ICE.rim, 0.55), 30).scaled(0.98, 1.12).canvas(82, 96)),
         Bone("animal", EMPTY, at=(0, 10), scale=0.84).on("done", tween(scale={0: 0.84, 8: 1.1, 24: 0.84})),
         Bone("completeAnimal", EMPTY, parent="animal"),
         Bone("number", EMPTY, at=(0, -31), scale=1.2).on("done", tween(scale={0: 1.2, 6: 0})),
         Bone("tick", TICK, at=(2, -28), scale=0).on("done", tween("backOut", scale={0: 0, 20: 0.85})),
         burst("done", star_icon(26), radius=66, start=1))
armature(f"{ARMATURES}/shoujimubiao.ExportJson", sparkles("wiggle", (80, 80), 3, 48))
# Many of these play at once, and light that adds up would white the goal out.
armature("uianimation/collectanimation/collectanimation.ExportJson",
         Bone("ring", ring(160, GOLD.base), at=(0, 10), opacity=0).on("flash", flash(36, 0.5, 0.66)))

_SHIELD = (box(352, 240).at(0, -80) & circle(RADIUS + 18).at(*PIVOT)).grown(12)
INFO = Image("infoBg_img", framed(_SHIELD, WHITE, CREAM, SAND.base).shadowed().at(0, 104).canvas(400, 224), at=(0, -104))

# The cash and the combo.

CASH_PLATE = Image("addCashBg_img", PLATE, Image("cash_img", CASH, at=(-46, 0), scale=0.38), Label("cashAmount_lbf", at=(2, 1), scale=0.9),
                   Image("", round_button_art(GREEN, 46, plus(18, 6)), at=(52, -1)), at=(266, -34), size=(128, 44))

armature(f"{ARMATURES}/comboPanel.ExportJson",
         Bone("porthole", framed(circle(56), ICE.base, BLUE.light), at=(19, 0), scale=0.82).on("combo", tween(scale={0: 0.82, 7: 0.98, 22: 0.82})),
         Bone("1", letters("?", 52, alpha(WHITE, 0.9)).shadowed(2, 1, BLUE.dark), parent="porthole", at=(0, 5), scale=1.12),
         Bone("2", EMPTY, parent="porthole", at=(0, -44), scale=1.05))
particles("partical/combo_1.plist", sparkle(40, GOLD.light), **BURST | {"count": 14, "speed": (130, 50), "size": (26, 8)})
for code, word in zip(LANGUAGES, ("Combo", "Combo", "كومبو")):
    localized_sprite("graphResources/fonts/fntCombo.png", code, headline(word, 46, GOLD))

# The boosters. No picture reaches into the next button's box, so all six draw in the calls of one.

DISC_Y, TAG_Y = 9, -38


def booster_disc(name, tone):
    return Image(name, framed(circle(45), tone.light, tone.base).canvas(92), at=(0, DISC_Y))


def booster_picture(name):
    return Image(name, EMPTY, at=(0, DISC_Y + 2), scale=0.72)


def price_tag():
    return [Image("", PLATE, at=(0, TAG_Y), size=(112, 40), scale=0.78),
            group("", Image("priceIcon_img", CASH), at=(-26, TAG_Y), scale=0.8),
            Label("price_lbf", at=(12, TAG_Y + 1), scale=0.85), Label("lock_lbf", at=(0, TAG_Y + 1), scale=0.6)]


LOCK = lock_icon(42).outlined(2)


def booster_slot(number):
    return group(f"booster{number}_panel",
                 booster_disc("boosterBg_btn", BLUE), booster_picture("booster_img"),
                 Image("selectedBooster_img", sparkle(26), at=(-24, DISC_Y + 26)),
                 price_tag(), Image("lock_img", LOCK, z=1),
                 Image("numBg_img", circle(17).candy(RED, 2).outlined(1.5), Label("num_lbf", at=(0, 1), scale=0.85), at=(26, DISC_Y + 33)),
                 Image("light_img", EMPTY, size=(92, 116), opacity=0), at=(94 * (number - 6), 0))


PERMANENT = group(
    "booster0_panel",
    group("unAvailable_panel", booster_disc("boosterBg_btn", PURPLE), booster_picture("booster_img"), price_tag(),
          Image("lock_img", LOCK, at=(18, -2))),
    group("available_panel", booster_disc("boosterBg1_btn", PURPLE), booster_picture("booster1_img"),
          Image("light_img", sparkle(34, GOLD.light), at=(-24, DISC_Y + 26))))

armature(f"{ARMATURES}/weijiesuo.ExportJson", Bone("lock", LOCK, at=(23, -12)).on("rattle", shake(30, 22), pulse(30, 0.25)))

layout("missionUI.ExportJson",
       RED_LIGHT,
       Panel("centerArea_panel", at=(0, 135), size=(WIDTH, 684)),
       Panel("top_panel", INFO,
             group("collects_panel", [goal_place(number) for number in range(1, 5)], BOSS, at=(0, GOALS_Y)),
             CASH_PLATE, Image("comboAnimal_img", EMPTY, at=(240, -124), scale=1.3),
             Panel("left_panel", MOVES, at=(-WIDTH / 2, 0)),
             SCORE, GAUGE,
             at=(WIDTH / 2, HEIGHT), visible=False)
       .on("enter", tween(visible=True), tween("quadOut", dy={0: 220, 20: 0})),
       ADD_MOVES,
       Panel("bottom_panel", group("boosters_panel", [booster_slot(number) for number in range(1, 6)], PERMANENT, at=(-54, 62)),
             at=(WIDTH, 0), visible=False)
       .on(["enter", "boosterEnter"], tween(visible=True), slide_in(dy=-140)).on("boosterExit", slide_out(dy=-140)),
       Panel("setting_panel"),
       Image("effect_img", EMPTY),
       loops="moves")

texts(
    MissionUI_moves=("Moves", "Movs.", "حركات"),
    MissionUI_last=("Last", "Último", "الأخير"),
    MissionUI_lock=("Locked", "Cerrado", "مقفل"),
)
