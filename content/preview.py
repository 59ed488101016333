#!/usr/bin/python3
"""Draws a contact sheet of the sprites and pictures whose name or module contains one of the words."""

import argparse
import io

from PIL import Image, ImageDraw

from kit import packer, registry
from kit.palette import BLUE
from kit.sheets import Atlas

WIDTH = 1600
LARGEST = 760
CAPTION = 14


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", help="the PNG to write")
    parser.add_argument("words", nargs="+")
    arguments = parser.parse_args()
    packer.load_modules()
    atlas = Atlas()
    modules = registry.sprites.modules | registry.pictures.modules
    names = [name for name, module in modules.items() if any(word in f"{module} {name}" for word in arguments.words)]

    page = Image.new("RGBA", (WIDTH, 8000), BLUE.dark)
    x = y = bottom = 0
    for name in sorted(names, key=lambda name: atlas.size(name)[1]):
        image = Image.open(io.BytesIO(atlas.drawn[name][1])).convert("RGBA")
        image.thumbnail((LARGEST, LARGEST))
        if x + image.width > WIDTH:
            x, y = 0, bottom
        page.alpha_composite(image, (x, y + CAPTION))
        if not name.startswith("art/"):
            ImageDraw.Draw(page).text((x, y + 2), name.rpartition("/")[2].removesuffix(".png"))
        x, bottom = x + max(image.width, 70) + 8, max(bottom, y + image.height + CAPTION + 4)
    page.crop((0, 0, WIDTH, bottom or 1)).save(arguments.output)


if __name__ == "__main__":
    main()
