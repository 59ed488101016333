"""Armature files (docs/armatures.md)."""

import posixpath
from pathlib import PurePosixPath

from . import registry
from .motion import Animated, flatten, timelines
from .registry import ContentError, frame_name, to_bytes


class Bone(Animated):
    """A display is art, a sprite's name, or a dict in the file's form whose "frame" may be art. `at` is (x, y);
    the other options are the file's: parent, z, scale, rotation, opacity, color, display, additive."""

    def __init__(self, name, *displays, at=(0, 0), **options):
        self.name = name
        self.displays = [display if isinstance(display, dict) else {"frame": display} for display in displays]
        self.options = {"x": at[0], "y": at[1]} | options

    def describe(self, sheet):
        displays = [each | {"frame": frame_name(each["frame"], sheet)} if "frame" in each else each
                    for each in self.displays]
        return {"name": self.name, "displays": displays} | self.options


class _ArmatureFile:
    def __init__(self, path, armature, manifest):
        self.path, self.armature, self.manifest = path, armature, manifest

    def build(self, atlas):
        sheets = set()
        localized = {name for _, name in registry.localized_sprites}
        for display in (display for bone in self.armature["bones"] for display in bone["displays"]):
            if "particles" in display and display["particles"] not in registry.files:
                raise ContentError(f'{self.path} uses the unknown particles "{display["particles"]}"')
            if "frame" in display and display["frame"] not in localized:
                if display["frame"] not in atlas.sheet_of:
                    raise ContentError(f'{self.path} uses the unknown sprite "{display["frame"]}"')
                sheets.add(atlas.sheet_of[display["frame"]])
        folder = posixpath.dirname(self.path) or "."
        plists = [posixpath.relpath(f"{sheet}.plist", folder) for sheet in sorted(sheets)]
        return to_bytes({"config_file_path": plists, "armatures": [self.armature]})


def armature(path, *bones, name=None, movements=(), loops=(), sheet=None, manifest=None):
    """One armature, by default named after its file. `movements` fixes their order and may name some in which
    nothing moves; `loops` names those that loop. Art goes to `sheet`. A manifest preloads the file."""
    bones = list(flatten(bones))
    description = {
        "name": name or PurePosixPath(path).stem,
        "bones": [bone.describe(sheet) for bone in bones],
        "movements": [{"name": key} | each for key, each in timelines(bones, movements, loops).items()],
    }
    return registry.documents.add(path, _ArmatureFile(path, description, manifest))
