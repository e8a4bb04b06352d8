"""Writes XML property lists. Dictionaries keep their order, and a tuple is the braced form "{x,y}"."""

from xml.sax.saxutils import escape

from .fields import expected


def braced(value):
    if isinstance(value, tuple):
        return "{" + ",".join(braced(item) for item in value) + "}"
    return f"{value:g}" if isinstance(value, float) else str(value)


def _element(value):
    if isinstance(value, bool):
        return "<true/>" if value else "<false/>"
    if isinstance(value, dict):
        entries = (f"<key>{escape(key)}</key>{_element(item)}\n" for key, item in value.items() if item is not None)
        return f"<dict>\n{''.join(entries)}</dict>"
    if isinstance(value, list):
        return f"<array>{''.join(_element(item) for item in value)}</array>"
    if isinstance(value, (str, int, float, tuple)):
        return f"<string>{escape(braced(value))}</string>"
    raise expected("a text, a list or a map", value)


def encode(root):
    """Entries whose value is None are left out."""
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n{_element(root)}\n</plist>\n'.encode()


def verbatim(value):
    """A reader for a source value that goes into a property list as it stands, true and false as booleans."""
    if isinstance(value, dict):
        return {key: verbatim(item) for key, item in value.items()}
    if isinstance(value, list):
        return [verbatim(item) for item in value]
    return value == "true" if value in ("true", "false") else value
