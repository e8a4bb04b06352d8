"""Files that say exactly what their source says: property lists, tables and plain text."""

from .. import plist
from ..fields import list_of, text
from . import kind


@kind("table", "configXml/", (".xml",), merges=True)
@kind("plist", merges=True)
def build_property_list(pack, definition):
    root = {key: plist.verbatim(entry.body) for key, entry in definition.body.items()}
    pack.add(definition.path, plist.encode(root))


@kind("rows", "configXml/", (".csv",))
def build_rows(pack, definition):
    def line(row):
        return row if isinstance(row, str) else ",".join(list_of(text)(row))

    pack.add(definition.path, "".join(row + "\n" for row in list_of(line)(definition.body)).encode())


@kind("text", extensions=(".txt", ".json"))
def build_text(pack, definition):
    pack.add(definition.path, text(definition.body).encode())
