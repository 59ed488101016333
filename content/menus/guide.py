"""The help pages. `config.helpPanel` puts them in order."""

from board.blockers import clam, crate, ice, kelp, sand, white_coral
from board.boosters import BOOSTERS
from board.creatures import animal
from board.pieces import POWER_UPS
from kit import *

CELL = 88
ANIMAL_CODES = {"o": 10, "c": 20, "s": 30, "t": 40, "w": 50, "l": 60}
THINGS = {letter: animal(code, 78) for letter, code in ANIMAL_CODES.items()} | {
    "-": POWER_UPS[-4].fit(80), "+": POWER_UPS[-6].fit(80), "=": POWER_UPS[-7].fit(80), "*": POWER_UPS[-2].fit(80),
    "@": POWER_UPS[-3].fit(80), "#": crate(1).fit(80), "&": kelp().fit(80), "%": white_coral().fit(80), "(": clam(1).fit(80),
    "_": sand(2).fit(84) + animal(50, 78), "[": animal(20, 78) + ice(2).fit(84),
    ">": arrow(56, 20).candy(GOLD, 2).outlined(2),
    **{str(i): BOOSTERS[code].fit(78).outlined(2) for i, code in enumerate((-1010, -1012, -1020, -1021, -1022, -1023, -1030))}}
_HEAD = polygon([(-15, 8), (15, 8), (0, 25)]).grown(2)
SWAP = union(_HEAD, _HEAD.scaled(1, -1), box(13, 24)).candy(GOLD, 2).outlined(2.5)


def place(column, row):
    return (column - 2) * CELL, (1 - row) * CELL


def scene(rows, swap=None):
    """A board of 5 by 3 cells. A capital is an animal that is lit; `swap` is the lower of two cells that change places."""
    board = box(5 * CELL + 16, 3 * CELL + 16, 22)
    layers = [board.fill(DEEP.rim), board.grown(-3).fill(vertical(DEEP.light, DEEP.base))]
    for row, marks in enumerate(rows.split()):
        for column, mark in enumerate(marks):
            tile = box(CELL - 4, CELL - 4, 14)
            ground = tile.fill(alpha(GOLD.light, 0.75)) if mark.isupper() else tile.fill(alpha(DEEP.rim, 0.3))
            if mark != ".":
                layers.append((THINGS[mark] if mark == ">" else ground + THINGS[mark.lower()]).at(*place(column, row)))
    if swap:
        layers.append(SWAP.at(*place(swap[0], swap[1] - 0.5)))
    return stack(*layers).canvas(5 * CELL + 20, 3 * CELL + 20)


def page(name, picture, *description):
    texts(**{f"Help_{name}": description})
    return sprite(f"help/{name}.png", picture, sheet="help/pages")


FIRST_PAGE = page(
    "match", scene("wtsOc sOOtw ctwsl", swap=(3, 1)),
    "Swap two neighbours to line up three animals of a kind.", "Intercambia dos vecinos para alinear tres animales iguales.",
    "بدّل بين جارين لتصفّ ثلاثة حيوانات متشابهة.")
page("rocket", scene("wtCsl CCwCt .>-..", swap=(2, 1)),
     "Four in a line make a rocket. Tap it to fire: that costs no move!",
     "Cuatro en línea crean un cohete. Tócalo para lanzarlo: ¡no gasta movimientos!",
     "أربعة في صف تصنع صاروخًا. المسه لتطلقه دون أن تخسر حركة!")
page("cross", scene("Two.. Tcs>+ TTT.."),
     "An L or a T makes a cross rocket, and five in a line the mightiest of all.",
     "Una L o una T crea un cohete en cruz, y cinco en línea, el más potente.",
     "شكل الزاوية يصنع صاروخًا متقاطعًا، وخمسة في صف تصنع أقوى الصواريخ.")
page("bomb", scene("SSS.. SSS>* SSS>@"),
     "Match the same colour again and again for ever bigger bombs.",
     "Repite el mismo color una y otra vez para crear bombas cada vez mayores.",
     "طابق اللون نفسه مرة بعد مرة لتحصل على قنابل أكبر فأكبر.")
page("blockers", scene("%&(#% wLLLt _[_[_"),
     "Match beside coral, kelp and crates to break them, and on top of sand to clear it.",
     "Combina junto a corales, algas y cajas para romperlos, y sobre la arena para quitarla.",
     "طابق بجوار المرجان والطحالب والصناديق لتكسرها، وفوق الرمل لتزيله.")
page("boosters", scene(".012. ..6.. .345."),
     "Stuck? Boosters join you as you dive deeper. Pick one, then tap the board.",
     "¿Sin salida? Ganarás potenciadores al avanzar. Elige uno y toca el tablero.",
     "هل علقت؟ ستنضم إليك المعززات كلما تقدمت. اختر واحدًا ثم المس اللوحة.")

_POINT = polygon([(-8, 17), (14, 0), (-8, -17)]).grown(3)
GREEN_ARROW = sprite("graphResources/greenArrow.png", round_button_art(GREEN, 84, _POINT))
GRAY_ARROW = sprite("graphResources/grayArrow.png", round_button_art(STONE, 84, _POINT.scaled(-1, 1)))


def page_arrow(side, x, **options):
    return [Image(f"{side}Arrow_img", GRAY_ARROW, at=(x, -250), **options), group(f"{side}Arrow_panel", at=(x, -250), size=(110, 92), touchable=True)]


layout("help.json", dialog(
    Image("preview_img", FIRST_PAGE, at=(0, 196)),
    Image("", BLUE_ROW, paragraph("tips_lbf", 385, at=(0, -12), scale=0.88), at=(82, -92), size=(380, 216)),  # The guide speaks it.
    Image("", circle(46).fill(radial(WHITE, ICE.dark)), at=(82, 12), scale=0.8), Image("iconBg_img", PHOTO_FRAME, at=(82, 12), scale=0.8),
    group("touch_panel", at=(0, 70), size=(560, 540)),
    page_arrow("left", -130), Label("index_lbf", at=(0, -250)), page_arrow("right", 130, flipX=True),
    button("ok_btn", "ok_lbf", at=(0, -338)),
    size=(630, 870), dim=120))

texts(Help_title=("How to play", "Cómo se juega", "طريقة اللعب"), Help_button=("Got it!", "¡Entendido!", "فهمت!"))
