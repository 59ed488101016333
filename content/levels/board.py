"""A level as its designer writes it, and the file that is made from that. docs/levels.md has the notation."""

import re
from dataclasses import dataclass, field

from kit.registry import ContentError

MOST_COLUMNS = MOST_ROWS = 7  # What fits between the bars of the display.
COLLECT, CLEAR_FLOORS, DEFEAT_BOSS = 1, 2, 3

HOLE = "-"
ANY = "."
COLOURS = {"r": 20, "b": 50, "y": 30, "g": 40, "p": 10, "o": 60}  # A level of n colours has the first n.
WRAPPINGS = {"": 0, "C": 1, "C2": 2, "C3": 3, "I": 4, "I2": 5}
PIECES = {HOLE: -1, "L": -10, "V": -11, "X": -20, "X2": -21, "X3": -22, "M": -30, "M2": -31, "K": -40, "J": -50,
          "J2": -52, "S": -60, "*": -2, "**": -3, ">": -4, "^": -5, "+": -6}
FLOORS = {"": 0, "_": 1, "=": 2}
FLOOR_GOAL = 1
CODES = COLOURS | PIECES

ANIMAL = re.compile(r"([rbygpo.]?)([CI][23]?|)")


@dataclass
class Boss:
    code: int
    hp: int
    every: int  # Moves between its attacks.
    cells: int  # How many animals an attack takes.
    throws: str  # A wrapping that they get, or a piece that they become.


class Board:
    """Pieces and floor layers by (column, row)."""

    def __init__(self, drawing):
        rows = [line.split() for line in drawing.strip().splitlines()]
        self.width, self.height = len(rows[0]), len(rows)
        if self.width > MOST_COLUMNS or self.height > MOST_ROWS or any(len(row) != self.width for row in rows):
            raise ContentError(f"this board is ragged or too large:{drawing}")

        self.pieces, self.floors = {}, {}
        for y, row in enumerate(rows):
            for x, word in enumerate(row):
                self.pieces[x, y] = piece = word.rstrip("_=")
                self.floors[x, y] = -1 if piece == HOLE else FLOORS[word[len(piece):]]

    def cells(self, *pieces):
        return [cell for cell, piece in self.pieces.items() if piece in pieces]

    def rows(self, values):
        return [[values[x, y] for x in range(self.width)] for y in range(self.height)]


@dataclass
class Level:
    board: Board
    colours: int = 5
    goals: dict = field(default_factory=dict)  # Counts by piece. Without goals or a boss the floors must go.
    falling: dict = field(default_factory=dict)  # The share of each piece among what falls in besides animals.
    boss: Boss | None = None


def line_through(cell, colours):
    """The cells of the lines of three or more that the cell is part of."""
    found = set()
    for dx, dy in (1, 0), (0, 1):
        line = {cell}
        for sign in 1, -1:
            x, y = cell
            while colours.get((x := x + sign * dx, y := y + sign * dy)) == colours[cell]:
                line.add((x, y))
        found |= line if len(line) >= 3 else set()
    return found


def matching_animals(codes):
    return {cell: code // 10 for cell, code in codes.items() if code > 0 and not 1 <= code % 10 <= 3}


def matched_by(swap, codes):
    """The cells that a swap would line up, named by their places before it. Empty for an illegal swap."""
    a, b = swap
    if not all(codes.get(cell, -1) > 0 and codes[cell] % 10 == 0 for cell in swap):
        return set()
    colours = matching_animals(codes | {a: codes[b], b: codes[a]})
    return {{a: b, b: a}.get(cell, cell) for cell in line_through(a, colours) | line_through(b, colours)}


def _count_moves(codes):
    return sum(bool(matched_by(((x, y), other), codes)) for x, y in codes for other in ((x + 1, y), (x, y + 1)))


def _deal_once(level, random):
    codes, open_cells = {}, {}
    for cell, piece in level.board.pieces.items():
        if animal := ANIMAL.fullmatch(piece):
            colour, wrapping = animal.groups()
            if colour in COLOURS:
                codes[cell] = COLOURS[colour] + WRAPPINGS[wrapping]
            else:
                open_cells[cell] = WRAPPINGS[wrapping]
        else:
            codes[cell] = level.boss.code if piece == "B" else PIECES[piece]

    palette = list(COLOURS.values())[:level.colours]
    colours = {cell: code // 10 for cell, code in codes.items() if code > 0}
    for cell, wrapping in open_cells.items():
        harmless = [code for code in palette if not line_through(cell, colours | {cell: code // 10})]
        codes[cell] = random.choice(harmless or palette) + wrapping
        colours[cell] = codes[cell] // 10
    return codes


def deal(level, random):
    """The code of each cell: no line stands ready, and the player has a choice of moves."""
    for _ in range(200):
        codes = _deal_once(level, random)
        colours = matching_animals(codes)
        if _count_moves(codes) >= 3 and not any(line_through(cell, colours) for cell in colours):
            return codes
    raise ContentError(f"no fair deal for the board {level.board.rows(level.board.pieces)}")


def _refill(level):
    share = round((1 - sum(level.falling.values())) / level.colours, 3)
    shares = dict.fromkeys(list(COLOURS)[:level.colours], share) | level.falling
    return {str(CODES[piece]): [share, 0] for piece, share in shares.items()}


def _boss_record(boss):
    record = {"id": boss.code, "hp": boss.hp, "addStep": boss.every, "addNum": boss.cells,
              "addType": WRAPPINGS.get(boss.throws, 0)}
    return record if record["addType"] else record | {"addData": {str(PIECES[boss.throws]): [1, 0]}}


def rules(level, codes):
    """The members of a level file that follow from the design alone."""
    board = level.board
    record = {"bg": board.rows(board.floors), "grid": board.rows(codes), "addData": _refill(level)}
    if level.boss:
        return record | {"gameMode": DEFEAT_BOSS, "gameGoal": [], "boss": _boss_record(level.boss)}
    if level.goals:
        return record | {"gameMode": COLLECT, "gameGoal": [[CODES[piece], n] for piece, n in level.goals.items()]}
    tiles = sum(layers > 0 for layers in board.floors.values())
    return record | {"gameMode": CLEAR_FLOORS, "gameGoal": [[FLOOR_GOAL, tiles]]}
