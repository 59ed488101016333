"""Every sound effect. They keep to C major, so that they agree with each other and with the music."""

from kit.synth import *

SCALE = ["C5", "D5", "E5", "G5", "A5", "C6", "D6", "E6"]
COLOURS = ["perpal", "red", "yellow", "green", "blue", "Lantern"]
COLLECTORS = ["frog", "Chick", "bull", "Hippo", "bear", "Giraffe"]
PRAISES = ["good", "great", "excellent", "amazing", "umbelievable"]


def blip(frequency, seconds=0.09):
    """A bubble."""
    return glide(frequency * 0.6, frequency * 1.7, seconds)


def fizz(count, interval=0.045, low=500):
    return together(*(blip(low * (1 + i * 0.618 % 1), 0.07).at(i * interval) for i in range(count)))


def knock(frequency):
    return glide(frequency * 1.6, frequency * 0.7, 0.09) + hiss(frequency * 5, frequency * 3, 0.04) * 0.5


def whoosh(start, end, seconds):
    return hiss(start, end, seconds, attack=seconds * 0.6)


def shatter(frequency):
    chips = (glide(frequency * ratio, frequency * ratio, 0.12).at(0.03 * i) for i, ratio in enumerate((1, 1.42, 1.19, 1.7)))
    return hiss(frequency * 2, frequency, 0.22) + together(*chips) * 0.35


BOOM = glide(170, 42, 0.55) + hiss(1100, 140, 0.5) * 0.7
SHIMMER = play(BELL, "C6 E6 G6 C7 E7", 0.045)
ROCKET = whoosh(500, 4200, 0.45) + glide(260, 1300, 0.35) * 0.35 + knock(150) * 0.6
FANFARE = play(HORN, "G4 C5 E5 G5+E5 . E5 G5+E5+C5", 0.11) + play(BELL, "C6+E6+G6").at(0.66) * 0.6

# The board.

sound_effects(0.3, {
    **{f"{colour}_click": blip(pitch(note)) for colour, note in zip(COLOURS, SCALE)},
    "mimosa_click": glide(520, 300, 0.16, wobble=0.08),
    "swap": whoosh(700, 2200, 0.16) * 0.7 + glide(380, 620, 0.12),
    "NormalClear": blip(700, 0.07) + hiss(2500, 1500, 0.04) * 0.2,
    "GetObjects": play(BELL._replace(ring=0.3), "G6"),
    "Final_spot": glide(700, 1900, 0.18) + play(BELL._replace(ring=0.3), "E6").at(0.1) * 0.5,
    "Final_starToScore": play(BELL._replace(ring=0.4), "G6 C7", 0.05),
    **{f"Normalcollect_{name}": play(HARP._replace(ring=0.4), f"{SCALE[i]} {SCALE[i + 2]}", 0.06)
       for i, name in enumerate(COLLECTORS)},
})

sound_effects(0.45, {
    **{f"NormalClear_{colour}": fizz(3, low=pitch(note)) * 0.6 + play(MARIMBA, note) for colour, note in zip(COLOURS, SCALE)},
    **{f"tone{i + 1}": play(MARIMBA, SCALE[i + 1]) + play(BELL, SCALE[i + 1], transpose=12) * 0.2 for i in range(7)},
    "NormalClear_mimosa": glide(260, 700, 0.22, wobble=0.1) + fizz(3) * 0.5,
    "lock": knock(420) + shatter(1500).at(0.03) * 0.5,
    "ice": shatter(2600),
    "snow": hiss(3200, 1200, 0.1).repeated(2, 0.06) + knock(500) * 0.4,
    "blackStone": knock(130) + hiss(900, 300, 0.3) * 0.7,
    "conchCrash": knock(600) + shatter(1900) * 0.8,
    "coralCrash": hiss(2000, 700, 0.08).repeated(3, 0.045) + blip(400) * 0.5,
    "PD_crash": knock(230).repeated(2, 0.06) + hiss(1500, 500, 0.2) * 0.5,
    "coralGrow": glide(150, 420, 0.4, wobble=0.12) + fizz(4, 0.08, 260) * 0.4,
    "Combine": whoosh(600, 3000, 0.25) * 0.6 + glide(330, 990, 0.3),
    "creatCross": play(BELL, "G5 C6 E6", 0.06),
    "creatCross3": play(BELL, "G5 C6 E6 G6 C7", 0.055),
    "Combo2_1": play(STEEL_DRUM, "C5+E5 G5+C6", 0.09),
    "Combo3_1": play(STEEL_DRUM, "C5+E5 E5+G5 G5+C6+E6", 0.09),
    "FillGird": fizz(8, 0.06, 380),
    "noMatch": fizz(12, 0.055, 330) + whoosh(400, 1800, 0.7) * 0.6,
    **{f"automatch_{praise}": (play(STEEL_DRUM, " ".join(SCALE[: i + 3]) + f" {SCALE[i + 3]}+G4", 0.06) + SHIMMER.at(0.3) * (0.1 * i))
       for i, praise in enumerate(PRAISES)},
    "I_trident": whoosh(2400, 700, 0.2) + (knock(300) + shatter(1300) * 0.5).at(0.18),
    "I_net": whoosh(500, 2000, 0.4) + fizz(6, 0.05, 350).at(0.3) * 0.7,
    "I_can": whoosh(1800, 3600, 0.2).repeated(3, 0.18) * 0.6 + SHIMMER.at(0.35) * 0.4,
    "I_fishfood_1": play(HARP, "C5 E5 G5 A5 C6 E6 G6 A6 C7", 0.045).echoing(),
    "I_scissor": (whoosh(3000, 6000, 0.08) + knock(900).at(0.07)).repeated(3, 0.17),
})

sound_effects(0.6, {
    "I_bomb": BOOM + fizz(6, 0.06, 300).at(0.15) * 0.15,
    "I_cross": ROCKET,
    "I_3cross": ROCKET.repeated(3, 0.07) + BOOM * 0.8,
    "Boss_hit": knock(120) + glide(330, 170, 0.25, wobble=0.1).at(0.04) * 0.7,
    "Boss_skill": glide(110, 260, 0.6, wobble=0.2) + whoosh(250, 1100, 0.6) * 0.6,
    "Boss_dead": BOOM.repeated(2, 0.25) + glide(420, 70, 1.1, wobble=0.12) * 0.7 + SHIMMER.at(0.9) * 0.25,
    "Final_word": FANFARE + SHIMMER.at(0.7) * 0.4,
})

# The screens.

OPENING = blip(420, 0.13) + blip(640, 0.12).at(0.07)
CLOSING = glide(760, 380, 0.11) + glide(520, 260, 0.12).at(0.06) * 0.7

sound_effects(0.35, {
    "b_click": blip(620, 0.07) + knock(700) * 0.25,
    "Open_d": OPENING,
    "enterSound": OPENING,
    "Close_d": CLOSING,
    "exitSound": CLOSING,
    "FTUE_d": play(MARIMBA, "E5 A5", 0.09),
    "PageTurning": whoosh(1200, 3800, 0.2),
    "Countdown": knock(800) * 0.5 + play(MARIMBA._replace(ring=0.2), "A5"),
    "shuffle": hiss(2600, 1800, 0.05).repeated(9, 0.055),
    "PassFriendsArrow": whoosh(500, 3000, 0.4) + glide(400, 1200, 0.4) * 0.5,
    "WaterUp": fizz(16, 0.06, 300) + whoosh(250, 1200, 1.1) * 0.7,
    # The wheel runs at full speed for two and a half seconds of this, then slows down for three.
    "GamblingRun": knock(650).repeated(36, 0.07) + together(*(knock(650).at(1.82 + 0.7 * 1.1**i) for i in range(18))),
})

sound_effects(0.5, {
    "g_enter_01": whoosh(400, 2400, 0.35) * 0.5 + play(STEEL_DRUM, "C5 E5 G5 C6+E5", 0.09).at(0.15),
    "5moves": play(MARIMBA, "A5 E5 . A5 E5", 0.11),
    "OutOfMoves": play(STEEL_DRUM, "G4 E4 C4+A3", 0.2),
    "GetObjects3": play(BELL, "E6 G6 C7+E6", 0.08),
    "GetThings": play(BELL._replace(ring=0.5), "B5 E6 B5 E6 G6", 0.06),
    "StarOut": knock(260) * 0.7 + play(BELL, "G5+C6 E6+G6", 0.05).echoing(),
    "GamblingStop": play(BELL, "C6+E6 . C6+E6 E6+G6+C7", 0.08),
    "NewItem": play(HARP, "C5 E5 G5 C6 E6 G6", 0.06) + SHIMMER.at(0.4) * 0.6,
    "NewLevel": play(STEEL_DRUM, "G4 C5 E5 G5 . C6+E5", 0.09),
    "NewMap": FANFARE + play(HARP, "C4 G4 C5 E5 G5 C6 E6", 0.09) * 0.5,
    "PassFriend": play(HORN, "C5 C5 C5 G5+E5", 0.1) + SHIMMER.at(0.35) * 0.4,
    "PuzzleS": play(STEEL_DRUM, "C5 E5 G5 C6 . A5 . B5 C6+G5+E5", 0.12) + SHIMMER.at(1) * 0.4
               + play(BASS, "C3 . . . F3 . G3 . C3", 0.12) * 0.7,
    "PuzzleF": play(STEEL_DRUM, "E5 D5 C5 B4 A4+E4+C4", 0.22) + play(BASS, "A2").at(0.88) * 0.7,
})
