"""The sprite fonts: a sheet of number fonts, and a sheet of text fonts for each language."""

import math
import string
import unicodedata
from typing import NamedTuple

import numpy as np
from PIL import Image, ImageDraw

from . import sheets
from .art import Raster, painted, typeface, vertical
from .cache import Job
from .palette import BLUE, GOLD, INK, NAVY, ORANGE, PINK, RED, WHITE
from .registry import to_bytes


class Style(NamedTuple):
    size: int
    paint: object
    outline: int = 0
    rim: str = NAVY
    drop: int = 0  # How far the outline reaches further down.
    weight: str = "Bold"


_SNOW = vertical((0.45, WHITE), (0.7, "#dff4ff"))
_GOLDEN = vertical((0.3, "#fffbd0"), (0.5, GOLD.base), (0.7, ORANGE.base))

NUMBER_FONTS = {
    "combox_2": Style(48, _GOLDEN, 4, RED.rim, 3),
    "fenshuzi_43": Style(34, _GOLDEN, 3, ORANGE.rim, 2),
    "yellowLight": Style(40, _GOLDEN, 4, ORANGE.rim, 2),
    "zuobiaozi_50": Style(32, _SNOW, 3, NAVY, 2),
    "goldeni_70": Style(42, _GOLDEN, 4, ORANGE.rim, 2),
    "lan_num_28": Style(21, WHITE, 2, BLUE.rim, 1),
    "danlan_num_36": Style(25, WHITE, 3, NAVY, 1),
    "bai_num_75": Style(52, _SNOW, 4, NAVY, 3),
    "pink_num": Style(50, vertical((0.3, WHITE), (0.7, PINK.light)), 4, PINK.rim, 3),
}
TEXT_FONTS = {
    "bai_75": Style(38, _SNOW, 4, NAVY, 2),
    "jin_28": Style(24, "#c9650a"),
    "lan_28": Style(25, INK, weight="SemiBold"),
    "danjin_36": Style(25, _GOLDEN, 3, ORANGE.rim, 1),
    "danlan_36": Style(25, WHITE, 3, BLUE.rim, 1),
    "jin_44": Style(32, _GOLDEN, 3, "#7a3a08", 2),
    "white_button": Style(30, WHITE, 3, "#173f52", 2),
}

NUMBERS = string.digits + " +-.,:/%xX×$=!?kKmM"
LATIN = string.ascii_letters + string.digits + string.punctuation + " ¡¿…’“”«»–—€" + "".join(map(chr, range(0xC0, 0x100)))
ARABIC = "".join(map(chr, range(0xFE80, 0xFEFD))) + "،؛؟ـ"
JOINER = "\u200d"
JOINS = {"<isolated>": (False, False), "<final>": (False, True), "<initial>": (True, False), "<medial>": (True, True)}


def _is_arabic(character):
    return unicodedata.bidirectional(character) == "AL"


def _spelling(character):
    """The text that draws a character, and whether it joins on its left and on its right."""
    form, *letters = unicodedata.decomposition(character).split() or [""]
    if form not in JOINS:
        return character, character == "ـ", character == "ـ"
    left, right = JOINS[form]
    return JOINER * right + "".join(chr(int(letter, 16)) for letter in letters) + JOINER * left, left, right


def _glyph(character, style, arabic):
    """The image, and how far it reaches beyond the advance and the outline to the left and to the right."""
    text, joins_left, joins_right = _spelling(character)
    font = typeface(style.size, style.weight)
    direction = "rtl" if _is_arabic(character) else "ltr"
    # Outlined letters stand further apart, so that no outline eats into a neighbour.
    lead, trail = (0 if joins else style.outline * 0.25 for joins in (joins_left, joins_right))
    length = font.getlength(text, direction=direction) + lead + trail
    advance = math.floor(length) if joins_left or joins_right else round(length)
    origin = style.size
    height = 2 * (round(style.size * (0.92 if arabic else 0.74)) + style.outline)
    baseline = height // 2 + round(style.size * (0.3 if arabic else 0.35)) - style.drop // 2

    def mask(stroke, drop=0):
        image = Image.new("L", (advance + 2 * origin, height))
        ImageDraw.Draw(image).text((origin + round(lead), baseline + drop), text, 255, font, "ls",
                                   direction=direction, stroke_width=stroke)
        return np.asarray(image) / 255

    rows = (baseline - style.size * 0.33 - np.arange(height)[:, None]) / (style.size * 0.75)
    pixels = painted(mask(0), style.paint, np.zeros((1, advance + 2 * origin)), rows)
    if style.outline:
        outline = np.maximum(mask(style.outline), mask(style.outline, style.drop))
        joint = slice(baseline - round(style.size * 0.3), baseline + 1)
        if joins_left:
            outline[joint, :origin] = 0
        if joins_right:
            outline[joint, origin + advance :] = 0
        pixels += painted(outline, style.rim, 0, 0) * (1 - pixels[..., 3:])

    inked = np.flatnonzero(pixels[..., 3].max(0) > 0.01).tolist()
    start, end = origin - style.outline, origin + advance + style.outline
    left, right = min([start, *inked]), max([end - 1, *inked]) + 1
    return Raster(pixels[:, left:right], 0, 0).image().convert("RGBA"), start - left, right - end


def _is_in_typeface(character):
    font = typeface(20)
    return bytes(font.getmask(_spelling(character)[0])) != bytes(font.getmask("\uffff"))


def _font_sheet(path, fonts, characters, arabic):
    codes = {character: int.from_bytes(character.encode(), "little") for character in characters
             if character == " " or _is_in_typeface(character)}
    glyphs = {(name, code): _glyph(character, style, arabic)
              for name, style in fonts.items() for character, code in codes.items()}
    files, places = sheets.pack(path, {f"{name}_{code}.png": glyph[0] for (name, code), glyph in glyphs.items()})

    def describe(name, style):
        records = {str(code): dict(zip(("x", "y", "w", "h", "LOffset", "ROffset"),
                                       (*places[f"{name}_{code}.png"], *glyphs[name, code][1:])))
                   for code in codes.values()}
        pitch = round(style.size * (1.52 if arabic else 1.36)) + style.outline
        return {"fontName": name, "charSpace": -2 * style.outline, "lineSpace": pitch - records["32"]["h"],
                "charValue": records}

    return files | {f"{path}.json": to_bytes([describe(name, style) for name, style in fonts.items()])}


def _characters(document):
    """Enough for names and numbers, and whatever else the language's own texts need."""
    used = {c for c in document if c.isprintable() and not unicodedata.combining(c) and ord(c) <= 0xFFFF}
    arabic = any(map(_is_arabic, used))
    return "".join(sorted({c for c in used if not _is_arabic(c)} | set(LATIN + ARABIC * arabic)))


def sheet_jobs(documents):
    return [Job(_font_sheet, "fonts/share/fontSprite", NUMBER_FONTS, NUMBERS, False)] + [
        Job(_font_sheet, f"fonts/{code}/fontSprite", TEXT_FONTS, _characters(document), code == "arAR")
        for code, document in documents.items()]
