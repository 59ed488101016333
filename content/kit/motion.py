"""How a bone or a widget moves. Time counts in frames, 60 to the second, and `a + b` plays both."""

import copy

from .registry import ContentError, declaring_module


class Motion:
    def __init__(self, keys=()):
        self.keys = sorted(keys, key=lambda key: key["frame"])

    @property
    def frames(self):
        return self.keys[-1]["frame"] if self.keys else 0

    def __add__(self, other):
        return Motion(self.keys + other.keys)

    def delayed(self, frames):
        return Motion(key | {"frame": key["frame"] + frames} for key in self.keys)

    def then(self, other, pause=0):
        return self + other.delayed(self.frames + pause)

    def repeated(self, times):
        return sum((self.delayed(self.frames * i) for i in range(times)), Motion())


def tween(ease="sineInOut", **values_by_frame):
    """`tween(scale={0: 0, 12: 1}, opacity={0: 0, 6: 255}, ease="backOut")`. A plain value is set at once."""
    return Motion({"frame": frame, name: value, "ease": ease}
                  for name, values in values_by_frame.items()
                  for frame, value in (values if isinstance(values, dict) else {0: values}).items())


def event(frame, name):
    return Motion([{"frame": frame, "event": name}])


def hold(frames):
    """Does nothing, but makes its movement last this long."""
    return Motion([{"frame": frames}])


def hidden():
    return tween(visible=False)


# Coming and going.


def fade_in(frames=12):
    return tween(opacity={0: 0, frames: 255})


def fade_out(frames=12):
    return tween(opacity={0: 255, frames: 0})


def pop_in(frames=20, scale=1):
    return tween("backOut", scale={0: 0, frames: scale}) + fade_in(frames / 3)


def pop_out(frames=14, scale=1):
    return tween("backIn", scale={0: scale, frames: 0})


def slide_in(dx=0, dy=0, frames=24):
    """From that far away to its place."""
    return tween("backOut", dx={0: dx, frames: 0}, dy={0: dy, frames: 0})


def slide_out(dx=0, dy=0, frames=18):
    return tween("backIn", dx={0: 0, frames: dx}, dy={0: 0, frames: dy})


def fly(dx, dy, frames=30):
    """Shoots away, slows down and fades."""
    return tween("expoOut", dx={0: 0, frames: dx}, dy={0: 0, frames: dy}) + \
        tween(opacity={0: 0, 1: 255, frames * 0.55: 255, frames: 0})


def flash(frames=20, start=0.3, end=1.6):
    """Swells and fades, as a ring or a glow does."""
    return tween("quadOut", scale={0: start, frames: end}) + tween("quadIn", opacity={0: 0, 1: 255, frames: 0})


# Motions that end where they began, and so can loop.


def pulse(frames=60, amount=0.08, scale=1):
    return tween(scale={0: scale, frames / 2: scale * (1 + amount), frames: scale})


def breathe(frames=120, amount=0.04):
    return tween(scaleX={0: 1, frames / 2: 1 - amount, frames: 1}, scaleY={0: 1, frames / 2: 1 + amount, frames: 1})


def bob(frames=120, height=8):
    return tween(dy={0: 0, frames / 2: height, frames: 0})


def sway(frames=120, degrees=6):
    return tween(rotation={0: -degrees, frames / 2: degrees, frames: -degrees})


def spin(frames=120, turns=1):
    return tween("linear", rotation={0: 0, frames: 360 * turns})


def _dying_swing(frames, rest, amount):
    return {frames * i / 5: rest + amount * swing for i, swing in enumerate((0, 1, -0.7, 0.4, -0.2, 0))}


def squash(frames=24, amount=0.2):
    return tween(scaleX=_dying_swing(frames, 1, amount), scaleY=_dying_swing(frames, 1, -amount))


def shake(frames=24, degrees=12):
    return tween(rotation=_dying_swing(frames, 0, degrees))


def twinkle(frames=40):
    return tween(scale={0: 0, frames / 2: 1, frames: 0}) + spin(frames, 0.25)


def flipbook(count, frames_each=4):
    """Shows a bone's displays in turn."""
    return tween(display={i * frames_each: i for i in range(count)}) + hold(count * frames_each)


class Animated:
    """A bone or a widget."""

    name = ""
    motions = {}

    def on(self, names, *motions):
        """A copy that moves in the movement or action of that name, or in each of a list of names."""
        result = copy.copy(self)
        for name in [names] if isinstance(names, str) else names:
            result.motions = result.motions | {name: sum(motions, result.motions.get(name, Motion()))}
        return result


def flatten(items):
    """Lists within lists, and None, may stand among bones and widgets."""
    for item in items:
        if isinstance(item, (list, tuple)):
            yield from flatten(item)
        elif item is not None:
            yield item


def timelines(movers, order=(), loops=()):
    """The movements or actions in which these bones or widgets take part: first those of `order`, then by first
    mention."""
    result = {name: {"frames": 1, "tracks": {}} for name in order}
    names = [mover.name for mover in movers]
    for mover in movers:
        if mover.motions and names.count(mover.name) > 1:
            raise ContentError(f'{declaring_module()}: "{mover.name}" moves, so it needs a name of its own')
        for name, motion in mover.motions.items():
            timeline = result.setdefault(name, {"frames": 1, "tracks": {}})
            timeline["tracks"][mover.name] = motion.keys
            timeline["frames"] = max(timeline["frames"], motion.frames)
    for name in [loops] if isinstance(loops, str) else loops:
        if name not in result:
            raise ContentError(f'{declaring_module()}: nothing moves in "{name}"')
        result[name]["loop"] = True
    return result
