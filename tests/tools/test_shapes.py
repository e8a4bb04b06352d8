"""Runs the shapes step on a small tree: each retired shape, in each of the ways that it can be written, fails by file
and line; the shapes of the page pass; an exemption covers its own line only."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

import shapes

ROUTES = """
void addWellRoutes(RouteTable& routes) {
  routes.add<WellLayer>(LayerId::Well).layout("well.map");
  routes.add(SceneId::Pond, [](SceneId) { return PondLayer::scene(); });
}
"""

INIT = """
bool WellLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Well))) return false;
  onTap("btn_draw", &WellLayer::draw);
  Utility::checkTeach(*this);
  return true;
}
"""

MENDED = INIT + """
void WellLayer::draw() {
  // "confirmWord.plist" is read by the helper; openScene(SceneId::Battle) is for the handoff; "well_row.map".
  Utility::confirmPrice("well_draw", {*this, &WellLayer::send}, price);
  Utility::showConfirmCallFun(word("warningWord.plist", "well_leave"), {*this, &WellLayer::leave});
  ticking::countdownWritten(*node<Label>("lab_cd"), source, [](Label& shown, int left) {
    shown.setText(Utility::getLeftTimeString(left));
  });
  const int fightsLeft = fightsLeft_ - 1;
  --fightsLeft_;
  list_->addRow(routeTable().layoutOf(LayoutId::WellRow));
  if (stepFile_ == "teach_well.map") openRules(*this, word("well.plist", "rules"));
  openPopupOn(*this, LayerId::Pond);
  if (auto* bucket = dynamic_cast<WellPanel*>(father())) bucket->refresh();
  if (origin != SceneId::Battle) askForFight(*this, SceneId::Well);
}
"""

STAGED = """
bool WellLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Well))) return false;
  staged::buildLater(*this, [this] { addBuckets(); });
  staged::buildLater(*this, [this] {
    addChatStrip(*this, ChatHost::Well);
    Utility::checkTeach(*this);
  });
  return true;
}
"""

# Each way of writing a retired shape, as a statement of WellLayer::draw, with the words of its complaint.
VARIANTS = {
    "confirm word": ('Utility::showConfirmCallFun(word("confirmWord.plist", "well_draw", price), send);',
                     "a price is asked outside"),
    "confirm by key": ('Utility::showConfirmCallFunWithKey("well_draw", send, price);', "a price is asked outside"),
    "price in another word file": ('Utility::showConfirmCallFun(word("well.plist", "draw_price", price), send);',
                                   "a price is asked outside"),
    "price through a local": ('const std::string asked = wellWord("draw_price", price);\n'
                              '  Utility::showConfirmCallFun(asked, send);', "a price is asked outside"),
    "price by format": ('Utility::showConfirmCallFun(fmt::format("{} diamonds?", price), send);',
                        "a price is asked outside"),
    "time left formatted": ('setText("lab_cd", Utility::getLeftTimeString(left));', "a countdown by hand"),
    "time stepped down": ("--secondsLeft_;", "a countdown by hand"),
    "time stepped down after": ("remainTime_--;", "a countdown by hand"),
    "time subtracted in place": ("timeLeft_ -= 1;", "a countdown by hand"),
    "time subtracted from itself": ("drawTime = drawTime - elapsed;", "a countdown by hand"),
    "row layout": ('list_->addRow("well_row.map");', "a layout named by a literal"),
    "panel layout": ('addChild(UILayer::layerWithMapFile("well_panel.map"));', "a layout named by a literal"),
    "layout by format": ('addChild(ContentPanel::panelWithMapFile(fmt::format("well_{}.map", kind)));',
                         "a layout named by a literal"),
    "rule page": ("openPopupOver(*this, LayerId::Rule, PopupOpenStyle::Pop, rules);", "the rule page"),
    "built by a factory": ("addChild(createScreen<PondLayer>());", "PondLayer has a route, and is built by class"),
    "built by create": ("addChild(PondLayer::create());", "PondLayer has a route, and is built by class"),
    "built by new": ("Owned<PondLayer> pond(new PondLayer());", "PondLayer has a route, and is built by class"),
    "built by make_unique": ("auto pond = std::make_unique<PondLayer>();",
                             "PondLayer has a route, and is built by class"),
    "father cast": ("bucket_ = dynamic_cast<BucketLayer*>(father());", "cast to BucketLayer"),
    "father cast through a local": ("UILayer* above = father();\n  bucket_ = static_cast<BucketLayer*>(above);",
                                    "cast to BucketLayer"),
    "father cast through a reference": ("UILayer& above = *father();\n"
                                        "  dynamic_cast<BucketLayer&>(above).refresh();", "cast to BucketLayer"),
    "father cast of the node": ("dynamic_cast<BucketLayer&>(*father()).refresh();", "cast to BucketLayer"),
    "battle opened": ("openScene(SceneId::Battle, SceneId::Well);", "a road to the battle"),
    "battle through a variable": ("const SceneId next = SceneId::Battle;\n  openScene(next, SceneId::Well);",
                                  "a road to the battle"),
}

INITS = {
    "init names its layout": ('bool WellLayer::init() {\n  if (!initLayerWithMapFile("well.map")) return false;\n'
                              "  Utility::checkTeach(*this);\n  return true;\n}\n", "a layout named by a literal"),
    "no tutorial hook": ("bool WellLayer::init() {\n  onTap(\"btn_draw\", &WellLayer::draw);\n  return true;\n}\n",
                         "ends without Utility::checkTeach"),
    "tutorial hook not last": ("bool WellLayer::init() {\n  Utility::checkTeach(*this);\n"
                               '  onTap("btn_draw", &WellLayer::draw);\n  return true;\n}\n',
                               "lets the tutorial in before its last line"),
    "tutorial hook in an early step": (
        "bool WellLayer::init() {\n  staged::buildLater(*this, [this] { Utility::checkTeach(*this); });\n"
        "  staged::buildLater(*this, [this] { addBuckets(); });\n  return true;\n}\n",
        "lets the tutorial in before its last line"),
}

FILES = {
    "screens/bucket/bucket_layer.h": "class BucketLayer : public UILayer {\n public:\n  bool init() override;\n};\n",
    "screens/well/well_panel.h": "class WellPanel : public UILayer {\n public:\n  bool init() override;\n};\n",
    "screens/well/well_routes.cpp": ROUTES,
}


def complaints(well, exemptions=None):
    with tempfile.TemporaryDirectory() as root:
        source = Path(root) / "src"
        for name, text in {**FILES, "screens/well/well_layer.cpp": well}.items():
            (source / name).parent.mkdir(parents=True, exist_ok=True)
            (source / name).write_text(text)
        if exemptions is None:
            return list(shapes.complaints(source, exemptions=False))
        saved = shapes.CONFIRM_EXEMPT
        shapes.CONFIRM_EXEMPT = exemptions
        try:
            return [line.replace(str(source), "src") for line in shapes.complaints(source)
                    if "well" in line or exemptions.rule in line]
        finally:
            shapes.CONFIRM_EXEMPT = saved


def draw(*statements):
    return INIT + "\nvoid WellLayer::draw() {\n" + "".join(f"  {statement}\n" for statement in statements) + "}\n"


class ShapesTest(unittest.TestCase):
    def test_each_way_of_writing_a_retired_shape_fails_at_its_line(self):
        for variant, (statement, words) in VARIANTS.items():
            with self.subTest(variant):
                found = complaints(draw("setText(\"lab_left\", \"\");", statement))
                self.assertEqual(len(found), 1, "\n".join(found))
                self.assertIn(words, found[0])
                first = INIT.count("\n") + 4  # after the blank line, the function's head and its first statement
                lines = [f"src/screens/well/well_layer.cpp:{first + index}:" for index in range(statement.count("\n") + 1)]
                self.assertTrue(any(found[0].startswith(line) for line in lines), found[0])

    def test_each_retired_shape_of_init_fails(self):
        for variant, (init, words) in INITS.items():
            with self.subTest(variant):
                found = complaints(init)
                self.assertEqual(len(found), 1, "\n".join(found))
                line = 2 if "literal" in words else 1  # the layout's line, or the head of init
                self.assertIn(f"src/screens/well/well_layer.cpp:{line}: ", found[0])
                self.assertIn(words, found[0])

    def test_the_shapes_of_the_page_pass(self):
        self.assertEqual(complaints(MENDED), [])
        self.assertEqual(complaints(STAGED), [])

    def test_an_exemption_covers_its_own_line_and_fails_once_it_meets_none(self):
        asked = 'Utility::showConfirmCallFun(word("well.plist", "{}", price), send);'
        table = shapes.Exemptions("confirm_outside_helper",
                                  ("src/screens/well/well_layer.cpp", '"fill_price"', "the well's own question"),
                                  ("src/screens/well/well_layer.cpp", '"empty_price"', "no longer asked"))
        found = complaints(draw(asked.format("fill_price"), asked.format("draw_price")), table)
        self.assertEqual(len(found), 2, "\n".join(found))
        self.assertIn("well_layer.cpp:11: a price is asked outside", found[0])
        self.assertIn("no line with '\"empty_price\"' for confirm_outside_helper: drop its exemption", found[1])


if __name__ == "__main__":
    unittest.main()
