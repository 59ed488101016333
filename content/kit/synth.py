"""A small synthesiser. Sounds are recipes, as art is: `a + b` mixes, `a * 0.5` softens. Times are seconds."""

import re
import subprocess
from typing import NamedTuple

import numpy as np

from . import registry
from .cache import Job, Keyed, keyed

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
LOUDEST = 0.9


class Instrument(NamedTuple):
    """`partials` are (frequency ratio, strength, how much sooner than the note it dies)."""

    partials: tuple
    ring: float
    attack: float = 0.003
    vibrato: float = 0


MARIMBA = Instrument(((1, 1, 1), (4, 0.3, 4), (9.2, 0.06, 8)), 0.55)
BELL = Instrument(((1, 1, 1), (2, 0.3, 1.6), (3, 0.12, 2.5), (5.4, 0.06, 5)), 1.1)
HARP = Instrument(((1, 1, 1), (2, 0.45, 1.7), (3, 0.2, 2.6), (4, 0.08, 4)), 1.0, 0.005)
STEEL_DRUM = Instrument(((1, 1, 1), (2.003, 0.55, 1.2), (3.01, 0.2, 2), (4.02, 0.08, 3)), 0.9, 0.01)
HORN = Instrument(((1, 1, 1), (2, 0.6, 1.1), (3, 0.4, 1.3), (4, 0.2, 1.6), (5, 0.1, 2)), 0.9, 0.03, 0.004)
BASS = Instrument(((1, 1, 1), (2, 0.4, 1.6), (3, 0.12, 3)), 1.3, 0.012)
PAD = Instrument(((1, 1, 1), (1.004, 0.7, 1), (2, 0.16, 1.2)), 6, 0.7, 0.002)


class Sound(Keyed):
    def __init__(self, render):
        self.render = render

    def __add__(self, other):
        return together(self, other)

    @keyed
    def __mul__(self, gain):
        return Sound(lambda: self.render() * gain)

    @keyed
    def at(self, seconds):
        return Sound(lambda: np.pad(self.render(), (round(seconds * RATE), 0)))

    def echoing(self, delay=0.11, decay=0.3):
        return together(*((self * decay**i).at(delay * i) for i in range(4)))

    def repeated(self, times, interval):
        return together(*(self.at(interval * i) for i in range(times)))


def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _envelope(times, attack, ring):
    """Has died away when `ring` is over, and always ends in silence."""
    closing = np.minimum((times[-1] - times) / 0.01, 1)
    return np.minimum(times / attack, 1) * np.exp(-5 * times / ring) * closing


def _mix(parts):
    """Of (first sample, samples)."""
    result = np.zeros(max(start + len(samples) for start, samples in parts))
    for start, samples in parts:
        result[start : start + len(samples)] += samples
    return result


@keyed
def together(*sounds):
    return Sound(lambda: _mix([(0, sound.render()) for sound in sounds]))


def pitch(note):
    """The frequency of a note such as "C5", "F#4" or "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 440 * 2 ** (int(octave) - 4 + (SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] - 9) / 12)


def _strike(instrument, frequency):
    times = _times(instrument.ring)
    phase = 2 * np.pi * frequency * (times + instrument.vibrato * np.sin(34 * times) / 34)
    return sum(strength * np.sin(ratio * phase) * _envelope(times, instrument.attack, instrument.ring / haste)
               for ratio, strength, haste in instrument.partials if ratio * frequency < RATE * 0.4)


@keyed
def play(instrument, score, step=0.07, transpose=0):
    """A word of the score takes one step: a note, notes joined by "+", or "." for a rest. "|" is only for the eye."""

    def render():
        words = [word.split("+") if word != "." else [] for word in score.replace("|", " ").split()]
        notes = {note: _strike(instrument, pitch(note) * 2 ** (transpose / 12)) for note in set(sum(words, []))}
        return _mix([(round(i * step * RATE), notes[note] / len(chord) ** 0.5)
                     for i, chord in enumerate(words) for note in chord])

    return Sound(render)


@keyed
def glide(start, end, seconds, wobble=0):
    """A pure tone that slides between two frequencies as it dies."""

    def render():
        times = _times(seconds)
        frequency = start * (end / start) ** (times / seconds) * (1 + wobble * np.sin(90 * times))
        return np.sin(2 * np.pi * np.cumsum(frequency) / RATE) * _envelope(times, 0.004, seconds * 1.6)

    return Sound(render)


@keyed
def hiss(start, end, seconds, attack=0.002):
    """Noise whose band slides between two frequencies."""

    def render():
        times = _times(seconds)
        spectrum = np.fft.rfft(np.random.RandomState(int(start + end)).normal(size=len(times)))
        octaves = np.log2(np.fft.rfftfreq(len(times), 1 / RATE) + 1)
        result = np.zeros(len(times))
        for share in np.linspace(0, 1, 6):
            centre = np.log2(start * (end / start) ** share)
            band = np.fft.irfft(spectrum * np.exp(-2 * (octaves - centre) ** 2), len(times))
            result += band / band.std() * np.clip(1 - 5 * np.abs(times / seconds - share), 0, 1)
        result *= _envelope(times, attack, seconds * 1.3)
        return result / np.abs(result).max()

    return Sound(render)


def _encode(sound, peak, loop_seconds):
    samples = sound.render()
    if loop_seconds:  # What rings past the end is heard at the start of the next round.
        length = round(loop_seconds * RATE)
        samples = np.pad(samples, (0, -len(samples) % length)).reshape(-1, length).sum(0)
    pcm = (samples / np.abs(samples).max() * peak * LOUDEST * 32767).astype("<i2").tobytes()
    command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=3", "--serial=1", "-"]
    return subprocess.run(command, input=pcm, capture_output=True, check=True).stdout


_names = {"effects": [], "music": []}


def _declare(kind, name, *encoding):
    registry.files.add(f"audio/{kind}/{name}.ogg", Job(_encode, *encoding))
    _names[kind].append(name)


def sound_effects(volume, sounds_by_name):
    """`volume` is the peak of each, from 0 to 1."""
    for name, sound in sounds_by_name.items():
        _declare("effects", name, sound, volume, None)


def music(name, sound, seconds, volume=0.4):
    """Loops without a seam after that many seconds."""
    _declare("music", name, sound, volume, seconds)


def index_script():
    """The Lua module that lists every sound."""
    lists = "".join(f"    {kind} = {{ {', '.join(map(repr, names))} }},\n" for kind, names in _names.items())
    return f"-- Generated from the sound recipes.\nreturn {{\n{lists}}}\n".encode()
