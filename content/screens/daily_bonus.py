"""The daily bonus: its cards, its strip of days and the sum of what was won. The wheel shares the prize pictures."""

from kit import *

# Each heap is a list of (x, y, size).
HEAPS = [[(0, 0, 92)],
         [(-26, 12, 70), (28, 14, 66), (0, -14, 78)],
         [(0, 32, 58), (-26, 10, 58), (28, 10, 58), (-38, -22, 56), (38, -22, 56), (0, -20, 72)]]


def heap(icon, places):
    return stack(*(icon(size).at(x, y) for x, y, size in places)).outlined(2.5).shadowed().canvas(148)


for currency, icon in (("coin", coin_icon), ("cash", gem_icon)):
    for size, places in enumerate(HEAPS, 1):
        sprite(f"graphResources/prize/{currency}{size}.png", heap(icon, places))

CARD = box(164, 236, 22)
CARD_FIELD = CARD.grown(-11)


def card(tone, field, *art):
    return stack(CARD.shadow(4, 4), CARD.fill(tone.rim), CARD.grown(-2.5).fill(vertical(WHITE, tone.light)),
                 CARD_FIELD.grown(2).fill(tone.dark), CARD_FIELD.fill(field),
                 stack(*art).clipped(CARD_FIELD)).canvas(184, 256)


def card_back(tone, emblem):
    scales = union(*(arc(19, 90, 270, 2.5).at(38 * column + 19 * (row % 2), 22 * row)
                     for row in range(-5, 7) for column in range(-2, 3)))
    return card(tone, vertical(tone.base, tone.dark), scales.fill(alpha(WHITE, 0.2)), emblem)


sprite("graphResources/bonusCard0.png", card(GOLD, radial(WHITE, GOLD.base), rays(300, WHITE).at(0, 22)))
sprite("graphResources/bonusCard1.png", card(STONE, vertical(FOAM, STONE.light), glow(150).at(0, 22)))
FREE_CARD = sprite("graphResources/bonusCard2.png", card_back(
    TEAL, stack(glow(170), scallop(100, PINK).outlined(3), sparkle(40).at(42, 42)).at(0, 16)))
sprite("graphResources/bonusCard3.png", card_back(PURPLE, glow(150, PURPLE.light).at(0, 34)))

sprite("graphResources/bonusCountTime.png", circle(42).stroke(vertical(GOLD.light, GOLD.dark), 9).canvas(100))
DIAL = circle(50).fill(PURPLE.rim) + circle(35).fill(vertical(PURPLE.base, PURPLE.dark)) + scallop(52, PINK).outlined(2)

layout("bonusCard.json", root=group(
    "bonusCard",
    group("dealt",
          Image("bg_img", FREE_CARD,
                Image("countTime_img", DIAL, at=(0, 40)), Label("time_lbf", at=(0, -36), scale=0.95),
                Image("bonus_img", EMPTY, at=(0, 28)), Label("bonus_lbf", at=(0, -68), visible=False)),
          button("button_btn", "free_lbf", Image("cash_img", CASH, at=(-24, 2), scale=0.3), Label("cash_lbf", at=(20, 1)),
                 width=150, height=62, at=(0, -104), touchable=False)
          .on("showButton", pop_in(14)).on("hideButton", pop_out(12)))
    .on("enter", tween(scale=0) + pop_in().delayed(16), tween("backOut", rotation={16: -25, 40: 0}))))

# The game stretches this frame around the card and hangs it from the bone by its top left corner.
sprite("fanpai1.png", (box(66, 68, 22).edge(9).fill(GOLD.base, 3) + box(66, 68, 22).stroke(WHITE, 4)).canvas(85, 89))
armature("uianimation/fanpai1/fanpai.ExportJson",
         Bone("pai", "fanpai1.png", at=(-91, 127), opacity=0)
         .on("won", tween(opacity={0: 0, 8: 255, 30: 150, 52: 255, 74: 150, 96: 255, 120: 0})),
         shock_wave("won", 300), burst("won", count=12, radius=170, frames=40), sparkles("won", (230, 300), 8))


def day(number, icon):
    return Image(f"day{number}_img", GOLD_ROW if icon == CASH else BLUE_ROW,
                 Label(f"day{number}_lbf", at=(0, 46), scale=0.8), Image("", icon, at=(0, 4), scale=0.44),
                 Label(f"coinNum{number}_lbf", at=(0, -40), scale=0.8), Image(f"check{number}_img", TICK, at=(20, 2)),
                 size=(114, 146), at=(113 * (number - 3), -334))


layout("dailyBonus.json", dialog(
    Image("table", BLUE_WELL, size=(580, 566), at=(0, 82)),
    [Image("", art.faded(0.85), at=at) for art, at in (
        (emoji("🐠", 70).flipped(), (-200, 292)), (emoji("🐬", 84), (204, 292)),
        (seaweed(96, GREEN, 3) + coral(64, PINK, 2).at(46, 0), (-236, -190)),
        (seaweed(84, TEAL, 5) + starfish(54).at(-48, 24), (236, -190)))],
    Label("introduction_lbf", at=(0, -232), scale=0.92),
    [day(number, CASH if number == 5 else COIN) for number in range(1, 6)],
    size=(644, 890), at=(342, 492), frame=WHITE_FRAME, body="background_img", dim=120, garlands=False), actions=["enter"])


def total(name, icon, x):
    return Image("", WELL, Image("", icon, at=(0, 32)), Label(name, at=(0, -66)), size=(230, 224), at=(x, 38))


layout("settlementBonus.json", dialog(
    total("coinAmount_lbf", "graphResources/prize/coin3.png", -124), total("cashAmount_lbf", "graphResources/prize/cash3.png", 124),
    button("ok_btn", "share_lbf", tone=BLUE, at=(0, -146)), size=(600, 500)))

armature("uianimation/bonussettlement/jiesuan.ExportJson",
         sparkles("shine", (210, 180), name="coins", at=(-114, 80)), sparkles("shine", (210, 180), name="gems", at=(134, 80)),
         loops="shine")

texts(
    DailyBonus_title=("Daily Bonus", "Premio diario", "المكافأة اليومية"),
    DailyBonus_text=("Come back every day for more!", "¡Vuelve cada día a por más!", "عد كل يوم لتربح المزيد!"),
    DailyBonus_day=("Day ", "Día ", "اليوم "),
    DailyBonus_freeButton=("Free", "Gratis", "مجانًا"),
    BonusSettlement_title=("Today's catch", "La pesca de hoy", "صيد اليوم"),
    BonusSettlement_button=("Share", "Compartir", "مشاركة"),
)
