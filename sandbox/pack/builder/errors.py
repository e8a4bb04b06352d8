"""Mistakes in the pack's sources, told with their place."""

import difflib
from contextlib import contextmanager


class PackError(Exception):
    def __init__(self, message, where=None):
        super().__init__(message, where)
        self.message = message
        self.where = where

    def __str__(self):
        return f"{self.where}: {self.message}" if self.where else self.message


@contextmanager
def located(where):
    """Gives `where` to an error that does not know a more exact place."""
    try:
        yield
    except PackError as error:
        raise PackError(error.message, error.where or where) from None


def unknown(what, name, known):
    """The error for a name that is not among `known`, with the nearest ones or, when they are few, all of them."""
    known = sorted(known)
    if near := difflib.get_close_matches(name, known):
        return PackError(f'unknown {what} "{name}"; did you mean {" or ".join(near)}?')
    return PackError(f'unknown {what} "{name}"' + (f'; known: {", ".join(known)}' if 0 < len(known) < 70 else ""))
