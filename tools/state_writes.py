"""Fails a write to a state global from a screen, the battle, the start-up or a widget.

A state global is an `inline` variable of a header, of any name, that is neither `constexpr` nor `const`. Those of
src/core/config, the configuration that the server sends, are state too: their replies and the launch set them. What a
screen changes
belongs to the model (written by a handler, or by a named function of its feature), to the next screen's argument, or
to the one owner that needs it. A write is an assignment, `++` or `--`, `std::exchange`, a call that changes a
container, or a pointer or a non-const reference taken. A global of a namespace is known by its qualified name, and by
its own name alone in a file that uses that namespace or that name.
"""

import re
import sys
from pathlib import Path

CHECKED = ("screens", "battle", "startup", "widgets")
DEFINITION = re.compile(r"^\s*inline\s+(?!constexpr\b)(?!const\b)(?!namespace\b)[^=;(]*?\b([A-Za-z_]\w*)\s*(?:=|;|\{)")
OPENS = re.compile(r"^\s*namespace\s+([\w:]+)\s*\{")
CHANGES = r"(?:push_back|emplace_back|emplace|insert|erase|clear|assign|resize|pop_back|swap)"
WRITES = [
    r"\b{name}\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)",
    r"\b{name}\s*(?:\+\+|--)",
    r"(?:\+\+|--)\s*{name}\b",
    r"\bstd::(?:exchange|swap)\(\s*{name}\b",
    r"\b{name}\s*\.\s*" + CHANGES + r"\s*\(",
    r"(?<![&\w)\]])&\s*{name}\b",
    r"^(?!\s*(?:static\s+)?const\b)\s*[A-Za-z_][\w:<>, ]*?&\s*\w+\s*(?:=|\{{)\s*{name}\b",
]

# What may still write from there: each global with why, and the files that write it. None is left.
LEFT = {
}
EXEMPT = {(file, name): reason for name, (reason, files) in LEFT.items() for file in files}


def state_globals(source_root):
    """Each state global's qualified name, with where it is defined."""
    found = {}
    for path in sorted(source_root.rglob("*.h")):
        namespaces = []  # each open one's name, with the depth of braces outside it
        depth = 0
        for number, line in enumerate(path.read_text().splitlines(), 1):
            code = code_of(line)
            if opened := OPENS.match(code):
                namespaces.append((opened[1], depth))
            elif definition := DEFINITION.match(code):
                found["::".join([*(name for name, _ in namespaces), definition[1]])] = f"{path}:{number}"
            depth += code.count("{") - code.count("}")
            while namespaces and depth <= namespaces[-1][1]:
                namespaces.pop()
    return found


def spellings(name, text):
    """How a file may name the global: qualified, and alone where it uses its namespace or the name."""
    namespace, _, own = name.rpartition("::")
    if not namespace:
        return rf"\b{own}"
    qualified = rf"\b{re.escape(name)}"
    uses = re.search(rf"\busing\s+(?:namespace\s+{re.escape(namespace)}\s*;|{re.escape(name)}\s*;)", text)
    return rf"(?:{qualified}|(?<![\w:.>]){own})" if uses else qualified


def code_of(line):
    """The line without its comment and the insides of its texts."""
    line = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)
    return line.split("//", 1)[0]


def complaints(source_root, exempt=None):
    exempt = EXEMPT if exempt is None else exempt
    names = state_globals(source_root)
    if not names:
        return
    own = {name: name.rpartition("::")[2] for name in names}
    mention = re.compile(r"\b(" + "|".join(sorted(set(own.values()))) + r")\b")
    used = set()
    for folder in CHECKED:
        for path in sorted((source_root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = str(path.relative_to(source_root))
            text = path.read_text()
            if not mention.search(text):
                continue
            writes = {name: re.compile("|".join(form.format(name=spellings(name, text)) for form in WRITES))
                      for name in names}
            for number, line in enumerate(text.splitlines(), 1):
                code = code_of(line)
                if DEFINITION.match(code):
                    continue
                mentioned = set(mention.findall(code))
                for name in names:
                    if own[name] not in mentioned or not writes[name].search(code):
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
