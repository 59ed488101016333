"""The game's colours. A colour is "#rrggbb" or "#rrggbbaa"."""

from typing import NamedTuple


def rgba(color):
    """The four channels, from 0 to 1."""
    digits = color.lstrip("#").ljust(8, "f")
    return tuple(int(digits[i : i + 2], 16) / 255 for i in range(0, 8, 2))


def _color(channels):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


def mix(first, second, amount=0.5):
    return _color(a + (b - a) * amount for a, b in zip(rgba(first), rgba(second)))


def alpha(color, opacity):
    """The colour with an opacity from 0 to 1."""
    return _color((*rgba(color)[:3], opacity))


class Tone(NamedTuple):
    """The four shades in which a thing of one colour is drawn."""

    light: str
    base: str
    dark: str
    rim: str


WHITE = "#ffffff"
BLACK = "#000000"
CLEAR = "#ffffff00"
NAVY = "#0b3566"  # Outlines and shadows.
INK = "#175a94"  # Writing on light ground.
CREAM = "#fff8e3"
FOAM = "#eafaff"

GREEN = Tone("#b9f55e", "#62cf2b", "#35a01e", "#1d6a17")
BLUE = Tone("#86e2ff", "#2fadf5", "#1678d4", "#0c4a94")
ORANGE = Tone("#ffd767", "#ffa21f", "#f0700f", "#9c4108")
RED = Tone("#ff9d8c", "#f8504a", "#d22a3c", "#8a1530")
PINK = Tone("#ffb5d8", "#ff6bab", "#e23a86", "#951a5a")
PURPLE = Tone("#d7a8ff", "#a55ff2", "#7636d0", "#46208c")
TEAL = Tone("#8ff7e6", "#2ad4c8", "#109fae", "#0a6378")
GOLD = Tone("#fff6a8", "#ffd531", "#f5a312", "#a35d08")
CORAL = Tone("#ffb08a", "#ff7a5c", "#e84f4a", "#992638")
SAND = Tone("#fff8e3", "#fbe9bd", "#ebca8b", "#b98b4b")
WOOD = Tone("#e3a565", "#bd7538", "#8f4e24", "#572c16")
STONE = Tone("#dde6ee", "#a5b5c6", "#73869e", "#435169")
ICE = Tone("#ffffff", "#d5f4ff", "#9bdcf7", "#4f9fd1")
DEEP = Tone("#2b86cf", "#175fa8", "#0f4382", "#092b58")
