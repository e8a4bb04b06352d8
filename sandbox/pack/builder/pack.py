"""Gathers the definitions of all sources and has each one's kind turn it into output files."""

import hashlib
import posixpath
from collections import defaultdict
from contextlib import contextmanager
from dataclasses import dataclass
from functools import partial
from typing import Callable

from . import kinds, patterns, source
from .errors import PackError, located
from .fields import mapping


@dataclass
class Definition:
    """What a source says of one file, or of one key of a file that several sources fill."""

    path: str
    body: object
    where: str
    from_pattern: bool
    depth: int = 0


@dataclass
class Output:
    """A file to make. It is made again only when its `digest` changes; `make` must survive pickling."""

    digest: str
    make: Callable[[], bytes]
    where: str


def digest_of(data):
    return hashlib.sha1(data if isinstance(data, bytes) else repr(data).encode()).hexdigest()


def path_in(folder, name):
    """A name lies in its kind's folder, unless it starts with a slash."""
    path = posixpath.normpath(name[1:] if name.startswith("/") else folder + name)
    if path.startswith(("..", "/")) or path == ".":
        raise PackError(f'"{name}" lies outside the pack')
    return path


# The pictures that letters and other pictures are placed on, and the frames that pictures are placed in, by style:
# for the sight check of the tests and scripts. The game never reads it.
SURFACES_FILE = "sandbox/surfaces.txt"


class Pack:
    def __init__(self):
        self.outputs = {}
        self.errors = []
        self.conflicts = []
        # What later kinds look up: definitions by kind and path, pictures by path, frames by name, texts by word file.
        self.definitions = defaultdict(dict)
        self.pictures = {}
        self.frames = {}
        self.words = {}
        self._where = None

    @staticmethod
    def plan(folder):
        pack = Pack()
        for path in sorted(folder.glob("*/**/*.yaml")):
            with pack._collecting_errors(None):
                pack._read(source.load(path, str(path.relative_to(folder))))
        if pack.errors:
            return pack
        for kind in kinds.in_build_order():
            for definition in pack.definitions[kind.name].values():
                with pack._collecting_errors(definition.where):
                    kind.build(pack, definition)
        pack.add(SURFACES_FILE, pack._surfaces())
        return pack

    def add(self, path, data):
        self.add_lazily(path, data, partial(bytes, data))

    def add_lazily(self, path, recipe, make):
        """For a file that is slow to make. The repr of `recipe` must cover everything that `make` depends on."""
        output = Output(digest_of(recipe), make, self._where)
        earlier = self.outputs.setdefault(path, output)
        if earlier.digest != output.digest:
            self.conflicts.append(f"{output.where}: {path} is also made, differently, at {earlier.where}")

    def _surfaces(self):
        """A line a picture, "<style> <name>": its path in the image folder, or a sheet frame's name."""
        from .art.styles import STYLES

        named = [(path.removeprefix("images/"), picture) for path, picture in self.pictures.items()]
        lines = sorted(f"{picture.style} {name}" for name, picture in [*named, *self.frames.items()]
                       if STYLES[picture.style].surface or picture.style == "frame")
        return "".join(line + "\n" for line in lines).encode()

    @contextmanager
    def _collecting_errors(self, where):
        self._where = where
        try:
            with located(where):
                yield
        except PackError as error:
            if str(error) not in self.errors:
                self.errors.append(str(error))

    def _read(self, entries):
        for heading, body in entries.items():
            if heading.startswith(".") and "/" not in heading:
                continue
            with self._collecting_errors(entries.place(heading)):
                kind, pattern = kinds.of_heading(heading)
                for name, filled, depth in patterns.expand(pattern, body):
                    self._define(kind, Definition(path_in(kind.folder, name), filled, self._where, depth > 0, depth))

    def _define(self, kind, definition):
        files = self.definitions[kind.name]
        if not kind.merges:
            self._settle(files, definition.path, definition)
            return
        keys = files.setdefault(definition.path, Definition(definition.path, {}, definition.where, False)).body
        for key, value, where, from_pattern in patterns.expand_entries(mapping(definition.body), definition.depth):
            self._settle(keys, key, Definition(f"{definition.path}/{key}", value, where, from_pattern))

    def _settle(self, table, key, new):
        """A name that is spelt out beats a pattern. Among equals the first stands, and a difference is a conflict."""
        old = table.setdefault(key, new)
        if old.from_pattern and not new.from_pattern:
            table[key] = new
        elif old.from_pattern == new.from_pattern and old.body != new.body:
            self.conflicts.append(f"{new.where}: {new.path} is already defined, differently, at {old.where}")
