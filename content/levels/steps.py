"""The kinds of tutorial step. Places are points of the design window, with y counted down from its top."""

from collections import defaultdict
from typing import NamedTuple

from kit import tutorial_step
from kit.registry import ContentError
from levels.board import matched_by
from levels.missions import DEALS, LEVELS

WIDTH, HEIGHT = 684, 1024
CELL = 96
BOARD_CENTRE = (WIDTH // 2, HEIGHT // 2 + 35)
SHADE_BORDER = 12  # By how much "ftue/frame.png" is larger than a cell, on each side.

BUBBLE_LEFT, BUBBLE_WIDTH, BUBBLE_HEIGHT = 176, 490, 124
BUBBLE_GAP = 34

# What a step keeps its distance from in a window of another shape.
CENTRED, TOP, TOP_LEFT, BOTTOM_RIGHT = 0, 1000, 1010, 101
# Hands by the way they swipe, and arrows by the side they stand on.
HANDS = {(0, 0): 0, (1, 0): 1, (0, 1): 2, (-1, 0): 3, (0, -1): 4}
ARROW_ABOVE, ARROW_BELOW = 2, 4

FIRST_DELAY = 0.3
AFTER_A_MOVE = 1.4

# The cells that each level's lesson relies on.
RESERVED = defaultdict(set)


class Area(NamedTuple):
    x: int
    y: int
    width: int
    height: int
    layout: int = CENTRED

    @staticmethod
    def around(x, y, width, height, layout=CENTRED):
        return Area(x - width // 2, y - height // 2, width, height, layout)

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def shape(self):
        return {"rects": _numbers(*self[:4])}


def _numbers(*values):
    return ",".join(map(str, values))


def _pointer(kind, x, y):
    return f"{kind};{x},{y}"


def _speech(text, y):
    return {"dialogue": f"0,0;{_numbers(BUBBLE_LEFT, y, BUBBLE_WIDTH, BUBBLE_HEIGHT)}", "pet": 1, "text": text}


def _speech_beside(area, text, gap=BUBBLE_GAP):
    """Above the area, or below it where that has no room."""
    above = area.y - gap - BUBBLE_HEIGHT
    return _speech(text, above if above >= BUBBLE_GAP else area.y + area.height + gap)


def _area_of(level, cells):
    board = LEVELS[level].board
    xs, ys = zip(*cells)
    return Area(BOARD_CENTRE[0] + min(xs) * CELL - board.width * CELL // 2,
                BOARD_CENTRE[1] + min(ys) * CELL - board.height * CELL // 2,
                (max(xs) - min(xs) + 1) * CELL, (max(ys) - min(ys) + 1) * CELL)


def _hole_over(level, cells):
    """The rows have a dark margin for the hole's rim, and another around it that is not drawn."""
    xs, ys = zip(*cells)
    rows = [_numbers(*(int((x, y) not in cells) for x in range(min(xs) - 2, max(xs) + 3)))
            for y in range(min(ys) - 2, max(ys) + 3)]
    area = _area_of(level, cells)
    return {"other": f"{_numbers(area.x + SHADE_BORDER, area.y - 2 * CELL - SHADE_BORDER)};{'|'.join(rows)}"}


def _on_board(level, text, lit, touched=(), way=(0, 0), **options):
    first = _hole_over(level, lit) | _speech_beside(_area_of(level, lit), text)
    if not touched:
        return first, {}, options
    RESERVED[level] |= lit
    hand = _pointer(HANDS[way], *_area_of(level, touched[:1]).centre())
    return first | {"hand": hand}, _area_of(level, touched).shape(), options | {"trigger": True}


# Each kind of step is a function of the level that gives the step's two layers and its options.

def swap(start, end, text, also=""):
    """Lights the line that the swap makes, and every piece that `also` names."""

    def step(level):
        matched = matched_by((start, end), DEALS[level])
        if not matched or any(LEVELS[level].board.pieces[cell][0] in ".CI" for cell in matched):
            raise ContentError(f"the lesson of level {level} asks for a swap that its drawing does not promise")
        lit = matched | {start, end, *LEVELS[level].board.cells(*also.split())}
        return _on_board(level, text, lit, [start, end], (end[0] - start[0], end[1] - start[1]))

    return step


def tap(cell, text, also=""):
    return lambda level: _on_board(level, text, {cell, *LEVELS[level].board.cells(*also.split())}, [cell])


def show(pieces, text):
    """Lights those pieces, until the player taps anywhere."""
    return lambda level: _on_board(level, text, set(LEVELS[level].board.cells(*pieces.split())))


def say(text):
    return lambda level: (Area(0, 0, 1, 1).shape() | _speech(text, (HEIGHT - BUBBLE_HEIGHT) // 2), {}, {})


def point_at(area, text):
    """Lights a part of the screen, until the player taps anywhere."""
    x, y = area.centre()
    side, y = (ARROW_BELOW, y + area.height // 2 + 8) if y < HEIGHT / 2 else (ARROW_ABOVE, y - area.height // 2 - 8)
    first = area.shape() | _speech_beside(area, text, gap=140) | {"arrow": _pointer(side, x, y)}
    return lambda level: (first, {}, {"layout": area.layout})


def press(area, text, grant=None):
    """Waits for a button. `grant` is a booster that the player is given."""
    first = area.shape() | _speech_beside(area, text) | {"hand": _pointer(HANDS[0, 0], *area.centre())}
    options = {"trigger": True, "layout": area.layout} | ({"command": f"addBooster {grant} 1"} if grant else {})
    return lambda level: (first, area.shape(), options)


def press_on_map(text, bubble_y, radius=72):
    """The map moves the hole and the hand onto what is meant."""
    circle = {"circles": _numbers(0, 0, radius)}
    first = circle | _speech(text, bubble_y) | {"hand": _pointer(HANDS[0, 0], 0, 0)}
    return lambda level: (first, circle, {"trigger": True})


def lesson(first_id, level, *steps):
    """A chain of steps, with ids that count up from the one that the game starts."""
    after_move = False
    for index, step in enumerate(steps):
        first, second, options = step(level)
        tutorial_step(first_id + index, first, second, level=level, con=index + 1 < len(steps),
                      delay=AFTER_A_MOVE if after_move else FIRST_DELAY, **options)
        after_move = "other" in first and bool(second)
