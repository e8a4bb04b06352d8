"""Word files, to which every feature adds its own keys."""

import re

from .. import plist
from ..errors import PackError, located, unknown
from ..fields import text
from . import kind

FOLDER = "word/en.lproj/"
_REFERENCE = re.compile(r"([A-Za-z]\w*)(?:\.plist)?/(\S+)")


@kind("words", FOLDER, (".plist",), merges=True)
def build_words(pack, definition):
    texts = pack.words[definition.path] = {}
    for key, word in definition.body.items():
        with located(word.where):
            texts[key] = text(word.body)
    pack.add(definition.path, plist.encode(texts))


def is_reference(value):
    return _REFERENCE.fullmatch(value) is not None


def look_up(pack, reference):
    """Answers the file name, the key and the text of "wellWord/title"."""
    if not (parts := _REFERENCE.fullmatch(text(reference))):
        raise PackError(f'"{reference}" is not of the form file/key; a literal goes under "text"')
    file, key = parts[1] + ".plist", parts[2]
    if FOLDER + file not in pack.words:
        raise unknown("word file", file, [path.removeprefix(FOLDER) for path in pack.words])
    texts = pack.words[FOLDER + file]
    if key not in texts:
        raise unknown(f"key of {file}", key, texts)
    return file, key, texts[key]
