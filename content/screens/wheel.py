"""The prize wheel. Its sectors lie where `config.turnTable` expects them: the next one always to the left."""

from kit import *

SECTOR_TONES = [GOLD, BLUE, PURPLE, TEAL, CORAL, BLUE, PURPLE, TEAL]
SECTOR_DEGREES = 360 / len(SECTOR_TONES)
RADIUS = 262
HUB = (342, 640)


def chip_icon(size):
    r = size / 2
    notches = union(*(box(r * 0.34, r * 0.3, r * 0.05).at(0, r * 0.78).rotated(angle) for angle in range(0, 360, 60)))
    return stack(circle(r).candy(RED, 3, 0.2), (notches & circle(r - 3)).fill(WHITE),
                 circle(r * 0.56).fill(RED.rim), circle(r * 0.5).fill(vertical(WHITE, SAND.base)), star_icon(round(r * 0.84)))


CHIP = sprite("graphResources/turntable5.png", chip_icon(96).canvas(100))


def bearing(number):
    return (1 - number) * SECTOR_DEGREES


def wheel_face():
    half = SECTOR_DEGREES / 2
    fields = [sector(RADIUS, -half, half).fill(vertical(tone.base, tone.light)).rotated(bearing(number))
              for number, tone in enumerate(SECTOR_TONES, 1)]
    spokes = union(*(line([(0, 0), polar(RADIUS, bearing(number) + half)], 5) for number in range(len(SECTOR_TONES))))
    return stack(*fields, spokes.fill(CREAM))


RIM = stack(
    union(*(line([polar(RADIUS + 10, a), polar(RADIUS + 46, a)], 20) | circle(17).at(*polar(RADIUS + 52, a))
            for a in (22.5 + 45 * i for i in range(8))), smooth=6).candy(WOOD, 3, 0.2),
    circle(RADIUS - 8).stroke(alpha(NAVY, 0.22), 14), circle(RADIUS + 10).stroke(WOOD.rim, 36),
    circle(RADIUS + 10).stroke(vertical(WOOD.light, WOOD.base, WOOD.dark), 29), circle(RADIUS - 5).stroke(GOLD.base, 5),
    *((circle(8).candy(GOLD, 1.5) + glint(5).at(-2, 3)).at(*polar(RADIUS + 11, 22.5 * i)) for i in range(16)))
POINTER = union(circle(25).at(0, 16), polygon([(-21, 6), (21, 6), (0, -40)]).grown(2)).candy(RED).outlined(3).shadowed() \
    + circle(9).fill(WHITE).at(0, 18)
TURN_ARROW = arc(40, 50, 330, 15) | polygon([(-26, 58), (12, 41), (-18, 13)]).grown(2)


def prize(number):
    return group(f"sector{number}", Image(f"reward{number}_img", EMPTY, at=(0, 196), scale=0.7),
                 Label(f"amount{number}_lbf", at=(0, 128), scale=0.8), rotation=bearing(number))


def pack(number, spare_chips):
    return group(
        f"buy{number}_panel",
        Button("buyBg_btn", GOLD_ROW if number == 3 else BLUE_ROW,
               [Image("", CHIP, at=at, scale=0.7) for at in spare_chips],
               Image("icon_img", CHIP, at=(0, 50), scale=0.85), Label("amount_lbf", at=(0, -8)),
               Image("", BUTTONS[GREEN], Image("", CASH, at=(-36, 2), scale=0.38), Label("price_lbf", at=(24, 1)),
                     size=(204, BUTTON_HEIGHT), scale=0.82, at=(0, -66)),
               size=(200, 226)),
        at=(342 + 210 * (number - 2), 146)).on("enter", tween(dy=-420), slide_in(dy=-420).delayed(3 * number))


layout(
    "turntable.json",
    shield(190),
    group("wheel",
          Image("", glow(128, BLUE.base), scale=6.5),
          group("turn_panel", Image("face_img", wheel_face()), Image("rim_img", RIM),
                [prize(number) for number in range(1, len(SECTOR_TONES) + 1)]),
          Image("pointer_img", POINTER, at=(0, RADIUS + 20)),
          Image("", circle(86).candy(WOOD, 3, 0.1)),
          round_button("center_btn", TURN_ARROW, Label("roll_lbf"), tone=GREEN, size=160),
          at=HUB).on("enter", pop_in(24), tween("quadOut", rotation={0: -70, 24: 0})).on("exit", pop_out()),
    group("chips", Image("", PLATE, size=(112, 44)), Image("", CHIP, at=(0, 50), scale=0.7), Label("chipNum_lbf"),
          at=(68, 862)).on("enter", pop_in()),
    Label("tips_lbf", at=(342, 292), scale=0.92).on("enter", fade_in(24)),
    pack(1, []), pack(2, [(-34, 46), (34, 46)]), pack(3, [(-56, 40), (56, 40), (-30, 64), (30, 64)]),
    close_button(at=(626, 900)).on("enter", pop_in()),
    Panel("notenoughBg_img", backgroundColor=DEEP.rim, backgroundOpacity=150, opacity=0)
    .on("showNotenough", fade_in()).on("hideNotenough", fade_out()),
    Image("dialogBg_img", WHITE_FRAME, Image("", CHIP, at=(-196, 2)), paragraph("notenough_lbf", width=360, at=(52, 2)),
          size=(600, 240), at=(342, 440), scale=0)
    .on("showNotenough", pop_in()).on("hideNotenough", pop_out()))

armature("uianimation/turntable/turntableComplete.ExportJson",
         shock_wave("won", 360, GOLD.light, 28), burst("won", count=12, radius=190, frames=40))

# The game puts the rays 329 to the right of "armature_panel" and 290 below it, and the chest on its origin.
CHEST_AT = (329, -290)
CHEST = stack(
    box(230, 110, 40).at(0, 66).candy(WOOD, 4, 0.1), box(196, 80, 28).at(0, 60).fill(WOOD.rim),
    *(icon(size).rotated(x / 3).at(x, y) for icon, size, x, y in (
        (coin_icon, 66, -30, 58), (gem_icon, 66, 34, 58), (coin_icon, 62, -76, 26), (coin_icon, 62, 76, 24),
        (gem_icon, 64, -28, 22), (coin_icon, 66, 26, 20))),
    box(240, 116, 18).at(0, -50).candy(WOOD, 4, 0.15), box(252, 28, 10).at(0, -2).candy(GOLD, 3),
    *(box(28, 112, 6).at(x, -54).candy(GOLD, 3, 0.1) for x in (-84, 84)), scallop(62, PINK).outlined(2).at(0, -40)).shadowed()

armature("uianimation/turntable/turntablebonus.ExportJson",
         Bone("chest", CHEST, at=CHEST_AT).on("open", pop_in().then(squash())),
         burst("open", coin_icon(52), 10, 290, 50, 12, "coin", at=CHEST_AT),
         burst("open", count=10, radius=240, frames=40, start=16, at=CHEST_AT))

layout("turntableBonus.json",
       shield(215),
       group("prize",
             group("armature_panel", at=(-CHEST_AT[0], 50 - CHEST_AT[1])),
             Image("ribbon_img", CORAL_RIBBON, Label("title_lbf", at=(0, 1)), at=(0, 296), size=(608, 128)),
             Label("content_lbf", at=(0, -160)),
             button("share_btn", "share_lbf", tone=BLUE, width=300, at=(0, -270)),
             close_button(at=(284, 330)),
             at=CENTRE).on("enter", pop_in()).on("exit", pop_out()))

texts(
    Turntable_tips=("A free chip for every $10 spent in the shop!", "¡Ficha gratis por cada $10 de compra!",
                    "فيشة مجانية عن كل 10 دولارات في المتجر!"),
    Turntable_notenough=("You need a chip to spin the wheel. Get some below!",
                         "Necesitas una ficha para girar. ¡Consíguelas abajo!", "تحتاج إلى فيشة لتدير العجلة. اشترها من الأسفل!"),
    Turntable_bonus_title=("Lucky you!", "¡Qué suerte!", "يا لحظك!"),
    Turntable_bonus_content_coin=("You won {amount} coins!", "¡Ganas {amount} monedas!", "ربحت {amount} عملة!"),
    Turntable_bonus_content_cash=("You won {amount} gems!", "¡Ganas {amount} gemas!", "ربحت {amount} من الجواهر!"),
    Turntable_bonus_share=("Share", "Compartir", "مشاركة"),
)
