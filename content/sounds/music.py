"""The looping music: sixteen bars of eight steps each, a tune over a harp, a bass and a pad."""

import re

from kit.synth import *

STEPS = 8
CHORDS = {  # The bass's root, then three notes upward.
    "C": "C3 G3 C4 E4", "Dm": "D3 A3 D4 F4", "Em": "E3 G3 B3 E4", "F": "F2 A3 C4 F4", "G": "G2 G3 B3 D4", "Am": "A2 A3 C4 E4",
}


def song(name, tempo, chords, lead, tune, picking):
    """`picking` is one bar of the harp, in numbers of the chord's notes."""
    step = 30 / tempo
    bars = [CHORDS[chord].split() for chord in chords.split()]
    assert len(tune.replace("|", " ").split()) == len(bars) * STEPS, f"the tune of {name} does not fill its bars"

    def part(instrument, bar):
        return play(instrument, " ".join(bar.format(*notes) for notes in bars), step)

    shaker = (hiss(7000, 6000, 0.07, 0.015)).at(step).repeated(len(bars) * STEPS // 2, 2 * step)
    music(name, together(play(lead, tune, step).echoing(1.5 * step, 0.22),
                         part(HARP, re.sub(r"\d", r"{\g<0>}", picking)) * 0.38,
                         part(BASS, "{0} . . {0} . . {0} .") * 0.55,
                         part(PAD, "{1}+{2}+{3} . . . . . . .") * 0.3,
                         shaker * 0.06), len(bars) * STEPS * step)


song("def", 100, "C Am F G  C Am F C  F G Em Am  F G C G", STEEL_DRUM, """
    E5 . . G5 . . E5 D5 | C5 . . E5 . . . . | A4 . C5 . F5 . E5 . | D5 . . . . . . . |
    E5 . . G5 . . A5 G5 | E5 . . C5 . . . . | F5 . E5 . D5 . . E5 | C5 . . . . . . . |
    A5 . . A5 . G5 F5 . | G5 . . D5 . . . . | G5 . . G5 . E5 D5 . | E5 . . C5 . . . . |
    A4 . C5 . F5 . A5 . | G5 . . F5 . . D5 . | E5 . . C5 . . . . | . . . . B4 . D5 . """, ". 1 2 . 3 . 2 1")

song("grid", 88, "C Em F C  Am Em F G  C Em F Am  Dm G C C", BELL, """
    G5 . . . E5 . . . | B5 . . . G5 . . . | A5 . G5 . F5 . . . | E5 . . . . . . . |
    E5 . . . A5 . . . | G5 . . . E5 . . . | C5 . D5 . F5 . . . | D5 . . . . . . . |
    G5 . . . C6 . . . | B5 . . . G5 . . . | A5 . C6 . A5 . . . | E5 . . . . . . . |
    F5 . . . A5 . . . | G5 . . . D5 . E5 . | C5 . . . . . . . | . . . . . . . . """, "1 2 3 2 1 2 3 2")

song("grid2", 108, "Am F C G  Am F C G  F G Am Em  F Dm G G", MARIMBA, """
    A4 . C5 E5 . C5 . . | F5 . E5 C5 . . . . | G4 . C5 E5 . G5 . . | D5 . . . . . . . |
    A4 . C5 E5 . A5 . . | A5 . G5 F5 . . . . | E5 . G5 E5 . C5 . . | D5 . B4 . . . . . |
    C5 . . F5 . . A5 . | G5 . . D5 . . . . | E5 . . A5 . . C6 . | B5 . . G5 . . . . |
    A5 . G5 F5 . C5 . . | F5 . E5 D5 . A4 . . | B4 . . D5 . . G5 . | . . . . D5 . B4 . """, ". . 2 3 . . 2 1")
