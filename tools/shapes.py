"""Fails on each retired shape of docs/screens.md, by file and line.

Each rule reads the sources of src/ without their comments, by their structure: the calls and their arguments, the
names bound to a value and where they go, the statements of a function. A place that keeps an old shape for a reason is
an exemption of its rule, which names its file and a piece of its line, with the reason; an exemption that no longer
meets its line fails too.
"""

import re
import sys
from pathlib import Path

SCREENS = ("screens", "battle", "startup", "widgets")


class Exemptions:
    """A rule's places that keep an old shape: (file, a piece of the line's code, why)."""

    def __init__(self, rule, *places):
        self.rule = rule
        self.places = places
        self.met = set()

    def covers(self, name, line):
        found = {index for index, (file, piece, _) in enumerate(self.places) if file == name and piece in line}
        self.met |= found
        return bool(found)

    def unmet(self):
        for index, (file, piece, _) in enumerate(self.places):
            if index not in self.met:
                yield f"tools/shapes.py: {file} has no line with {piece!r} for {self.rule}: drop its exemption"


# A question of a price goes through `Utility::confirmPrice`, whatever word file its text comes from: a word of
# "confirmWord.plist", or a confirmation whose text is a word filled with values.
CONFIRM_HELPER = {"src/ui/prompt/prompts.h", "src/client/player/offers.h"}
FILLED_WORD = re.compile(r"\b(?:word|getWordWithFile|(\w+Word))\(|\bfillMarks\(|\bfmt::format\(")
CONFIRM_EXEMPT = Exemptions(
    "confirm_outside_helper",
    ("src/client/player/costs.cpp", '"buy_energy"', "the shortage of energy shows the offer to buy it under the "
     "warning, in one box that the shortage helper opens"),
    ("src/client/player/costs.cpp", "fillMarks(text", "the same box, whose marks are the energy's price and amount"),
    ("src/screens/growth/coat/coat_evo_attr_layer.cpp", '"and"', 'the word "and" joins the costs that fill the '
     "question's \"@\""),
    ("src/screens/home/hub/home_layer.cpp", '"skip_teach"', "the question whether to skip the tutorial has a close "
     "button of its own, which skips it: no price, and more than a yes"),
    ("src/screens/adventure/chaltour/chaltour_layer.cpp", '"chaltour_fight"', "the notice before a fight offers the "
     "buff shop on its button and fights on closing: no price, and two roads"),
    ("src/screens/competition/tour/tour_enter_layer.cpp", '"tour_0"', "the sign-up's answer is told in that word as "
     "a warning; nothing is asked"),
    ("src/startup/account/account_forms.cpp", '"mail_confirm"', "asks whether the address typed is the right one: "
     "its value is the address, not a price"),
    ("src/screens/adventure/door/door_gate_layer.cpp", '"skip_confirm"', "the skip's price is asked in a word of the "
     "door's own file, which the door's pack holds"),
)

# A label that counts down is `ticking::countdown` (widgets/ticking_labels.h), whose time lives in a `Countdown`: no
# time left is formatted, stepped down or subtracted by hand.
COUNTDOWN_HELPERS = {"src/widgets/ticking_labels.cpp", "src/widgets/number_texts.h", "src/widgets/number_texts.cpp"}
TIME_NAME = r"\w*(?:seconds|Seconds|time|Time|remain|Remain|countdown|Countdown)\w*"
COUNTDOWN_BY_HAND = re.compile(
    r"\b(getLeftTimeString|getLeftTime|createActivityTime|createMonthCardTime|writeActivityTime)\(|"
    r'"\{:02d?\}:\{:02d?\}|'
    r"(?<=[\w)\]])\.seconds\s*=(?!=)|"
    rf"--\s*(?:this->)?{TIME_NAME}|\b{TIME_NAME}\s*--|"
    rf"\b({TIME_NAME})\s*-=|\b({TIME_NAME})\s*=\s*(?:this->)?(\w+)\s*-(?!>)"
)
COUNTDOWN_EXEMPT = Exemptions(
    "countdown_by_hand",
    ("src/screens/growth/henshin/henshin_bubble_layer.cpp", "--secondsLeft_", "the costume's time counts the "
     "screen's own seconds, and waits while the game is away"),
    ("src/screens/growth/henshin/henshin_bubble_layer.cpp", '"{:02}:{:02}:{:02}"', "the same seconds, written"),
)

# A routed screen reads its layout from its route; a panel or row that another screen builds, from its `LayoutId`:
# no layout is named by a literal outside the routes, in any function.
LITERAL_LAYOUT = re.compile(r'"[^"\n]*\.map"')
LITERAL_LAYOUT_EXEMPT = Exemptions(
    "literal_layouts",
    ("src/screens/adventure/atlas/atlas_level.cpp", '"atlas-{:02}.map"', "a chapter's stage map has a layout of its "
     "own, which the chapter that it opens on chooses"),
)

# The last thing that a routed screen's `init` does, before it answers true, is to let the tutorial find it built.
TUTORIAL_HOOK = re.compile(r"\bcheckTeach\w*\(\*this\b|\bcheckTutorial\(\)")
HOOK_CALL = r"(?:\bcheckTeach\w*\(\*this\b[^;]*|\bcheckTutorial\(\));"
# Last in `init`, or last in the last step that `init` hands to the frames after the building.
TUTORIAL_HOOK_LAST = re.compile(rf"{HOOK_CALL}\s*(?:\}}\);\s*)?return true;\s*\}}$")
STAGED_STEP = re.compile(r"\bstaged::buildLater\(")
TUTORIAL_HOOK_EXEMPT = Exemptions(
    "init_shapes",
    ("src/screens/home/hub/home_layer.cpp", "HomeLayer::init", "the home screen starts the tutorial itself, after "
     "asking whether to skip it"),
    ("src/screens/home/tutorial/teach_layer.cpp", "TeachLayer::init", "the tutorial's own overlay"),
    ("src/screens/home/tutorial/task_guide_layer.cpp", "TaskGuideLayer::init", "the main task's guide, which the "
     "tutorial's steps open"),
    ("src/screens/home/bag/bag_layer.cpp", "BagLayer::init", "the bag lets the tutorial in each time that it draws "
     "its grid from the server's answer"),
    ("src/screens/home/hub/level_up_layer.cpp", "LevelUpLayer::init", "a notice that goes as soon as it is read: its "
     "confirm button hands the tutorial on to the screen below"),
    ("src/screens/home/hub/unlock_info_layer.cpp", "UnLockInfoLayer::init", "a notice of the home screen's queue of "
     "unlocked features, which goes as soon as it is read"),
    ("src/screens/adventure/atlas/atlas_layer.cpp", "AtlasLayer::init", "the world map lets the tutorial in when its "
     "guides have run, which its last staged step starts"),
    ("src/screens/home/tutorial/main_task_layer.cpp", "MainTaskLayer::init", "the task's page lets the tutorial in "
     "once the server has told it the task"),
)

# The rule page is opened by `openRules` (ui/screen/help_button.h), as a child of the screen that it explains.
RULE_PAGE = re.compile(r"\bLayerId::Rule\b")
RULE_PAGE_OWNERS = {"src/ui/screen/help_button.cpp", "src/widgets/dialogs/rule_layer.cpp",
                    "src/widgets/dialogs/dialog_routes.cpp"}

# A screen with a route is opened by its id, never made by its class.
BY_CLASS = re.compile(r"\b(?:make|createScreen|make_unique|make_shared|makeOwned)<(\w+)>\(|\b(\w+)::create\(|"
                      r"\bnew\s+(\w+)\b")
BY_CLASS_EXEMPT = Exemptions("built_by_class")

# A screen talks to its father through the father's own feature only, however the father is held on the way.
FATHER = r"(?:\w+(?:\.|->))?(?:this->)?father\(\)"
FATHER_BOUND = re.compile(rf"\b(\w+)\s*(?:=|\{{)\s*[*&]?\s*{FATHER}")
FATHER_CAST_EXEMPT = Exemptions("father_downcasts")

# A fight is handed to the battle by `askForFight` (ui/router/fight_handoff.h): the battle's scene id is only compared
# with, outside the hand-over and the battle's own route.
BATTLE_SCENE = re.compile(r"(==|!=)?\s*\bSceneId::Battle\b")
BATTLE_ROAD_OWNERS = {"src/ui/router/fight_handoff.cpp", "src/battle/battle_layer.cpp", "src/battle/battle_routes.cpp"}
BATTLE_ROAD_EXEMPT = Exemptions("battle_side_roads")

STRING_OR_COMMENT = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|//[^\n]*|/\*.*?\*/', re.S)


def without_comments(text):
    """The text with its comments blanked, lines kept; strings stay."""
    return STRING_OR_COMMENT.sub(
        lambda found: found[0] if found[0][0] in "\"'" else re.sub(r"[^\n]", " ", found[0]), text)


def block_at(text, start):
    """The braced block that opens at `start`."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if depth == 0:
                return text[start:index + 1]
    return text[start:]


def line_of(text, offset):
    return text.count("\n", 0, offset) + 1


class Sources:
    def __init__(self, root):
        self.root = root
        self.files = {}
        for path in sorted(root.rglob("*")):
            if path.suffix in (".cpp", ".h"):
                self.files[path.relative_to(root.parent).as_posix()] = without_comments(path.read_text())

    def under(self, *folders):
        for name, text in self.files.items():
            if name.split("/")[1] in folders:
                yield name, text

    def lines(self, *folders):
        for name, text in self.under(*folders):
            for number, line in enumerate(text.splitlines(), 1):
                yield name, number, line

    def routed(self):
        """The classes that a route builds."""
        found = set()
        for _, text in self.files.items():
            if "RouteTable& routes" not in text:
                continue
            found |= set(re.findall(r"\badd<(\w+)>\((?:LayerId|SceneId)::\w+\)", text))
            found |= set(re.findall(r"\b(?:build|createScreen|make|tombScene)<(\w+)>", text))
            found |= set(re.findall(r"\b([A-Z]\w+)::scene\w*\(", text))
        return found

    def inits(self):
        """Each class's `init`, as (class, file, line, body)."""
        for name, text in self.files.items():
            for found in re.finditer(r"\bbool (\w+)::init\(\)[^{;]*\{", text):
                yield found[1], name, line_of(text, found.start()), block_at(text, found.end() - 1)
            for found in re.finditer(r"\b(?:class|struct) (\w+)\s*(?:final\s*)?:[^;{]*\{", text):
                body = block_at(text, found.end() - 1)
                for inline in re.finditer(r"\bbool init\(\) override\s*\{", body):
                    at = found.end() - 1 + inline.end() - 1
                    yield found[1], name, line_of(text, at), block_at(text, at)

    def feature_of_class(self, cls):
        """The folder of the header that declares it."""
        for name, text in self.files.items():
            if name.endswith(".h") and re.search(rf"\b(?:class|struct) {cls}\b[^;]*\{{", text):
                return name.rsplit("/", 1)[0]
        return None


def call_arguments(text, opening):
    """The spans of the arguments of the call whose "(" is at `opening`, in a text without strings."""
    depth, spans, begun = 0, [], opening + 1
    for index in range(opening, len(text)):
        if text[index] in "([{":
            depth += 1
        elif text[index] in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((begun, index))
                return [(start, end) for start, end in spans if text[start:end].strip()]
        elif text[index] == "," and depth == 1:
            spans.append((begun, index))
            begun = index + 1
    return spans


def without_strings(text):
    """The text with the insides of its strings blanked, offsets kept."""
    return re.sub(r'"(?:\\.|[^"\\])*"', lambda found: '"' + " " * (len(found[0]) - 2) + '"', text)


def filled(expression, text):
    """Whether a text is a word filled with values, directly or through the local that holds it."""
    plain = without_strings(expression)
    for found in FILLED_WORD.finditer(plain):
        if found[0].startswith(("fillMarks", "fmt::format")):
            return True
        # A word of a file names the file and the key; a feature's own word, the key alone.
        if len(call_arguments(plain, found.end() - 1)) >= (2 if found[1] else 3):
            return True
    if re.fullmatch(r"\w+", expression):
        bound = re.search(rf"\b{expression}\s*(?:=|\{{)\s*([^;]*);", text)
        return bool(bound) and filled(bound[1], "")
    return False


def confirm_outside_helper(sources):
    for name, text in sources.under(*SCREENS, "client", "handlers", "ui"):
        if name in CONFIRM_HELPER:
            continue
        places = [match.start() for match in re.finditer(r'"confirmWord\.plist"|\bshowConfirmCallFunWithKey\(', text)]
        plain = without_strings(text)
        for found in re.finditer(r"\bshowConfirmCallFun\(", plain):
            arguments = call_arguments(plain, found.end() - 1)
            if arguments and filled(text[slice(*arguments[0])].strip(), text):
                places.append(found.start())
        lines = text.splitlines()
        for number in sorted({line_of(text, place) for place in places}):
            if not CONFIRM_EXEMPT.covers(name, lines[number - 1]):
                yield f"{name}:{number}: a price is asked outside Utility::confirmPrice"


def without_ticking(text):
    """The text with the arguments of each `ticking::` call blanked: what they write is the shape's own."""
    for found in reversed(list(re.finditer(r"\bticking::\w+\(", text))):
        depth, end = 0, found.end() - 1
        for end in range(found.end() - 1, len(text)):
            depth += {"(": 1, ")": -1}.get(text[end], 0)
            if depth == 0:
                break
        text = text[:found.end()] + re.sub(r"[^\n]", " ", text[found.end():end]) + text[end:]
    return text


def countdown_by_hand(sources):
    for name, text in sources.under(*SCREENS):
        if name in COUNTDOWN_HELPERS:
            continue
        for number, line in enumerate(without_ticking(text).splitlines(), 1):
            # A subtraction counts down when a time is written from itself: `left = left - 1`.
            found = any(not found[3] or found[3] == found[4] for found in COUNTDOWN_BY_HAND.finditer(line))
            if found and not COUNTDOWN_EXEMPT.covers(name, line):
                yield f"{name}:{number}: a countdown by hand, where ticking::countdown reads a Countdown"


def loaded_literally(text, offset):
    """Whether the layout literal at `offset` is handed to a call, rather than listed or compared with."""
    if re.search(r"[=!]=\s*$", text[:offset]):
        return False
    depth = 0
    for index in range(offset - 1, -1, -1):
        if text[index] in ")]}":
            depth += 1
        elif text[index] in "([{":
            if depth == 0:
                return text[index] == "(" and bool(re.search(r"\w\s*$", text[:index]))
            depth -= 1
        elif text[index] == ";" and depth == 0:
            return False
    return False


def literal_layouts(sources):
    for name, text in sources.under(*SCREENS):
        if name.endswith("_routes.cpp"):
            continue
        plain = without_strings(text)
        lines = text.splitlines()
        for found in LITERAL_LAYOUT.finditer(text):
            if not loaded_literally(plain, found.start()):
                continue
            number = line_of(text, found.start())
            line = lines[number - 1]
            if not LITERAL_LAYOUT_EXEMPT.covers(name, line):
                yield f"{name}:{number}: a layout named by a literal, where its route or LayoutId should name it"


def hook_is_last(body):
    """Whether `init` ends by letting the tutorial in, itself or in the last step that it stages."""
    found = TUTORIAL_HOOK_LAST.search(body)
    if not found or "});" not in found[0]:
        return bool(found)
    # The hook closes a callable that ends init: it must be the last staged step's.
    plain = without_strings(body)
    steps = list(STAGED_STEP.finditer(plain))
    spans = call_arguments(plain, steps[-1].end() - 1) if steps else []
    return bool(spans) and re.match(r"\s*\);\s*return true;\s*\}$", body[spans[-1][1]:]) is not None


def init_shapes(sources):
    routed = sources.routed()
    for cls, name, number, body in sources.inits():
        if name.split("/")[1] != "screens" or cls not in routed:
            continue
        # Its exemption names it as `Class::init`, which an init written inside its class does not spell.
        if TUTORIAL_HOOK_EXEMPT.covers(name, f"{cls}::init"):
            continue
        if not TUTORIAL_HOOK.search(body):
            yield f"{name}:{number}: {cls}::init, of a routed screen, ends without Utility::checkTeach(*this)"
        elif not hook_is_last(body):
            yield f"{name}:{number}: {cls}::init lets the tutorial in before its last line"


def rule_page_other_ways(sources):
    for name, number, line in sources.lines(*SCREENS, "ui", "client"):
        if name not in RULE_PAGE_OWNERS and RULE_PAGE.search(line):
            yield f"{name}:{number}: the rule page is opened other than by openRules"


def built_by_class(sources):
    routed = sources.routed()
    # The factory that a route calls lives beside the class's `init`.
    own = {(cls, name) for cls, name, _, _ in sources.inits()}
    for name, number, line in sources.lines(*SCREENS):
        if name.endswith("_routes.cpp"):
            continue
        for found in BY_CLASS.finditer(line):
            cls = found[1] or found[2] or found[3]
            if cls in routed and (cls, name) not in own and not BY_CLASS_EXEMPT.covers(name, line):
                yield f"{name}:{number}: {cls} has a route, and is built by class"


def father_downcasts(sources):
    for name, text in sources.under(*SCREENS):
        held = "|".join([FATHER, *(rf"\b{bound}\b" for bound in set(FATHER_BOUND.findall(text)))])
        cast = re.compile(rf"\b(?:dynamic|static|reinterpret)_cast<\s*(?:const\s+)?(\w+)\s*[*&]\s*>\(\s*[*&]?\s*"
                          rf"(?:{held})")
        for number, line in enumerate(text.splitlines(), 1):
            for found in cast.finditer(line):
                cls = found[1]
                if cls in ("UILayer", "Node") or FATHER_CAST_EXEMPT.covers(name, line):
                    continue
                if sources.feature_of_class(cls) != name.rsplit("/", 1)[0]:
                    yield f"{name}:{number}: father() is cast to {cls}, of another feature"


def battle_side_roads(sources):
    for name, number, line in sources.lines(*SCREENS, "ui", "client", "handlers"):
        if name in BATTLE_ROAD_OWNERS:
            continue
        if any(not found[1] for found in BATTLE_SCENE.finditer(line)) and not BATTLE_ROAD_EXEMPT.covers(name, line):
            yield f"{name}:{number}: a road to the battle beside askForFight"


RULES = (confirm_outside_helper, countdown_by_hand, literal_layouts, init_shapes, rule_page_other_ways,
         built_by_class, father_downcasts, battle_side_roads)


def exemption_tables():
    return (CONFIRM_EXEMPT, COUNTDOWN_EXEMPT, LITERAL_LAYOUT_EXEMPT, TUTORIAL_HOOK_EXEMPT,
            BY_CLASS_EXEMPT, FATHER_CAST_EXEMPT, BATTLE_ROAD_EXEMPT)


def complaints(root, exemptions=True):
    """Every place that keeps a retired shape; with `exemptions`, also every exemption that meets no line."""
    for table in exemption_tables():
        table.met.clear()
    sources = Sources(root)
    for rule in RULES:
        yield from rule(sources)
    if exemptions:
        for table in exemption_tables():
            yield from table.unmet()


if __name__ == "__main__":
    sys.exit("\n".join(complaints(Path("src"))) or 0)
