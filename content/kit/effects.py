"""Ready-made bones. Each set is hidden except in the movements that it is given."""

import random

from .armatures import Bone
from .icons import bubble, glow, rays, ring, sparkle
from .motion import fade_in, flash, fly, spin, tween, twinkle
from .palette import GOLD, WHITE
from .shapes import polar


def burst(movement, art=sparkle(48), count=8, radius=90, frames=30, start=0, name="burst", **options):
    """Pieces that fly apart."""
    chance = random.Random(name)
    return [Bone(f"{name}{i}", art, opacity=0, **options).on(
        movement,
        (fly(*polar(radius * chance.uniform(0.7, 1), 360 * (i + chance.random() / 2) / count), frames)
         + tween("quadOut", scale={0: chance.uniform(0.7, 1.1), frames: 0.4},
                 rotation={0: 0, frames: chance.uniform(-160, 160)})).delayed(start))
        for i in range(count)]


def shock_wave(movement, size=200, color=WHITE, frames=22, start=0, name="wave", **options):
    """A flash and a ring that spreads from it."""
    options = {"opacity": 0, "additive": True} | options
    return [Bone(f"{name}_{part}", art, **options).on(movement, flash(frames, size / 800, size / 160).delayed(start))
            for part, art in (("glow", glow(128, color)), ("ring", ring(160, color)))]


def sparkles(movement, area=(220, 180), count=6, frames=120, name="sparkle", at=(0, 0), **options):
    """Stars that twinkle in turn around the edge of an oval."""
    chance = random.Random(name)
    life = min(40, frames)
    bones = []
    for i in range(count):
        x, y = polar(chance.uniform(0.3, 0.5), i * 137.5)
        bone = Bone(f"{name}{i}", sparkle(48, GOLD.light), at=(at[0] + x * area[0], at[1] + y * area[1]), scale=0, **options)
        bones.append(bone.on(movement, twinkle(life).delayed((frames - life) * i / max(count - 1, 1))))
    return bones


def rising_bubbles(movement, area=(200, 200), count=6, frames=120, name="bubble", at=(0, 0), **options):
    chance = random.Random(name)
    life = frames * 0.6
    rise = tween("quadIn", dy={0: 0, life: area[1]}) + tween(
        dx={0: 0, life / 3: 7, life * 2 / 3: -7, life: 4}, opacity={0: 0, life * 0.2: 255, life * 0.8: 255, life: 0})
    return [Bone(f"{name}{i}", bubble(40), at=(at[0] + (i * 0.618 % 1 - 0.5) * area[0], at[1] - area[1] / 2),
                 scale=chance.uniform(0.35, 0.8), opacity=0, **options)
            .on(movement, rise.delayed((frames - life) * i / max(count - 1, 1))) for i in range(count)]


def sunburst(movement, size=420, frames=120, enter=None, name="rays", **options):
    """Rays that turn without a seam in a loop of that length, and fade in during the movement `enter`."""
    bone = Bone(name, rays(320), scale=size / 320, opacity=0, **{"z": -1} | options)
    bone = bone.on(movement, tween(opacity=255), spin(frames, 1 / 12))
    return bone.on(enter, fade_in(20)) if enter else bone
