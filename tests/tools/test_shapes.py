"""Runs the shapes step on a small tree that keeps one retired shape of each kind, and on the same tree mended."""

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

RETIRED = """
bool WellLayer::init() {
  if (!initLayerWithMapFile("well.map")) return false;
  return true;
}

void WellLayer::draw() {
  Utility::showConfirmCallFunWithKey("well_draw", {*this, &WellLayer::send});
  setText("lab_cd", Utility::getLeftTimeString(left));
  openPopupOver(*this, LayerId::Rule, PopupOpenStyle::Pop, word("well.plist", "rules"));
  addChild(createScreen<PondLayer>());
  bucket_ = dynamic_cast<BucketLayer*>(father());
  openScene(SceneId::Battle, SceneId::Well);
}
"""

MENDED = """
bool WellLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Well))) return false;
  // "confirmWord.plist" is read by the helper; openScene(SceneId::Battle) is for the handoff.
  Utility::checkTeach(*this);
  return true;
}

void WellLayer::draw() {
  Utility::confirmPrice("well_draw", {*this, &WellLayer::send});
  ticking::countdownWritten(*node<Label>("lab_cd"), source, [](Label& shown, int left) {
    shown.setText(Utility::getLeftTimeString(left));
  });
  openRules(*this, word("well.plist", "rules"));
  openPopupOn(*this, LayerId::Pond);
  askForFight(*this, SceneId::Well);
}
"""

BUCKET = "class BucketLayer : public UILayer {\n public:\n  bool init() override;\n};\n"


class ShapesTest(unittest.TestCase):
    def complaints(self, well):
        with tempfile.TemporaryDirectory() as root:
            source = Path(root) / "src"
            files = {"screens/well/well_routes.cpp": ROUTES, "screens/well/well_layer.cpp": well,
                     "screens/bucket/bucket_layer.h": BUCKET}
            for name, text in files.items():
                (source / name).parent.mkdir(parents=True, exist_ok=True)
                (source / name).write_text(text)
            return list(shapes.complaints(source))

    def test_each_retired_shape_is_named_once_by_file_and_line(self):
        found = self.complaints(RETIRED)
        self.assertEqual(len(found), 8, "\n".join(found))
        self.assertIn("src/screens/well/well_layer.cpp:13: a road to the battle beside askForFight", found)
        for words in ("confirmWord key", "countdown by hand", "WellLayer::init names its layout",
                      "WellLayer::init, of a routed screen", "rule page", "PondLayer has a route",
                      "cast to BucketLayer", "road to the battle"):
            self.assertEqual(sum(words in line for line in found), 1, words)

    def test_the_shapes_of_the_page_pass(self):
        self.assertEqual(self.complaints(MENDED), [])


if __name__ == "__main__":
    unittest.main()
