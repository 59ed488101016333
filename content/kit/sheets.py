"""Packs sprites into sheets."""

import io
import plistlib
from collections import defaultdict
from pathlib import PurePosixPath

import numpy as np
from PIL import Image

from . import registry
from .art import encode, to_image
from .cache import Job, run_all
from .registry import ContentError

COMMON = "sheets/common"
WIDTHS = (128, 256, 512, 1024, 2048)
MAX_HEIGHT = 4096
PAGE_AREA = 2048 * 1800
BORDER = 1  # A frame's edge is repeated around it, so that filtering never reaches a neighbour.


def _arrange(sizes, width):
    """Puts each box, tallest first, where the skyline is lowest. Returns the corners and the height."""
    skyline = np.zeros(width, int)
    corners = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        steps = [0, *(np.flatnonzero(np.diff(skyline[: width - w + 1])) + 1).tolist()]
        y, x = min((int(skyline[x : x + w].max()), x) for x in steps)
        corners[name] = x, y
        skyline[x : x + w] = y + h
    return corners, max(int(skyline.max()), 1)


def pack(path, images):
    """The sheet's two files by path, and each frame's (x, y, width, height)."""
    sizes = {name: (image.width + 2 * BORDER, image.height + 2 * BORDER) for name, image in images.items()}
    area, widest = sum(w * h for w, h in sizes.values()), max((w for w, _ in sizes.values()), default=0)
    width = next((w for w in WIDTHS if w >= widest and w * w >= area), max(WIDTHS[-1], widest))
    corners, height = _arrange(sizes, width)
    if height > MAX_HEIGHT:
        raise ContentError(f'sheet "{path}" is too full')

    texture = np.zeros((height, width, 4), np.uint8)
    places = {}
    for name, (x, y) in corners.items():
        w, h = sizes[name]
        texture[y : y + h, x : x + w] = np.pad(np.asarray(images[name]), [(BORDER,), (BORDER,), (0,)], "edge")
        places[name] = x + BORDER, y + BORDER, *images[name].size

    texture_name = PurePosixPath(path).name + ".png"
    description = {
        "frames": {name: _frame(*place) for name, place in places.items()},
        "metadata": {"format": 2, "realTextureFileName": texture_name, "textureFileName": texture_name,
                     "size": f"{{{width},{height}}}"},
    }
    return {f"{path}.png": encode(Image.fromarray(texture)), f"{path}.plist": plistlib.dumps(description)}, places


def _frame(x, y, w, h):
    return {"frame": f"{{{{{x},{y}}},{{{w},{h}}}}}", "offset": "{0,0}", "rotated": False,
            "sourceSize": f"{{{w},{h}}}"}


def _draw(art, kind):
    image = to_image(art)
    return image.size, encode(image, kind)


def _pack_drawn(path, jobs):
    return pack(path, {name: Image.open(io.BytesIO(job.result()[1])) for name, job in jobs.items()})[0]


class Atlas:
    """Draws every declared sprite and picture, and knows where each has gone."""

    def __init__(self, other_jobs=()):
        frames = {name: Job(_draw, sprite.art, "png") for name, sprite in registry.sprites.items()}
        pictures = {path: Job(_draw, picture.art, path.rpartition(".")[2]) for path, picture in registry.pictures.items()}
        localized = {key: Job(_draw, art, "png") for key, art in registry.localized_sprites.items()}
        run_all([*other_jobs, *pictures.values(), *frames.values(), *localized.values()])

        self.drawn = {name: job.result() for name, job in (pictures | frames).items()}
        self.manifests = dict(registry.sheets)
        self.sheet_of = {name: sprite.sheet for name, sprite in registry.sprites.items()}
        self._fill_common_pages()

        members = {path: {} for path in self.manifests}
        for name, path in self.sheet_of.items():
            members.setdefault(path, {})[name] = frames[name]
        for (path, name), job in localized.items():
            members.setdefault(path, {})[name] = job
        packing = [Job(_pack_drawn, path, jobs) for path, jobs in members.items()]
        run_all(packing)
        self.files = {path: pictures[path].result()[1] for path in pictures}
        for job in packing:
            self.files |= job.result()

    def size(self, name):
        return self.drawn[name][0]

    def reference(self, name, user):
        """How a layout names a sprite or a picture."""
        if name not in self.drawn and not any(name == frame for _, frame in registry.localized_sprites):
            raise ContentError(f'{user} uses "{name}", which is neither a sprite nor a picture')
        return {"path": name} | ({"plistFile": f"{self.sheet_of[name]}.plist"} if name in self.sheet_of else {})

    def _fill_common_pages(self):
        """Keeps each module's sprites on one page, so that its screen draws in few batches."""
        by_module = defaultdict(list)
        for name, path in self.sheet_of.items():
            if path is None:
                by_module[registry.sprites.modules[name]].append(name)
        page, filled = 1, 0
        for names in by_module.values():
            area = sum(w * h for w, h in map(self.size, names))
            if filled and filled + area > PAGE_AREA:
                page, filled = page + 1, 0
            filled += area
            self.manifests[f"{COMMON}{page}"] = "common"
            self.sheet_of.update(dict.fromkeys(names, f"{COMMON}{page}"))
