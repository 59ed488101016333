"""Reads the content modules and writes the three trees of the pack."""

import importlib
import zlib
from pathlib import PurePosixPath

import numpy as np

from . import cache, glyphs, language, registry, synth
from .registry import LANGUAGES, MANIFESTS, ROOT, ContentError, to_bytes
from .sheets import COMMON, Atlas

KEY_LENGTH = 32
MAX_INFLATION = 20  # The game gives up on a file that grows more than this.
LIBRARY_VERSION = 1
PHOTOS = "photos/"  # Pictures in this folder are the photo server's, not the game's.
PACKAGED_LEVELS = 220  # With the library version, what Config_PACKAGE_VERSION promises; the others are updates.


def load_modules():
    for path in sorted(ROOT.glob("*/**/*.py")):
        parts = path.relative_to(ROOT).with_suffix("").parts
        if parts[0] != "kit":
            importlib.import_module(".".join(parts))


def scramble(path, content, key):
    name = PurePosixPath(path).name.encode()
    if len(name) > KEY_LENGTH:
        raise ContentError(f'the name of "{path}" is too long to be scrambled')
    file_key = np.frombuffer(name + key.encode()[len(name) :], np.uint8)
    return (np.frombuffer(content, np.uint8) ^ np.resize(file_key, len(content))).tobytes()


def scramble_script(path, content, key):
    scrambled = scramble(path, content, key)
    if scrambled[:1] in (b"\r", b"\n", b"-"):  # It would be taken for a plain script.
        return scramble(path, b"--[[]]" + content, key)
    return scrambled


def scramble_data(path, content, key):
    compressed = zlib.compress(content, 9)
    if len(content) >= MAX_INFLATION * len(compressed):
        compressed = zlib.compress(content, 0)
    return scramble(path, compressed, key)


def _manifests(atlas):
    lists = {name: {"image": [], "plist": [], "armature": []} for name in MANIFESTS}
    for path, manifest in atlas.manifests.items():
        if manifest:
            lists[manifest]["image"].append(f"{path}.png")
            lists[manifest]["plist"].append(f"{path}.plist")
    for path, picture in registry.pictures.items():
        if picture.manifest:
            lists[picture.manifest]["image"].append(path)
    for path, document in registry.documents.items():
        if getattr(document, "manifest", None):
            lists[document.manifest]["armature"].append(path)
    return {f"rscManifest/{name}.rsc.json": to_bytes({name: entries}) for name, entries in lists.items()}


def _folder(path):
    return {file.relative_to(path).as_posix(): file.read_bytes() for file in sorted(path.rglob("*")) if file.is_file()}


def _resources(documents):
    """What the release and the debug tree have in common."""
    font_sheets = glyphs.sheet_jobs(documents)
    made = {path: job for path, job in registry.files.items() if isinstance(job, cache.Job)}
    atlas = Atlas([*font_sheets, *made.values()])
    resources = _folder(ROOT / "files") | registry.files | atlas.files | _manifests(atlas)
    resources |= {path: job.result() for path, job in made.items()}
    resources |= {path: document.build(atlas) for path, document in registry.documents.items()}
    for job in font_sheets:
        resources |= job.result()
    return resources


def _update_tree(key):
    offered = {path: data for path, data in registry.data_files.items() if data.block}
    tree, listing = {}, {}
    for path, data in offered.items():
        content = tree[f"res/script/{path}"] = scramble_data(path, data.content, key)
        listing[f"script/{path}"] = {"ts": 1, "s": len(content), "b": data.block}
    levels = max([PACKAGED_LEVELS, *(data.block for data in offered.values())])
    return tree | {"res-ver/version.txt": f"{LIBRARY_VERSION}.{levels}.0".encode(),
                   "res-ver/filelist.txt": to_bytes(listing)}


def _is_secret(path):
    if path in registry.pictures:
        return registry.pictures[path].scrambled
    return path.startswith(COMMON) and path.endswith(".png")


def write_pack(folder, key):
    if len(key) != KEY_LENGTH:
        raise ContentError(f"the scramble key must have {KEY_LENGTH} characters")
    documents = {code: language.document(code) for code in LANGUAGES}
    data = {path: data.content for path, data in registry.data_files.items() if not data.block}
    data |= {f"infos_{code}.xml": text.encode() for code, text in documents.items()}
    scripts = _folder(ROOT / "lua") | registry.scripts | {"sounds.lua": synth.index_script()}
    resources = _resources(documents)
    photos = {path.removeprefix(PHOTOS): resources.pop(path) for path in registry.pictures if path.startswith(PHOTOS)}

    debug = resources | data | {f"lua-src/{path}": content for path, content in scripts.items()}
    release = dict(resources)
    release |= {path: scramble(path, content, key) for path, content in resources.items() if _is_secret(path)}
    release |= {f"script/{path}": scramble_data(path, content, key) for path, content in data.items()}
    release |= {f"script/{path}": scramble_script(path, content, key) for path, content in scripts.items()}

    _mirror(folder / "debug/res", debug)
    _mirror(folder / "release/res", release)
    _mirror(folder / "update", _update_tree(key))
    _mirror(folder / PHOTOS, photos)
    cache.forget_unused()


def _mirror(folder, tree):
    """Makes the folder hold exactly these files, and touches none that is right already."""
    for path in [path for path in folder.rglob("*") if path.is_file()]:
        if path.relative_to(folder).as_posix() not in tree:
            path.unlink()
    for name, content in tree.items():
        path = folder / name
        if not path.exists() or path.read_bytes() != content:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(content)
