"""The standard frames and buttons, and the widgets that are made of them."""

from .art import horizontal, stack, vertical
from .icons import bubble, coin_icon, embossed, gem_icon
from .layouts import CENTRE, HEIGHT, WIDTH, Button, CheckBox, Image, Label, Panel, group
from .palette import (BLACK, BLUE, CLEAR, CORAL, CREAM, DEEP, FOAM, GOLD, GREEN, ICE, NAVY, ORANGE, PINK, PURPLE, RED, SAND,
                      STONE, TEAL, WHITE, Tone, alpha, mix)
from .registry import picture, sprite
from .scenery import coral, scallop, seaweed, starfish
from .shapes import box, circle, cross, ellipse, pill, polygon, tick

BUTTON_HEIGHT = 88


def frame_art(tone, paper, shade):
    outer, inner = box(216, 216, 54), box(180, 176, 38).at(0, 2)
    return stack(outer.shadow(6, 8), outer.fill(tone.rim), outer.grown(-3).fill(vertical(tone.light, (0.2, tone.base), tone.base)),
                 outer.grown(-3).inner_shadow(tone.dark, 0, 7, 2), outer.grown(-3).inner_shadow(alpha(WHITE, 0.6), 0, -3, 1),
                 inner.grown(3).fill(mix(tone.dark, tone.rim, 0.5)), inner.fill(vertical(paper, shade)),
                 inner.inner_shadow(alpha(tone.dark, 0.3), 0, -5, 5)).canvas(244)


def ribbon_art(tone):
    tail = polygon([(196, 24), (290, 18), (268, -16), (292, -50), (206, -44)]).grown(4)
    tails = tail | tail.scaled(-1, 1)
    band = box(500, 88, 30)
    return stack(tails.shadow(4, 4), tails.candy(Tone(tone.base, tone.dark, tone.dark, tone.rim), 3, 0.1),
                 band.shadow(5, 5), band.candy(tone, 3, 0.35)).canvas(608, 128)


def button_art(tone, width=150, height=BUTTON_HEIGHT):
    shape = box(width - 8, height - 12, min(34, (height - 12) / 2))
    return (shape.shadow(4, 2) + shape.candy(tone)).canvas(width, height)


def round_button_art(tone, size=88, symbol=None):
    """`symbol` is a shape, which is drawn in white, or art."""
    disc = circle(size / 2 - 6)
    art = disc.shadow(4, 2) + disc.candy(tone)
    if symbol:
        art += (embossed(symbol, tone) if hasattr(symbol, "distance") else symbol).at(0, 1)
    return art.canvas(size)


def well_art(color, shade, radius=24):
    shape = box(2 * radius + 20, 2 * radius + 20, radius)
    return stack(shape.at(0, -2).fill(alpha(WHITE, 0.7)), shape.fill(color), shape.inner_shadow(shade, 0, -3, 3)).canvas(2 * radius + 24)


def card_art(top, bottom, rim):
    shape = box(92, 88, 22)
    return stack(shape.shadow(3, 2, alpha(NAVY, 0.22)), shape.fill(rim), shape.grown(-2.5).fill(vertical(top, bottom)),
                 shape.grown(-2.5).inner_shadow(alpha(rim, 0.35), 0, 4, 1)).canvas(100)


def _stretchy(name, art, insets):
    return sprite(f"graphResources/kit/{name}.png", art, insets=insets)


# The panels' backdrop. Some show it at full opacity, and the screen should still shimmer through. It is a file of
# its own, because a panel can come up at boot before the sheets are loaded.
BLACK_SQUARE = picture("graphResources/black.png", box(12, 12).fill(alpha(mix(BLACK, DEEP.rim, 0.6), 0.85)).canvas(8))
EMPTY = sprite("graphResources/empty.png", box(4, 4).fill(CLEAR))
COIN = sprite("graphResources/cashcoin/coin.png", coin_icon(128))
CASH = sprite("graphResources/cashcoin/cash.png", gem_icon(128))

_photo = circle(48)
PHOTO_CLIPPER = sprite("graphResources/photoClipper.png", _photo.fill(WHITE).canvas(100))
PHOTO_FRAME = sprite("graphResources/photoFrame.png", (
    circle(45).stroke(GOLD.rim, 10) + circle(45).stroke(vertical(GOLD.light, GOLD.base, GOLD.dark), 6.5)).canvas(100))
PHOTO_DEFAULT = sprite("graphResources/photoDefault.png", (
    box(104, 104).fill(vertical(BLUE.light, BLUE.base))
    + (circle(19).at(0, 12) | ellipse(72, 64).at(0, -42)).fill(alpha(WHITE, 0.92))).canvas(100))

# These stretch to a widget's size.
FRAME = _stretchy("frame", frame_art(Tone("#ffdf94", "#f6b04c", "#d9822b", "#8a4a1c"), CREAM, "#fdefcb"), 76)
WHITE_FRAME = _stretchy("whiteFrame", frame_art(BLUE, WHITE, "#dcf4ff"), 76)
RIBBON = _stretchy("ribbon", ribbon_art(BLUE), (110, 0))
CORAL_RIBBON = _stretchy("coralRibbon", ribbon_art(CORAL), (110, 0))
WELL = _stretchy("well", well_art("#f6dfae", alpha(SAND.rim, 0.5)), 32)
BLUE_WELL = _stretchy("blueWell", well_art("#c4e9fb", alpha(ICE.rim, 0.55)), 32)
ROW = _stretchy("row", card_art(WHITE, CREAM, SAND.dark), 34)
BLUE_ROW = _stretchy("blueRow", card_art(WHITE, FOAM, "#7cc4ea"), 34)
GOLD_ROW = _stretchy("goldRow", card_art("#fffbd9", "#ffe68c", GOLD.dark), 34)
PLATE = _stretchy("plate", pill(72, 40).fill(alpha(DEEP.rim, 0.72)) + pill(70, 38).stroke(alpha(ICE.dark, 0.8), 2), 19)
BAR_TRACK = _stretchy("barTrack", pill(64, 28).fill(DEEP.dark) + pill(64, 28).inner_shadow(DEEP.rim, 0, -3, 2), 13)
BAR_FILL = _stretchy("barFill", pill(56, 22).candy(GREEN, 1), 10)
DIVIDER = _stretchy("divider", box(120, 3).fill(horizontal(alpha(SAND.dark, 0), (0.2, SAND.dark), (0.8, SAND.dark), alpha(SAND.dark, 0))), None)

_BUTTON_TONES = {"green": GREEN, "blue": BLUE, "orange": ORANGE, "red": RED, "pink": PINK, "purple": PURPLE, "grey": STONE}
BUTTONS = {tone: _stretchy(f"{name}Button", button_art(tone), (42, 0)) for name, tone in _BUTTON_TONES.items()}
CLOSE = sprite("graphResources/kit/close.png", round_button_art(RED, 84, cross(38, 10)))
CHECK_BOX = sprite("graphResources/kit/checkBox.png", box(48, 48, 13).fill(BLUE.dark) + box(42, 42, 10).fill(vertical(ICE.base, WHITE)))
TICK = sprite("graphResources/kit/tick.png", tick(46, 16).candy(GREEN, 2.5).outlined(2))

_LEFT_GARLAND = stack(seaweed(104, GREEN, 3).at(-10, -26), coral(50, PINK, 2).at(22, -30), starfish(54).rotated(-14).at(4, -18))
_RIGHT_GARLAND = stack(seaweed(84, TEAL, 5).at(8, -24), scallop(50, PURPLE).rotated(14).at(-6, -16), bubble(18).at(14, 80))


def shield(dim=0):
    """Takes every touch that misses a dialog; `dim` is its opacity."""
    return Panel("shield", at=(-WIDTH, -HEIGHT), size=(3 * WIDTH, 3 * HEIGHT), touchable=True,
                 **({"backgroundColor": DEEP.rim, "backgroundOpacity": dim} if dim else {}))


def dialog(*children, size=(600, 640), at=CENTRE, frame=FRAME, title="title_lbf", close="closeBg_btn", body="bg_img",
           holder="action_panel", dim=0, shielded=True, garlands=True):
    """A framed dialog whose children count from its centre. The ribbon covers the top 75 points, and the frame 35
    on the other sides. `title` and `close` are widget names, or None to do without. The holder and the body both
    contain everything, so either can be what flies in."""
    x, y = size[0] / 2, size[1] / 2
    ribbon = RIBBON if frame == FRAME else CORAL_RIBBON
    ribbon_width = min(max(size[0] + 48, 608), WIDTH + 8)  # The frame's corners would show in the notches of a shorter one.
    return [
        shield(dim) if shielded else None,
        group(holder, Image(
            body, frame,
            [Image("", _LEFT_GARLAND, at=(26 - x, 44 - y)), Image("", _RIGHT_GARLAND, at=(x - 26, 44 - y))] if garlands else None,
            title and Image("ribbon_img", ribbon, Label(title, at=(0, 1)), at=(0, y - 22), size=(ribbon_width, 128)),
            children,
            close and close_button(close, at=(max(x - 26, 284) if title else x - 36, y + 4 if title else y - 36)),
            size=size), at=at, size=size),
    ]


def half_centred(x=0):
    """Options for the root of a screen that the game moves only half of the way to the middle of a tall window. With
    them it goes the other half."""
    return {"pin": (0, 0.25), "at": (x, -HEIGHT / 4)}


def close_button(name="closeBg_btn", **options):
    return Button(name, CLOSE, **options)


def button(name, label=None, *children, tone=GREEN, width=260, height=BUTTON_HEIGHT, **options):
    """A button with a centred label of that name. One of another height gets a picture of its own."""
    if height == BUTTON_HEIGHT and tone in BUTTONS:
        face = BUTTONS[tone]
    else:
        face = button_art(tone, height=height)
        options.setdefault("insets", (42, 0, 42, 0))
    return Button(name, face, label and Label(label, at=(0, 1)), children, size=(width, height), **options)


def price_button(name, price, icon=CASH, label=None, icon_name="priceIcon_img", width=260, **options):
    """A button that shows an icon and the label `price`, and before them a caption when `label` is given."""
    x = width / 2 - 96 if label else -12
    return button(name, None, label and Label(label, at=(-62, 1)), Image(icon_name, icon, at=(x - 26, 1), scale=0.38),
                  Label(price, at=(x + 36, 1)), width=width, **options)


def round_button(name, symbol, *children, tone=BLUE, size=88, **options):
    return Button(name, round_button_art(tone, size, symbol), *children, **options)


def check_box(name, **options):
    return CheckBox(name, CHECK_BOX, TICK, **options)


def counter(name, label, icon, icon_name="icon", width=170, **options):
    """A number on a dark plate, with a picture of 128 points at its left end."""
    return Image(name, PLATE, Label(label, at=(16, 1)), Image(icon_name, icon, at=(8 - width / 2, 0), scale=0.45),
                 size=(width, 44), **options)


def paragraph(name, width=470, **options):
    """A label whose text wraps."""
    return Label(name, width=width, **options)
