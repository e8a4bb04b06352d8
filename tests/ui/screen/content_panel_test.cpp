/*
 * Opens a small panel over a screen or a father node and checks which of them a touch reaches and
 * when the father is hidden. PanelLook carries the layout file and the choice of covering, init()
 * hands both to initPanel, and openOver builds the panel through RouteTable and leaves it in the
 * scene.
 */
#include "ui/screen/content_panel.h"

#include "tests/ui/hand_made_layouts.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;

struct PanelLook {
  std::string layout;
  bool coversFather = false;
};

class Panel : public ContentPanel {
 public:
  using Argument = PanelLook;

  explicit Panel(PanelLook look) : look_(std::move(look)) {}

  bool init() override { return initPanel(look_.layout, look_.coversFather ? Father::Covered : Father::Left); }

 private:
  PanelLook look_;
};

class Panels : public HandMadeLayouts {
 protected:
  Panel& openOver(Node* father, bool coversFather) {
    PanelLook look{writeLayout(button("btn_own", 300, 100)), coversFather};
    // As the router builds it, knowing its father, if any, from the start.
    return *static_cast<Panel*>(scene().addChild(RouteTable::build<Panel>(std::move(look), father)));
  }
};

// btn_own and btn_hidden lie at the same spot, so a panel that let its own touch through would log
// "hidden". btn_below lies clear of the panel's one area.
TEST_F(Panels, ATouchOnNoneOfItsAreasGoesOnToTheScreenBelow) {
  UILayer& below = open(button("btn_below", 100, 100) + button("btn_hidden", 300, 100));
  below.onTap("btn_below", note("below"));
  below.onTap("btn_hidden", note("hidden"));
  Panel& panel = openOver(nullptr, false);
  panel.onTap("btn_own", note("own"));

  tap(below.node("btn_below"));
  tap(panel.node("btn_own"));
  EXPECT_THAT(calls, ElementsAre("below", "own")) << "the panel's own area keeps its touch";
}

TEST_F(Panels, OnlyAPanelThatCoversItsFatherHidesItAndOnlyWhileItShows) {
  Node& father = add();
  Panel& left = openOver(&father, false);
  EXPECT_TRUE(father.visible());
  left.handleClose();

  Panel& covering = openOver(&father, true);
  EXPECT_FALSE(father.visible());
  covering.handleClose();
  EXPECT_TRUE(father.visible());

  // Inside another screen's content area it has no father, and hides nothing.
  Panel& embedded = openOver(nullptr, true);
  EXPECT_EQ(embedded.father(), nullptr);
  EXPECT_TRUE(father.visible());
}

}  // namespace
