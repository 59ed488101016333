"""Particle files (docs/rendering.md). A number may be given as (base, variance)."""

import plistlib

from .palette import WHITE, alpha, rgba
from .registry import file, picture

# Starting points: `particles(path, art, **BURST | {"speed": 400})`.
BURST = {"count": 24, "duration": 0.1, "life": (0.55, 0.2), "speed": (240, 120), "gravity": (0, -200),
         "size": (34, 12), "end_size": 6, "spin": (0, 200)}
TRAIL = {"count": 40, "life": (0.45, 0.15), "speed": (20, 15), "area": (6, 6), "size": (30, 10), "end_size": 4,
         "spin": (0, 120)}
RISE = {"count": 18, "life": (5, 1.5), "angle": (90, 10), "speed": (90, 40), "gravity": (0, 18), "area": (340, 20),
        "size": (24, 14), "additive": False}
FALL = {"count": 50, "life": (3.5, 1), "angle": (270, 20), "speed": (170, 70), "gravity": (0, -50), "area": (380, 10),
        "size": (26, 10), "spin": (0, 540), "additive": False}


def _ranged(key, variance_key, value):
    base, variance = value if isinstance(value, tuple) else (value, 0)
    return {key: float(base), variance_key: float(variance)}


def _channels(prefix, values):
    return {prefix + channel: float(value) for channel, value in zip(("Red", "Green", "Blue", "Alpha"), values)}


def particles(path, art, count=30, duration=-1, life=1, angle=(90, 180), speed=100, gravity=(0, 0), area=(0, 0),
              size=32, end_size=-1, spin=0, radial=0, tangential=0, color=WHITE, end_color=None, color_variance=0,
              additive=True):
    """`art` becomes a PNG of the same name; a sprite's name is used as it is. Times are seconds, and an emitter
    with a duration gives out its whole count in that time."""
    texture = art if isinstance(art, str) else picture(path.removesuffix(".plist") + ".png", art).rpartition("/")[2]
    settings = {
        "maxParticles": count, "duration": float(duration), "textureFileName": texture,
        "gravityx": float(gravity[0]), "gravityy": float(gravity[1]),
        "sourcePositionVariancex": float(area[0]), "sourcePositionVariancey": float(area[1]),
        "blendFuncDestination": 1 if additive else 771,
        **_ranged("particleLifespan", "particleLifespanVariance", life),
        **_ranged("angle", "angleVariance", angle),
        **_ranged("speed", "speedVariance", speed),
        **_ranged("startParticleSize", "startParticleSizeVariance", size),
        **_ranged("finishParticleSize", "finishParticleSizeVariance", end_size),
        **_ranged("rotationEnd", "rotationEndVariance", spin),
        **_ranged("radialAcceleration", "radialAccelVariance", radial),
        **_ranged("tangentialAcceleration", "tangentialAccelVariance", tangential),
        **_channels("startColor", rgba(color)),
        **_channels("startColorVariance", [color_variance] * 3),
        **_channels("finishColor", rgba(end_color or alpha(color, 0))),
    }
    if duration > 0:
        settings["emissionRate"] = count / duration
    return file(path, plistlib.dumps(settings))
