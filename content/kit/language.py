"""The language documents. Wherever a record takes a text, (English, Spanish, Arabic) may stand for it."""

import re
from xml.sax.saxutils import quoteattr

from .registry import LANGUAGES, ContentError, Table, declaring_module

PLACEHOLDER = re.compile(r"\{[^{}]*\}")
CONVERSION = re.compile(r"%[0-9.]*[dsf]")

_texts = Table("text")
_sections = {"booster": Table("goods record"), "feeds": Table("feed"), "regionReward": Table("region reward")}
_tutorial = Table("tutorial step")


def _checked(what, versions):
    where = f"{declaring_module()}: {what}"
    if not isinstance(versions, tuple) or len(versions) != len(LANGUAGES) or not all(versions):
        raise ContentError(f"{where} needs a text in each of {', '.join(LANGUAGES)}")
    if len({(frozenset(PLACEHOLDER.findall(text)), tuple(CONVERSION.findall(text))) for text in versions}) > 1:
        raise ContentError(f"{where} has different placeholders in different languages")
    return versions


def _record(what, attributes):
    return {name: _checked(f"{name} of {what}", value) if isinstance(value, tuple) else value
            for name, value in attributes.items()}


def texts(**versions_by_key):
    for key, versions in versions_by_key.items():
        _texts.add(key, _checked(f'text "{key}"', versions))


def goods(id, **attributes):
    """type, name, coin, cash, count, des, des2, des3, lv, useCount."""
    _sections["booster"].add(id, _record(f"goods {id}", attributes))


def feed(id, **attributes):
    """title, desc, pic."""
    _sections["feeds"].add(id, _record(f"feed {id}", attributes))


def region_reward(id, **attributes):
    """cash, name, title, des."""
    _sections["regionReward"].add(id, _record(f"region reward {id}", attributes))


def tutorial_step(id, first, second=None, **attributes):
    """level, trigger, con, layout, delay, disable, delay_close, command. `first` and `second` hold the
    attributes of the two layers: circles, rects, ellipses, and in the first other, dialogue, pet, text, arrow,
    hand."""
    _tutorial.add(id, [_record(f"tutorial step {id}", part) for part in (attributes, first, second or {})])


def _element(name, attributes, language, children=""):
    def spelled(value):
        value = value[language] if isinstance(value, tuple) else value
        return quoteattr(str(int(value) if isinstance(value, bool) else value))

    opening = " ".join([name, *(f"{key}={spelled(value)}" for key, value in attributes.items())])
    return f"<{opening}>\n{children}</{name}>\n" if children else f"<{opening}/>\n"


def document(code):
    language = LANGUAGES.index(code)
    sections = {name: [_element("item", {"id": id} | record, language) for id, record in table.items()]
                for name, table in _sections.items()}
    sections["ftue"] = [
        _element("item", {"id": id} | item, language, "".join(_element("layer", each, language) for each in layers))
        for id, (item, *layers) in _tutorial.items()]
    sections["multilingual"] = [_element("lanmark", {"key": key, "value": versions}, language)
                                for key, versions in _texts.items()]
    body = "".join(_element(name, {}, language, "".join(records)) for name, records in sections.items())
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + _element("infos", {}, language, body)
