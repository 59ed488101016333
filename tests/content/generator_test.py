"""The generator's checks and encodings. What it generates is tested by the game, in PackTest.cpp."""

import io
import sys
import unittest
import zlib
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

import kit
from kit import language, packer, registry, sheets
from kit.art import encode, to_image

KEY = "0123456789abcdefghijklmnopqrstuv"


class Generator(unittest.TestCase):
    def test_rejects_bad_declarations(self):
        kit.texts(Taken=("a", "b", "c"))
        cases = {
            "needs a text in each": lambda: kit.texts(Short=("a", "b")),
            "has different placeholders": lambda: kit.goods(1, name=("{num}", "{num}", "{n}")),
            "different placeholders in": lambda: kit.texts(Printf=("%d %s", "%s %d", "%d %s")),
            "is declared by": lambda: kit.texts(Taken=("x", "y", "z")),
            "needs a name of its own": lambda: kit.armature("twins", [kit.Bone("a").on("1", kit.bob())] * 2),
            "too long": lambda: packer.scramble("script/" + "n" * 33, b"x", KEY),
        }
        for message, declare in cases.items():
            with self.subTest(message), self.assertRaisesRegex(kit.ContentError, message):
                declare()

    def test_rejects_unknown_frames(self):
        atlas = sheets.Atlas()
        for path in kit.layout("l.json", kit.Image("a", "lost.png")), kit.armature("a.json", kit.Bone("a", "lost.png")):
            with self.assertRaisesRegex(kit.ContentError, f'{path} uses .*"lost.png"'):
                registry.documents[path].build(atlas)

    def test_repetitive_data_stays_within_what_the_game_inflates(self):
        level = b"0," * 5000
        stream = packer.scramble("1.json", packer.scramble_data("mission/1.json", level, KEY), KEY)
        self.assertEqual(zlib.decompress(stream), level)
        self.assertLessEqual(len(level), 20 * len(stream))

    def test_a_scrambled_script_never_looks_plain(self):
        for first in range(32, 127):
            self.assertNotIn(packer.scramble_script("a.lua", bytes([first]), KEY)[0], b"\r\n-")

    def test_line_feeds_survive_in_attributes(self):
        kit.texts(Lines=("a\nb", "c", "d"))
        self.assertIn('value="a&#10;b"', language.document("enUS"))

    def test_pictures_keep_their_pixels_whatever_their_mode(self):
        rgba = Image.fromarray(np.random.default_rng(1).integers(0, 256, (3, 5, 4), np.uint8))
        keyed_grey, keyed_colour = rgba.convert("L"), rgba.convert("RGB")
        keyed_grey.info["transparency"] = keyed_grey.getpixel((0, 0))
        keyed_colour.info["transparency"] = keyed_colour.getpixel((1, 0))
        for image in rgba, rgba.convert("LA"), rgba.convert("P"), rgba.convert("1"), keyed_grey, keyed_colour:
            with self.subTest(image.mode, keyed="transparency" in image.info):
                decoded = Image.open(io.BytesIO(encode(image))).convert("RGBA")
                self.assertEqual(decoded.tobytes(), image.convert("RGBA").tobytes())

    def test_frames_keep_their_pixels_in_a_sheet(self):
        images = {str(size): to_image(kit.box(size, 90 - size).candy(kit.PINK)) for size in range(10, 80, 3)}
        files, places = sheets.pack("s", images)
        texture = Image.open(io.BytesIO(files["s.png"]))
        for name, (x, y, width, height) in places.items():
            self.assertEqual(texture.crop((x, y, x + width, y + height)).tobytes(), images[name].tobytes())


if __name__ == "__main__":
    unittest.main()
