"""Fails on each retired shape of docs/screens.md, by file and line.

Each rule reads the sources of src/ as text, without their comments. A place that keeps an old shape for a reason is
listed in the rule's exemptions, by file and, where the file holds more than one, by class, with the reason.
"""

import re
import sys
from pathlib import Path

SCREENS = ("screens", "battle", "startup", "widgets")

# A confirmation of a word of "confirmWord.plist" goes through `Utility::confirmPrice`.
CONFIRM_HELPER = {"src/ui/prompt/prompts.h", "src/client/player/offers.h"}
CONFIRM_EXEMPT = {
    "src/client/player/costs.cpp": "the shortage of energy shows the offer to buy it under the warning, in one box "
    "that the shortage helper opens",
    "src/screens/growth/coat/coat_evo_attr_layer.cpp": 'the word "and" joins the costs that fill the question\'s "@"',
    "src/screens/home/hub/home_layer.cpp": "the question whether to skip the tutorial has a close button of its own, "
    "which skips it: no price, and more than a yes",
    "src/screens/adventure/chaltour/chaltour_layer.cpp": "the notice before a fight offers the buff shop on its "
    "button and fights on closing: no price, and two roads",
    "src/screens/competition/tour/tour_enter_layer.cpp": "the sign-up's answer is told in that word as a warning; "
    "nothing is asked",
}

# A label that counts down is `ticking::countdown` (widgets/ticking_labels.h), whose time lives in a `Countdown`.
COUNTDOWN_HELPERS = {"src/widgets/ticking_labels.cpp", "src/widgets/number_texts.h", "src/widgets/number_texts.cpp"}
COUNTDOWN_BY_HAND = re.compile(
    r"\b(getLeftTimeString|getLeftTime|createActivityTime|createMonthCardTime|writeActivityTime)\(|"
    r'"\{:02d?\}:\{:02d?\}|'
    r"(?<=[\w)\]])\.seconds\s*=(?!=)|\-\-\w*(seconds|Seconds|time|Time)\w*|\w*(seconds|Seconds|time|Time)\w*\-\-"
)
COUNTDOWN_EXEMPT = {
    "src/screens/growth/henshin/henshin_bubble_layer.cpp": "the costume's time counts the screen's own seconds, and "
    "waits while the game is away",
}

# A routed screen reads its layout from its route; a panel or row that another screen builds, from its `LayoutId`.
LITERAL_LAYOUT = re.compile(r'\b(initLayerWithMapFile|initPanel|panelWithMapFile)\([^;]*"')
LITERAL_LAYOUT_EXEMPT = {
    "src/screens/adventure/atlas/atlas_level.cpp: AtlasLevel": "a chapter's stage map has a layout of its own, which "
    "the chapter that it opens on chooses",
}

# The last thing that a routed screen's `init` does is to let the tutorial find it built.
TUTORIAL_HOOK = re.compile(r"\bcheckTeach\w*\(\*this\b|\bcheckTutorial\(\)")
TUTORIAL_HOOK_EXEMPT = {
    "src/screens/home/hub/home_layer.cpp: HomeLayer": "the home screen starts the tutorial itself, after asking "
    "whether to skip it",
    "src/screens/home/tutorial/teach_layer.cpp: TeachLayer": "the tutorial's own overlay",
    "src/screens/home/tutorial/task_guide_layer.cpp: TaskGuideLayer": "the main task's guide, which the tutorial's "
    "steps open",
    "src/screens/home/bag/bag_layer.cpp: BagLayer": "the bag lets the tutorial in each time that it draws its grid "
    "from the server's answer",
    "src/screens/home/hub/level_up_layer.cpp: LevelUpLayer": "a notice that goes as soon as it is read: its confirm "
    "button hands the tutorial on to the screen below",
    "src/screens/home/hub/unlock_info_layer.cpp: UnLockInfoLayer": "a notice of the home screen's queue of unlocked "
    "features, which goes as soon as it is read",
}

# The rule page is opened by `openRules` (ui/screen/help_button.h), as a child of the screen that it explains.
RULE_PAGE = re.compile(r"\bLayerId::Rule\b")
RULE_PAGE_OWNERS = {"src/ui/screen/help_button.cpp", "src/widgets/dialogs/rule_layer.cpp",
                    "src/widgets/dialogs/dialog_routes.cpp"}

# A screen with a route is opened by its id.
BY_CLASS = re.compile(r"\b(?:make|createScreen)<(\w+)>\(|\b(\w+)::create\(")
BY_CLASS_EXEMPT = {}

# A screen talks to its father through the father's own feature only.
FATHER_CAST = re.compile(r"\b(?:dynamic|static|reinterpret)_cast<\s*(?:const\s+)?(\w+)\s*\*\s*>\(\s*(?:\w+(?:\.|->))?"
                         r"(?:this->)?father\(\)")
FATHER_CAST_EXEMPT = {}

# A fight is handed to the battle by `askForFight` (ui/router/fight_handoff.h).
BATTLE_ROAD = re.compile(r"\bopenScene\(\s*SceneId::Battle\b")
BATTLE_ROAD_OWNERS = {"src/ui/router/fight_handoff.cpp", "src/battle/battle_layer.cpp"}
BATTLE_ROAD_EXEMPT = {}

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


def exempt(table, name, cls=None):
    return name in table or (cls is not None and f"{name}: {cls}" in table)


def confirm_outside_helper(sources):
    for name, number, line in sources.lines(*SCREENS, "client", "handlers", "ui"):
        if name in CONFIRM_HELPER or exempt(CONFIRM_EXEMPT, name):
            continue
        if '"confirmWord.plist"' in line or "showConfirmCallFunWithKey(" in line:
            yield f"{name}:{number}: a confirmWord key is asked outside Utility::confirmPrice"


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
        if name in COUNTDOWN_HELPERS or exempt(COUNTDOWN_EXEMPT, name):
            continue
        for number, line in enumerate(without_ticking(text).splitlines(), 1):
            if COUNTDOWN_BY_HAND.search(line):
                yield f"{name}:{number}: a countdown by hand, where ticking::countdown reads a Countdown"


def init_shapes(sources):
    routed = sources.routed()
    for cls, name, number, body in sources.inits():
        if name.split("/")[1] not in SCREENS:
            continue
        if LITERAL_LAYOUT.search(body) and not exempt(LITERAL_LAYOUT_EXEMPT, name, cls):
            yield f"{name}:{number}: {cls}::init names its layout, where its route or LayoutId should"
        if cls in routed and name.split("/")[1] == "screens" and not TUTORIAL_HOOK.search(body) and not exempt(
                TUTORIAL_HOOK_EXEMPT, name, cls):
            yield f"{name}:{number}: {cls}::init, of a routed screen, ends without Utility::checkTeach(*this)"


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
            cls = found[1] or found[2]
            if cls in routed and (cls, name) not in own and not exempt(BY_CLASS_EXEMPT, name, cls):
                yield f"{name}:{number}: {cls} has a route, and is built by class"


def father_downcasts(sources):
    for name, number, line in sources.lines(*SCREENS):
        for found in FATHER_CAST.finditer(line):
            cls = found[1]
            if cls == "UILayer" or exempt(FATHER_CAST_EXEMPT, name, cls):
                continue
            if sources.feature_of_class(cls) != name.rsplit("/", 1)[0]:
                yield f"{name}:{number}: father() is cast to {cls}, of another feature"


def battle_side_roads(sources):
    for name, number, line in sources.lines(*SCREENS, "ui", "client", "handlers"):
        if name in BATTLE_ROAD_OWNERS or exempt(BATTLE_ROAD_EXEMPT, name):
            continue
        if BATTLE_ROAD.search(line):
            yield f"{name}:{number}: a road to the battle beside askForFight"


RULES = (confirm_outside_helper, countdown_by_hand, init_shapes, rule_page_other_ways, built_by_class,
         father_downcasts, battle_side_roads)


def complaints(root):
    sources = Sources(root)
    for rule in RULES:
        yield from rule(sources)


if __name__ == "__main__":
    sys.exit("\n".join(complaints(Path("src"))) or 0)
