"""Reads YAML so that every scalar stays the text that was typed ("no", "007", "1.50") and every map knows its place."""

import re
from dataclasses import dataclass

import yaml

from .errors import PackError


class Map(dict):
    """`where` is the file and line of the map, `places` that of each of its keys."""

    def __init__(self, items=(), where=None, places=None):
        super().__init__(items)
        self.where = where
        self.places = places or {}

    def place(self, key):
        return self.places.get(key, self.where)


@dataclass
class Each:
    """`!each`: one of the choices for each value of the pattern number `level`, in turn."""

    choices: list
    level: int


def load(path, shown_name):
    try:
        root = yaml.compose(path.read_bytes(), Loader=yaml.CBaseLoader)
    except yaml.MarkedYAMLError as error:
        hint = 'texts with , : # { } [ ] or ?, or starting with @ * ! % &, need "quotes"'
        raise PackError(f"{error.problem} ({hint})", f"{shown_name}:{error.problem_mark.line + 1}") from None
    except yaml.YAMLError as error:
        raise PackError(str(error), shown_name) from None
    if root is None:
        return Map()
    if not isinstance(root, yaml.MappingNode):
        raise PackError("a source must be a map from file names to their contents", shown_name)
    return _convert(root, shown_name)


def _place(node, file):
    return f"{file}:{node.start_mark.line + 1}"


def _convert(node, file):
    if isinstance(node, yaml.ScalarNode):
        value = node.value
    elif isinstance(node, yaml.SequenceNode):
        value = [_convert(item, file) for item in node.value]
    else:
        value = _convert_map(node, file)
    if not node.tag.startswith("!"):
        return value
    each = re.fullmatch(r"!each([1-9]?)", node.tag)
    if not each or not value or isinstance(value, Map):
        raise PackError(f"{node.tag}: the only tags are !each and !each2 to !each9, before a list", _place(node, file))
    return Each(value.split() if isinstance(value, str) else value, int(each[1] or 1))


def _convert_map(node, file):
    result = Map(where=_place(node, file))
    bases = []
    for key_node, value_node in node.value:
        key, value, where = key_node.value, _convert(value_node, file), _place(key_node, file)
        if not isinstance(key, str):
            raise PackError("a key must be a text", where)
        if key == "<<":
            bases = value if isinstance(value, list) else [value]
        elif key in result:
            raise PackError(f'"{key}" is already given at {result.place(key)}', where)
        else:
            result[key], result.places[key] = value, where
    for base in bases:
        if not isinstance(base, Map):
            raise PackError("<< takes a map or a list of maps", result.where)
        for key, value in base.items():
            result.setdefault(key, value)
    return result
