"""What the content modules have declared. The packer turns it into files."""

import json
import sys
from pathlib import Path
from typing import NamedTuple

from .cache import digest

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ("enUS", "esES", "arAR")
MANIFESTS = ("common", "gamemain", *LANGUAGES)


class ContentError(Exception):
    pass


def declaring_module():
    """The content module that is being read."""
    frame = sys._getframe()
    while frame.f_back and frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


class Table(dict):
    """Things by name. No name is declared twice."""

    def __init__(self, kind):
        super().__init__()
        self.kind = kind
        self.modules = {}

    def add(self, name, value):
        if name in self and self[name] != value:
            raise ContentError(f'{self.kind} "{name}" is declared by {self.modules[name]} and by {declaring_module()}')
        self[name] = value
        self.modules.setdefault(name, declaring_module())
        return name


class Sprite(NamedTuple):
    art: object
    sheet: str | None
    insets: tuple | None


class Picture(NamedTuple):
    art: object
    manifest: str | None
    scrambled: bool


class DataFile(NamedTuple):
    content: bytes
    block: int | None


sprites = Table("sprite")
localized_sprites = Table("localized sprite")  # Art by (sheet, name).
sheets = Table("sheet")
pictures = Table("picture")
files = Table("file")  # Bytes, or a job that gives them.
documents = Table("document")  # Files that name sprites: `build(atlas)` gives their bytes.
data_files = Table("data file")
scripts = Table("script")


def _check_manifest(manifest):
    if manifest not in (None, *MANIFESTS):
        raise ContentError(f'{declaring_module()}: there is no manifest "{manifest}"')


def to_bytes(content):
    if isinstance(content, (dict, list)):
        content = json.dumps(content, separators=(",", ":"), ensure_ascii=False)
    return content.encode() if isinstance(content, str) else content


def sprite(name, art, sheet=None, insets=None):
    """A sprite frame. Without a sheet it is loaded at boot. `insets`, one number or (x, y), are the borders
    that keep their size when a layout stretches it. Returns the name."""
    if isinstance(insets, (int, float)):
        insets = (insets, insets)
    return sprites.add(name, Sprite(art, sheet, insets))


def localized_sprite(name, code, art):
    """One language's version of a frame. It is replaced with the language, so it suits code and short-lived armatures."""
    localized_sprites.add((f"fonts/{code}/UICommon1", name), art)


def sheet(path, manifest=None):
    """Has a manifest load a sheet (a path without extension), and makes the sheet even when it is empty."""
    _check_manifest(manifest)
    return sheets.add(path, manifest)


def picture(path, art, manifest=None, scrambled=False):
    """A PNG or JPEG file of its own. Returns the path."""
    _check_manifest(manifest)
    return pictures.add(path, Picture(art, manifest, scrambled))


def file(path, content):
    """A file as it stands: bytes, text, or a dict or list that is written as JSON."""
    return files.add(path, to_bytes(content))


def data_file(path, content, block=None):
    """Like `file`, but compressed and scrambled in the release pack. With `block`, the number of levels of the
    download that it belongs to, it is offered by the update server instead."""
    return data_files.add(path, DataFile(to_bytes(content), block))


def script(path, text):
    """A generated Lua script, packed beside those of content/lua."""
    return scripts.add(path, text.encode())


def frame_name(picture, sheet=None):
    """The name of a sprite or a picture. Art that has none becomes a sprite."""
    return picture if isinstance(picture, str) else sprite(f"art/{digest(picture, sheet)[:12]}.png", picture, sheet)
