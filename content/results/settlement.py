"""A mission's result on the map: won, lost, and lost once too often."""

from board.creatures import animal
from kit import *

STAR_SIZE = 140
STAR_PLACES = [((-132, 126), 0.9), ((3, 160), 1), ((138, 126), 0.9)]  # Where the code puts the stars.
RANKING_HEIGHT = 250

_star = star(STAR_SIZE * 0.5, inner=0.55, rounding=0.2).at(0, -STAR_SIZE * 0.035)
SOCKET = (_star.at(0, -2).fill(alpha(WHITE, 0.8)) + _star.fill("#e4c68e")
          + _star.inner_shadow(alpha(SAND.rim, 0.6), 0, -4, 4)).canvas(STAR_SIZE + 8)


def star_socket(scale, **options):
    return Image("", SOCKET, scale=scale, **options)


def above_ranking(dim):
    """Dims the window above the room of the ranking, which the game draws beneath the layout: the ranking keeps
    its light, and its touches, while the shield takes all others. It counts from the bottom of the window,
    whatever its height: a window-sized box centred half a design height above the ranking's top."""
    return Panel("dim", fill=True, anchor=(0.5, 0.5), at=(CENTRE[0], RANKING_HEIGHT + HEIGHT / 2),
                 backgroundColor=DEEP.rim, backgroundOpacity=dim)


def mission_dialog(*children, height=660, closes_at_once=True):
    """A dialog that leaves room for the ranking beneath it."""
    return [above_ranking(140),
            dialog(*children, close_button(at=(284, height / 2 - 4), touchable=closes_at_once), close=None,
                   size=(600, height), at=(CENTRE[0], (HEIGHT + RANKING_HEIGHT) // 2 - 24))]


def scores(y):
    return [Label("score_lbf", at=(0, y + 24)), Label("highScore_lbf", at=(0, y - 26))]


LANDING = 12
armature("uianimation/star_anim/xingxing.ExportJson",
         Bone("halo", glow(128, GOLD.light), scale=0).on("land", tween("quadOut", scale={LANDING: 0, 30: 2.2, 60: 1.6})),
         Bone("star", star_icon(STAR_SIZE).shadowed()).on(
             "land", tween("quadIn", scale={0: 3.2, LANDING: 0.85}, rotation={0: -110, LANDING: 0}), fade_in(6),
             tween(scale={20: 1.16, 29: 0.96, 38: 1})),
         shock_wave("land", 300, GOLD.light, start=LANDING),
         burst("land", star_icon(36), count=10, radius=170, frames=42, start=LANDING),
         Bone("shine", sparkle(48), at=(26, 30), scale=0).on("land", twinkle(30).delayed(34)))

layout("settlementSuccess.json", mission_dialog(
    Image("", rays(320), at=(3, 110), size=(500, 330), opacity=200),
    [star_socket(scale, at=at) for at, scale in STAR_PLACES],
    Label("completed_lbf", at=(0, 14)),
    Image("", WELL, at=(0, -102), size=(500, 130)), scores(-102),
    Image("", animal(50, 92, mood="glad"), at=(-238, -56), rotation=-12),
    Image("", animal(30, 88, mood="glad"), at=(240, -56), rotation=14),
    button("share_btn", "share_lbf", tone=BLUE, at=(-100, -226)),
    button("next_btn", "next_lbf", at=(150, -226)),
    button("retry_btn", "retry_lbf", tone=BLUE, at=(-125, -226)),
    button("next_retry_btn", "next_next_lbf", at=(125, -226))), name="settlementSuccess")


def goal(number):
    return group(f"collect{number}_panel", Image("collectIcon_img", EMPTY, at=(0, 18), scale=0.9),
                 Label("amount_lbf", at=(0, -44), scale=0.92), Image("gou_img", TICK, at=(0, -40)), visible=False)


SAND_LEFT = stack(*(box(52, 52, 10).candy(SAND, 2.5).at(x, y) for x, y in [(-27, -27), (27, -27), (-27, 27)]),
                  box(46, 46, 10).stroke(alpha(SAND.rim, 0.4), 3).at(27, 27))

layout("settlementFail.json", mission_dialog(
    Image("", glow(128, ICE.base), at=(0, 170), scale=2),
    Image("", emoji("💔", 120).outlined(4).shadowed(), at=(0, 172)),
    Image("", WELL, at=(0, 18), size=(510, 156)),
    # A level of floors has no goals to list, and keeps this picture.
    group("goals", [goal(number) for number in range(1, 5)],
          group("boss_panel", Image("boss_img", SAND_LEFT), Image("", cross(36, 12).candy(RED, 2.5).outlined(2), at=(62, -42))),
          at=(0, 18)),
    scores(-122),
    button("retry_btn", "retry_lbf", at=(0, -232))), name="settlementFail")


def offer(number):
    return group(f"booster{number}_panel", Image(
        "boosterBg_img", BLUE_ROW,
        Image("", rays(320), at=(0, 52), scale=0.46), Image("booster_img", EMPTY, at=(0, 52), scale=1.15),
        Image("", cross(15, 5).fill(GOLD.base).outlined(2, GOLD.rim), at=(-16, -24)),
        Label("boosterAmount_lbf", at=(12, -21)),
        Image("", button_art(ORANGE, 140, 64), Image("", CASH, at=(-32, 3), scale=0.3), Label("amount_lbf", at=(18, 3), scale=1.1),
              at=(0, -84)),
        size=(164, 256)), at=(170 * (number - 2), -30))


layout("settlementRecommendBooster.json", mission_dialog(
    Image("", animal(10, 112, mood="glad"), at=(-192, 176), rotation=-8),
    paragraph("tips_lbf", width=370, at=(62, 176)),
    [offer(number) for number in (1, 2, 3)],
    button("retry_btn", "retry_lbf", at=(0, -232))), name="settlementRecommendBooster")

texts(
    Settlement_title=("Level {id}", "Nivel {id}", "المرحلة {id}"),
    Settlement_successTitle=("Well done!", "¡Bien hecho!", "أحسنت!"),
    Settlement_score=("Score: {score}", "Puntos: {score}", "النقاط: {score}"),
    Settlement_highScore=("Best: {highScore}", "Récord: {highScore}", "أفضل نتيجة: {highScore}"),
    Settlement_shareButton=("Share", "Compartir", "مشاركة"),
    Settlement_nextButton=("Next", "Seguir", "التالي"),
    Settlement_retryButton=("Retry", "Reintentar", "أعد المحاولة"),
    RecommondBooster_tips=("A tricky one! These boosters will lend you a tentacle.",
                           "¡Qué difícil! Estos potenciadores te echarán un tentáculo.",
                           "مرحلة صعبة! هذه المعزّزات ستساعدك على الفوز."),
)
