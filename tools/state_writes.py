"""Fails a write to a `g_` state global from a screen, the battle, the start-up or a widget.

A state global is an `inline` `g_...` variable of a header that is neither `constexpr` nor `const`; those of
src/core/config are the configuration that the server sends, and the config replies set them. What a screen changes
belongs to the model (written by a handler, or by a named function of its feature), to the next screen's argument, or
to the one owner that needs it. A write is an assignment, `++` or `--`, `std::exchange`, a call that changes a
container, or a pointer or a non-const reference taken.
"""

import re
import sys
from pathlib import Path

CHECKED = ("screens", "battle", "startup", "widgets")
CONFIGURATION = Path("core/config")
DEFINITION = re.compile(r"^\s*inline\s+(?!constexpr\b)(?!const\b)[^=;(]*?\b(g_\w+)\s*(?:=|;|\{)")
CHANGES = r"(?:push_back|emplace_back|emplace|insert|erase|clear|assign|resize|pop_back|swap)"
WRITES = [
    r"\b{name}\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)",
    r"\b{name}\s*(?:\+\+|--)",
    r"(?:\+\+|--)\s*{name}\b",
    r"\bstd::(?:exchange|swap)\(\s*{name}\b",
    r"\b{name}\s*\.\s*" + CHANGES + r"\s*\(",
    r"(?<![&\w)\]])&\s*{name}\b",
    r"(?<!const )\b(?!const\b)[A-Za-z_][\w:<>]*\s*&\s*\w+\s*(?:=|\{{)\s*{name}\b",
]

# What may still write from there: each global with why, and the files that write it. None is left.
LEFT = {
}
EXEMPT = {(file, name): reason for name, (reason, files) in LEFT.items() for file in files}


def state_globals(source_root):
    """Each state global's name, with where it is defined."""
    found = {}
    for path in sorted(source_root.rglob("*.h")):
        if path.relative_to(source_root).is_relative_to(CONFIGURATION):
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if definition := DEFINITION.match(line):
                found[definition[1]] = f"{path}:{number}"
    return found


def code_of(line):
    """The line without its comment and the insides of its texts."""
    line = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)
    return line.split("//", 1)[0]


def complaints(source_root, exempt=None):
    exempt = EXEMPT if exempt is None else exempt
    names = state_globals(source_root)
    if not names:
        return
    mention = re.compile(r"\b(" + "|".join(sorted(names)) + r")\b")
    writes = {name: re.compile("|".join(form.format(name=name) for form in WRITES)) for name in names}
    used = set()
    for folder in CHECKED:
        for path in sorted((source_root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = str(path.relative_to(source_root))
            for number, line in enumerate(path.read_text().splitlines(), 1):
                code = code_of(line)
                if DEFINITION.match(code):
                    continue
                for name in dict.fromkeys(mention.findall(code)):
                    if not writes[name].search(code):
                        continue
                    if (relative, name) in exempt:
                        used.add((relative, name))
                        continue
                    yield (f"{path}:{number}: writes the state global {name} ({names[name]}); move it to the model, "
                           "an argument or its one owner")
    for relative, name in sorted(set(exempt) - used):
        yield f"tools/state_writes.py: {relative} no longer writes {name}: drop its exemption"


if __name__ == "__main__":
    sys.exit("\n".join(complaints(Path(sys.argv[1] if len(sys.argv) > 1 else "src"))) or 0)
