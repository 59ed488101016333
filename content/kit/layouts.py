"""Layout files (docs/layouts.md).

Every widget takes its name, then its children, then options: `at=(x, y)`, `size=(width, height)` and those of
the file. A picture is art, a sprite's name or a picture's path.
"""

from . import registry
from .motion import Animated, flatten, timelines
from .registry import frame_name, to_bytes

WIDTH, HEIGHT = 684, 1024
CENTRE = (WIDTH // 2, HEIGHT // 2)
PICTURE_OPTIONS = ("fileNameData", "pressedData", "markData")


class Widget(Animated):
    def __init__(self, name="", *children, at=None, size=None, **options):
        self.name = name
        self.children = list(flatten(children))
        self.options = dict(zip("xy", at or ())) | dict(zip(("width", "height"), size or ())) | options
        for key in PICTURE_OPTIONS:
            if self.options.get(key) is None:
                self.options.pop(key, None)
            else:
                self.options[key] = frame_name(self.options[key])

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def describe(self, atlas, user):
        options = {"name": self.name} | self.options
        sprite = registry.sprites.get(options.get("fileNameData"))
        if sprite and sprite.insets:
            options.setdefault("insets", sprite.insets * 2)
        for key in PICTURE_OPTIONS:
            if key in options:
                options[key] = atlas.reference(options[key], user)
        return {"type": type(self).__name__, "options": options,
                "children": [child.describe(atlas, user) for child in self.children]}


class Panel(Widget):
    """Its children count from its lower left corner."""


class ScrollView(Widget):
    pass


class PageView(Widget):
    pass


class Label(Widget):
    """With `width` the text wraps."""


class Image(Widget):
    """Its children count from its centre."""

    def __init__(self, name, picture=None, *children, **options):
        super().__init__(name, *children, fileNameData=picture, **options)


class Button(Image):
    pass


class TextField(Image):
    pass


class CheckBox(Widget):
    def __init__(self, name, picture, mark, *children, **options):
        super().__init__(name, *children, fileNameData=picture, markData=mark, **options)


def group(name, *children, **options):
    """A panel whose children count from its centre."""
    return Panel(name, *children, anchor=(0.5, 0.5), **options)


class _LayoutFile:
    def __init__(self, path, root, actions):
        self.path, self.root, self.actions = path, root, actions

    def build(self, atlas):
        return to_bytes({"widgetTree": self.root.describe(atlas, self.path), "actions": self.actions})


def layout(path, *widgets, name="root", size=(WIDTH, HEIGHT), root=None, actions=(), loops=(), **options):
    """The widgets in a root panel that has the name, size and options, or else the widget `root` alone.
    `actions` may name some in which nothing moves; `loops` names those that loop."""
    root = root or Panel(name, *widgets, size=size, **options)
    return registry.documents.add(path, _LayoutFile(path, root, timelines(list(root.walk()), actions, loops)))
