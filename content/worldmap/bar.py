"""The bar over the map, and the region navigator."""

from kit import *
from worldmap.ground import THUMBNAIL_SIZE

HEART = sprite("graphResources/heart.png", heart_icon(64))
_HOLLOW_HEART = heart(60).fill(alpha(ICE.dark, 0.9)) + heart(60).grown(-3).fill(DEEP.dark)
sprite("graphResources/heartEmpty.png", _HOLLOW_HEART.canvas(64))
sprite("graphResources/heartLocked.png", (_HOLLOW_HEART + lock_icon(38).at(0, 2)).canvas(64))
PLUS = sprite("map/plus.png", round_button_art(GREEN, 52, plus(22, 7)))


def purse(name, icon, x, width):
    return Image(name, PLATE, Label("text", at=(2, 1)), Image("icon", icon, at=(10 - width / 2, 0), scale=0.44),
                 Image("", PLUS, at=(width / 2 - 14, -1), scale=0.86), at=(x, -42), size=(width, 46))


def medallion(name, character, tone, *children, **options):
    return Button(name, round_button_art(tone, 96, emoji(character, 56).outlined(2).shadowed(2, 2)), *children, **options)


def act_button(tag, name, character, tone, pin, at, entrance):
    return medallion(name, character, tone, tag=tag, pin=pin, at=at).on("enter", slide_in(dx=entrance).delayed(4 * tag))


# The widgets that the game moves outward in a wide window count from the top centre; the others are pinned.
TOP_CENTRE = {"fill": True, "anchor": (0.5, 1)}
HEART_SPACING = 43

_WAVE = union(box(1000, 120).at(0, 28), *(ellipse(92, 40).at(x, -23) for x in range(-456, 457, 76)), smooth=8)
BAND = sprite("map/band.png", stack(
    _WAVE.shadow(6, 5), _WAVE.fill(vertical(DEEP.dark, (0.45, DEEP.base), "#2b9be0")),
    _WAVE.inner_shadow(FOAM, 0, 4, 0.5)).canvas(836, 112))

layout("map/mapBar.json", root=Panel(
    "mapBar",
    Panel("header",
          [Image("", BAND, at=(836 * i, -42)) for i in (-1, 0, 1)],
          purse("coin_bar", COIN, -238, 164),
          purse("gem_bar", CASH, -50, 138),
          Image("star_board", PLATE, Label("number", at=(16, 1)), Image("", star_icon(56), at=(-52, 2)), at=(-258, -116), size=(124, 42)),
          Image("hearts", PLATE,
                [Image(f"heart{n}", HEART, tag=n, at=((n - 3.5) * HEART_SPACING, 0), size=(42, 42)) for n in range(1, 7)],
                Button("add", PLUS), pin=(1, 1), at=(-156, -42), size=(288, 54)),
          medallion("mailImg", "💌", BLUE, Image("", circle(18).candy(RED, 2), Label("mainNumImg", scale=0.85, at=(0, 1)), at=(-32, 30)),
                    pin=(1, 1), at=(-52, -142)),
          medallion("invite", "🤗", TEAL, Image("", PLUS, at=(-30, -28), scale=0.75), at=(290, -240)),
          **TOP_CENTRE).on("enter", slide_in(dy=300, frames=28)),
    Image("time_bg", PLATE, Label("time", at=(14, 1)), Image("", emoji("⏳", 34).outlined(1.5), at=(-40, 0)),
          pin=(1, 1), at=(-190, -112), size=(122, 38)).on("enter", slide_in(dy=300, frames=28)),
    Panel("act_buttons",
          act_button(1, "dailyBonus_btn", "🃏", PURPLE, (0, 1), (52, -198), -120),
          act_button(2, "wheel_btn", "🎡", ORANGE, (0, 1), (52, -296), -120),
          act_button(4, "firstGift_btn", "🎁", PINK, (0, 1), (52, -394), -120),
          act_button(3, "navigator_btn", "🧭", GREEN, (1, 0), (-58, 60), 120),
          **TOP_CENTRE),
    **TOP_CENTRE))

sprite("graphResources/dot1.png", circle(8).fill(ICE.rim) + circle(6).fill(ICE.base))
sprite("graphResources/dot2.png", circle(11).candy(ORANGE, 2))
_SLOT = box(THUMBNAIL_SIZE[0] - 6, THUMBNAIL_SIZE[1] - 8, 28)
EMPTY_CELL = sprite("graphResources/mapThumbnailCellBg.png", stack(
    _SLOT.fill("#c4e9fb"), _SLOT.inner_shadow(alpha(ICE.rim, 0.5)), scallop(80).silhouette(alpha(WHITE, 0.6))).canvas(*THUMBNAIL_SIZE))

layout("mapNavigator.json",
       dialog(Panel("clip_panel", at=(-309, -408), size=(619, 800)), size=(660, 920), at=(CENTRE[0], CENTRE[1] - 14),
              frame=WHITE_FRAME, dim=120, garlands=False))

layout("mapNavigatorCell.json", root=group(
    "cell",
    Image("bg_img", EMPTY_CELL, Image("lock_img", lock_icon(56), visible=False), at=(0, 14)),
    Label("lvTitle_lbf", at=(0, -48)),
    Image("star_img", star_icon(34), at=(-46, -96)),
    Label("count_lbf", at=(22, -97))))

texts(
    MapNavigator_title=("Sea Chart", "Carta marina", "خريطة البحر"),
    DailyBonus_error_notLogin_title=("Daily Bonus", "Premio diario", "المكافأة اليومية"),
    DailyBonus_error_notLogin_content=("Log in to collect a gift every day!", "¡Conéctate para recibir un regalo cada día!",
                                       "سجّل الدخول لتحصل على هدية كل يوم!"),
    DailyBonus_error_initing_title=("One Moment", "Un momento", "لحظة من فضلك"),
    DailyBonus_error_initing_content=("Your game is still loading from the server. Please try again soon.",
                                      "Tu partida aún se está cargando del servidor. Inténtalo en un momento.",
                                      "ما زال تحميل لعبتك من الخادم جاريًا. حاول مرة أخرى بعد قليل."),
)
