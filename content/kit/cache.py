"""Recipes that know their own identity, and a store that makes each of them only once."""

import functools
import hashlib
import inspect
import multiprocessing
import os
import pickle
import time
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tidewyn"
KEPT_SECONDS = 14 * 24 * 3600
# Jobs lean on these without naming them in their keys.
FOUNDATIONS = [Path(__file__).with_name(name) for name in ("art.py", "palette.py", "sheets.py")]


class Keyed:
    """A value that `key` identifies. It prints as its key, so it can be part of another recipe."""

    key = None

    def __repr__(self):
        return self.key

    def __eq__(self, other):
        return isinstance(other, Keyed) and self.key == other.key

    def __hash__(self):
        return hash(self.key)


def digest(*values):
    text = repr(values)
    if " at 0x" in text:
        raise TypeError(f"a recipe takes only plain values, shapes, paints and art: {text}")
    return hashlib.sha1(text.encode()).hexdigest()


@functools.cache
def source_digest(path):
    return hashlib.sha1(Path(path).read_bytes()).hexdigest()


def recipe_key(function, *arguments):
    """Changes with the arguments, and with any edit of the file that holds the function."""
    return digest(source_digest(inspect.getfile(function)), function.__qualname__, arguments)


def keyed(function):
    """Marks a function that returns a new `Keyed` made from nothing but its arguments."""

    @functools.wraps(function)
    def call(*args, **kwargs):
        result = function(*args, **kwargs)
        result.key = recipe_key(function, args, kwargs)
        return result

    return call


class Job(Keyed):
    """The call `function(*args)`, put off until its result is needed and not in the store."""

    def __init__(self, function, *args):
        self.function, self.args = function, args
        self.key = recipe_key(function, args, *map(source_digest, FOUNDATIONS))
        self.path = FOLDER / self.key

    def result(self):
        self.run()
        self.path.touch()
        return pickle.loads(self.path.read_bytes())

    def run(self):
        if not self.path.exists():
            FOLDER.mkdir(parents=True, exist_ok=True)
            unfinished = self.path.with_suffix(f".{os.getpid()}")
            unfinished.write_bytes(pickle.dumps(self.function(*self.args)))
            unfinished.replace(self.path)


_pending = []  # Jobs hold closures, so the workers inherit them instead of being sent them.


def _run_pending(index):
    _pending[index].run()


def run_all(jobs):
    """Fills the store with the jobs' results, on all cores."""
    _pending[:] = {job.key: job for job in jobs if not job.path.exists()}.values()
    if len(_pending) > 1:
        with multiprocessing.get_context("fork").Pool(min(len(_pending), os.cpu_count())) as pool:
            pool.map(_run_pending, range(len(_pending)), chunksize=1)


def forget_unused():
    for entry in FOLDER.glob("*"):
        try:
            if entry.stat().st_mtime < time.time() - KEPT_SECONDS:
                entry.unlink()
        except FileNotFoundError:
            pass  # Another build was quicker.
