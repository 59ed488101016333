"""Puts every level together from its design, its balance and its boosters, and declares the files."""

from pathlib import Path
from random import Random

from kit import data_file, script
from kit.packer import PACKAGED_LEVELS
from levels import handmade, recipes
from levels.board import deal, rules
from screens.boosters import FIRST_LEVELS

BOOSTER_SLOTS = 5

# The boosters of the bar, and the pieces without which one would be of no use.
BAR = {-1010: "", -1011: "", -1012: "", -1020: "", -1013: "", -1021: "XM", -1022: "C", -1023: "I"}


def read_balance():
    """The moves and the three scores that earn stars, by level."""
    lines = Path(__file__).with_name("balance.txt").read_text().splitlines()
    rows = [[int(word) for word in line.split("#")[0].split()] for line in lines]
    return {row[0]: row[1:] for row in rows if row}


def boosters(number, level):
    """Those that suit the level. One that is new takes the first slot, where its lesson points; on the first
    levels the locked ones show what is to come."""
    pieces = "".join([*level.board.pieces.values(), *level.falling, level.boss.throws if level.boss else ""])
    suited = [code for code, needs in BAR.items() if not needs or
              (FIRST_LEVELS[code] <= number and any(piece in pieces for piece in needs))]
    chosen = sorted(suited, key=lambda code: (FIRST_LEVELS[code] != number, not BAR[code]))[:BOOSTER_SLOTS]
    chosen.sort(key=lambda code: (FIRST_LEVELS[code] != number, FIRST_LEVELS[code]))
    return [-1000 - code for code in chosen]


NUMBERS = range(1, recipes.LAST_LEVEL + 1)
LEVELS = {number: handmade.LEVELS.get(number) or recipes.cook(number) for number in NUMBERS}
DEALS = {number: deal(level, Random(number)) for number, level in LEVELS.items()}


def declare_levels():
    balance = read_balance()
    for number, level in LEVELS.items():
        moves, *scores = balance[number]
        record = rules(level, DEALS[number]) | {
            "lv": number, "stepNum": moves, "booster": boosters(number, level),
            "starScore": [score - before for before, score in zip([0, *scores], scores)]}
        data_file(f"mission/{number}.json", {"map": record}, block=NUMBERS[-1] if number > PACKAGED_LEVELS else None)


declare_levels()

BOSS_IDS = ", ".join(f"[{number}] = {level.boss.code}" for number, level in LEVELS.items() if level.boss)
script("config/mission.lua", f"""local bosses = {{{BOSS_IDS}}}
config.mission = {{BossIdForMission = function(mission) return bosses[mission] or 0 end}}
""")
