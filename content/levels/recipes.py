"""The levels that are not made by hand: a shape, a recipe for the goal, and an obstacle or two, drawn by seed."""

from random import Random

from levels.board import ANY, COLOURS, Board, Boss, Level

# The left half and the middle column of each; the right half mirrors it.
SHAPES = {
    "square":    ".... .... .... .... .... .... ....",
    "pebble":    "-... .... .... .... .... .... -...",
    "pearl":     "--.. -... .... .... .... -... --..",
    "heart":     "-..- .... .... .... .... -... --..",
    "shield":    ".... .... .... .... .... -... --..",
    "bell":      "--.. -... -... .... .... .... ....",
    "hourglass": ".... .... -... -... -... .... ....",
    "atoll":     "-... .... .... ...- .... .... -...",
    "crown":     ".-.. .... .... .... .... .... -...",
    "arch":      "-... .... .... .... .... ...- ...-",
    "butterfly": "...- .... .... -... .... .... ...-",
    "mask":      "-... .... .-.. .... .... .... --..",
    "urn":       "-... -... .... .... .... .... -...",
    "crab":      "..-- .... .... .... .... .... -...",
    "lagoon":    ".... .... .... .... .... ....",
    "tower":     "-... -... -... -... -... -... -...",
    "squid":     "--.. -... .... .... .... .... .-.-",
    "bay":       "...- ...- .... .... .... .... -...",
}
ARENAS = ["... ... ... ... ... ..B -.B", "-.. ... ... ..B ..B ... -..", "... ... ... ... ..B ..B -..",
          "-.. ... ... ... ... ..B ..B"]

# Each ranks the cells by their distance from the middle column and from the middle row (y down); the lowest
# are taken first.
PATTERNS = {
    "bed": lambda x, y: -y,
    "heap": lambda x, y: x - y,
    "valley": lambda x, y: -x - 1.5 * y,
    "core": lambda x, y: x + abs(y - 1),
    "ring": lambda x, y: abs(x + abs(y - 1) - 2),
    "frame": lambda x, y: abs(max(x, abs(y)) - 2),
    "saltire": lambda x, y: abs(x - abs(y)),
    "cross": lambda x, y: min(x, abs(y - 1)),
    "chequer": lambda x, y: (x + y) % 2 * 9 - y,
    "pillars": lambda x, y: abs(x - 2) * 9 - y,
    "steps": lambda x, y: abs(x - y),
}

# The level from which each piece may appear; most have a lesson there.
DEBUTS = {"L": 9, "X": 11, "X2": 11, "C": 21, "M": 23, "S": 24, "C2": 35, "X3": 38, "K": 41, "M2": 45, "V": 51,
          "I": 61, "I2": 66, "C3": 72, "J": 81, "J2": 85}
# How many of a piece make an obstacle, early and late in the game.
OBSTACLES = {"L": (5, 9), "X": (4, 8), "X2": (3, 6), "X3": (2, 5), "C": (4, 7), "C2": (3, 6), "C3": (2, 4),
             "S": (2, 4), "K": (1, 4), "V": (3, 5), "I": (4, 7), "I2": (2, 5), "J2": (2, 3)}
# In the order in which they are met: the code, and what each throws at the board.
BOSSES = [(-110, "X"), (-120, "C"), (-130, "L"), (-140, "I"), (-150, "J")]
BOSS_LEVELS = range(40, 231, 10)
LAST_LEVEL = 230

# Levels whose first draw played too long or too short, and the draw that they have instead.
REDRAWN = {82: 1, 89: 1, 102: 1, 117: 1, 161: 1, 172: 1, 222: 1, 229: 1}


def mirrored(halves, shared_middle=True):
    rows = (half + half[::-1][shared_middle:] for half in halves.split())
    return Board("\n".join(" ".join(row) for row in rows))


def in_turn(choices, number):
    """Goes through all the choices, in a new order each time, before it repeats one."""
    lap, place = divmod(number, len(choices))
    return Random(lap).sample(list(choices), len(choices))[place]


class Draft:
    """A level in the making."""

    def __init__(self, number):
        self.number = number
        draw = REDRAWN.get(number, 0)
        self.random = Random(f"level {number}, draw {draw}")
        self.level = Level(mirrored(SHAPES[in_turn(SHAPES, number + 7 * draw)]))

    def rising(self, early, late):
        return round(early + (late - early) * self.number / LAST_LEVEL)

    def known(self, pieces):
        return [piece for piece in pieces if DEBUTS[piece] <= self.number]

    def pattern(self, cells, count):
        """About that many of the cells, in a symmetric figure."""
        board, rank = self.level.board, self.random.choice(list(PATTERNS.values()))

        def order(cell):
            x, y = abs(cell[0] - (board.width - 1) / 2), cell[1] - board.height // 2
            return rank(x, y), -y, x

        ranked = sorted(cells, key=order)
        return [cell for cell in ranked if order(cell) <= order(ranked[min(count, len(ranked)) - 1])]

    def place(self, piece, count, rows=range(2, 7)):
        """The top rows stay free, so that animals can always come in. Returns how many were placed."""
        board = self.level.board
        cells = self.pattern([cell for cell in board.cells(ANY) if cell[1] in rows], count)
        board.pieces.update(dict.fromkeys(cells, piece))
        return len(cells)

    def obstruct(self, besides=""):
        """A piece that has just been introduced is favoured for a while."""
        pieces = [piece for piece in self.known(OBSTACLES) if piece[0] not in besides]
        fresh = [piece for piece in pieces if self.number - DEBUTS[piece] < 6]
        piece = self.random.choice(fresh or pieces)
        self.place(piece, self.rising(*OBSTACLES[piece]))

    def ask_for_animals(self, kinds, early, late):
        count = self.rising(early, late) // 5 * 5
        for colour in self.random.sample(list(COLOURS)[:self.level.colours], kinds):
            self.level.goals[colour] = count

    def lay_floor(self, tiles, thick):
        board = self.level.board
        cells = self.pattern([cell for cell, layers in board.floors.items() if layers == 0 and cell[1] > 0], tiles)
        board.floors.update(dict.fromkeys(cells, 1))
        if thick:
            board.floors.update(dict.fromkeys(self.pattern(cells, thick), 2))


def round_up(draft):
    draft.obstruct()
    draft.ask_for_animals(draft.random.choice([2, 3]), 45, 70)


def stampede(draft):
    """Few colours and long cascades: a treat between harder levels."""
    draft.level.colours = 4
    draft.obstruct()
    draft.place(draft.random.choice(["*", ">", "^", "+"]), 2)
    draft.ask_for_animals(4, 85, 99)


def rainbow(draft):
    draft.level.colours = 6
    draft.place("**", 2)
    draft.ask_for_animals(3, 22, 36)


def sweep(draft):
    draft.lay_floor(draft.rising(22, 30), thick=draft.rising(6, 16))


def dig(draft):
    draft.lay_floor(draft.rising(17, 24), thick=draft.rising(4, 10))
    draft.obstruct(besides="V")


def prune(draft):
    leaf = draft.random.choice(draft.known("LV"))
    draft.level.goals[leaf] = draft.place(leaf, draft.rising(11, 15), rows=range(3, 7))
    if draft.number > 100:
        draft.obstruct(besides="LV")
    draft.ask_for_animals(1, 45, 65)


def mine(draft):
    hardest = draft.known(["X2", "X3"])[-1]
    draft.level.goals["X"] = draft.place(hardest, draft.rising(4, 7)) + draft.place("X2", 4)
    draft.obstruct(besides="X")
    draft.ask_for_animals(2, 40, 60)


def shower(piece, share, early, late):
    """A recipe for a goal that keeps falling in."""

    def recipe(draft):
        wanted = piece if draft.known(piece) else "M"
        draft.place(draft.random.choice(draft.known(["M", "M2"])) if wanted == "M" else wanted, 4, rows=range(4))
        draft.level.falling[wanted] = share
        draft.level.goals[wanted] = draft.rising(early, late)
        draft.obstruct(besides=wanted)
        draft.ask_for_animals(1, 40, 60)

    return recipe


def quarry(draft):
    draft.level.goals["S"] = draft.place("S", draft.rising(3, 6), rows=range(1, 4))
    draft.obstruct(besides="SV")
    draft.ask_for_animals(2, 40, 60)


def duel(draft):
    turn = BOSS_LEVELS.index(draft.number) + 1
    code, throws = BOSSES[turn % len(BOSSES)]
    draft.level.board = mirrored(draft.random.choice(ARENAS), shared_middle=False)
    draft.level.boss = Boss(code, hp=draft.rising(14, 24) * 10, every=3, cells=draft.rising(1.6, 3),
                            throws=throws if draft.known(throws) else "X2")


RECIPES = [round_up, stampede, rainbow, sweep, dig, dig, prune, mine, quarry, shower("M", 0.08, 17, 26),
           shower("J", 0.09, 18, 28)]


def cook(number):
    draft = Draft(number)
    recipe = duel if number in BOSS_LEVELS else in_turn(RECIPES, number)
    (recipe if number > DEBUTS["S"] else dig)(draft)
    return draft.level
