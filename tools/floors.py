"""Fails when a file of src/ includes one from a higher floor, or anything of the sandbox or the tests; when a screen
reaches the model in a way that writes it; and, through state_writes.py beside it, when a screen, the battle, the
start-up or a widget writes a state global."""

import re
import sys
from itertools import chain
from pathlib import Path

import state_writes

FLOORS = {
    "platform": 0,
    "core": 1,
    "ui": 2,
    "app": 3, "client": 3, "net": 3,
    "widgets": 4,
    "handlers": 5,
    "startup": 6, "battle": 6, "screens": 6,
    "game": 7,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')

# Screens, widgets, the battle and start-up read the model through `client()`, which answers it read-only; the reply
# handlers and the features' own functions write it.
READERS = ("screens", "battle", "startup", "widgets")
WRITABLE_MODEL = re.compile(r"\bmodel\(\)|\bClientDelegate\b")
# A route's sample stands in for what a reply would have written before its screen opens.
SAMPLES = "_routes.cpp"


def complaints(source_root):
    for path in sorted(source_root.rglob("*")):
        if not path.is_file() or path.parent == source_root:
            continue
        folder = path.relative_to(source_root).parts[0]
        if folder not in FLOORS:
            yield f"{path}: src/{folder} has no floor"
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if folder in READERS and not path.name.endswith(SAMPLES) and WRITABLE_MODEL.search(line):
                yield f"{path}:{number}: a screen reads the model through client(), and changes it by a named function"
            if not (include := INCLUDE.match(line)):
                continue
            target = include[1].split("/")[0]
            if target not in FLOORS or ".." in include[1]:
                yield f'{path}:{number}: "{include[1]}" is not a path from src/'
            elif FLOORS[target] > FLOORS[folder]:
                yield f'{path}:{number}: "{include[1]}" goes up from floor {FLOORS[folder]} to {FLOORS[target]}'


if __name__ == "__main__":
    sys.exit("\n".join(chain(complaints(Path("src")), state_writes.complaints(Path("src")))) or 0)
