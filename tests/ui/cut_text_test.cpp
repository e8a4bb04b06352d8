#include "tests/support/ui/cut_text.h"

#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/clip_node.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/list/paged_scroll_layer.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class CutTextCheck : public HandMadeLayouts {
 protected:
  /// A label of 20 points hung by its lower-left corner, and named on the screen.
  Label& label(Node& holder, std::string_view name, std::string_view text, Point at, Size box = {}) {
    Label& added = *holder.addChild(Label::create(text, "Helvetica", 20, box));
    added.setAnchor({});
    added.setPosition(at);
    screen.nameNode(name, &added);
    return added;
  }

  UILayer& screen = add<UILayer>();
};

TEST_F(CutTextCheck, NamesEachLabelThatCannotBeReadWholeAndWhy) {
  const Size word = Label::create("mmmm", "Helvetica", 20)->size();
  label(screen, "lbl_fits", "Fits", {100, 100});
  label(screen, "lbl_boxed", "mmmm mmmm", {100, 200}, word);
  label(screen, "lbl_tiny", "Tiny", {100, 300}).setScale(0.4f);
  label(screen, "lbl_edge", "Edge", {940, 320});
  label(screen, "lbl_away", "Away", {2000, 100});
  label(screen, "lbl_hidden", "Hidden", {100, 400}).setScale(0.01f);

  Node& clip = *screen.addChild(ClipNode::create({100, 40}));
  clip.setPosition(300, 400);
  label(clip, "lbl_clipped", "A text wider than its clip", {0, 10});

  // A marquee slides through its clip, which is cut in turn only by what is around it.
  Node& ticker = *screen.addChild(ClipNode::create({100, 40}));
  ticker.setPosition(300, 500);
  label(ticker, "lbl_marquee", "A text that slides to and fro", {-20, 10}).runAction(act::delay(10));
  // So does a text whose own panel drifts through the clip, as a scrolling tip's lines do.
  Node& tipWindow = *screen.addChild(ClipNode::create({100, 40}));
  tipWindow.setPosition(600, 500);
  Node& tip = *tipWindow.addChild(make<Node>());
  tip.runAction(act::delay(10));
  label(tip, "lbl_drifting", "A line that drifts up and out", {0, 30});

  // And a banner that slides in through the top of the window, while it moves.
  Node& banner = *screen.addChild(make<Node>());
  banner.setPosition(400, 630);
  banner.runAction(act::delay(10));
  label(banner, "lbl_sliding", "Sliding in", {});

  // Rows scroll past the ends of a list, but not past its sides.
  PagedScrollLayer& list = *screen.addChild(PagedScrollLayer::layerWithSize({200, 100}));
  list.setPosition(500, 100);
  label(list, "lbl_scrolled", "Half out", {10, -10});
  label(list, "lbl_wide", "A row wider than its list", {10, 40});

  std::vector<std::string> found;
  for (const CutText& cut : cutTextUnder(screen)) found.push_back(cut.describe());
  EXPECT_THAT(
      found, UnorderedElementsAre(
                 fmt::format("UILayer: lbl_boxed \"mmmm mmmm\" is cut by its box of {}x{}", word.width, word.height),
                 "UILayer: lbl_tiny \"Tiny\" is drawn at 8.0 points",
                 AllOf(HasSubstr("UILayer: lbl_edge \"Edge\" reaches"), HasSubstr("past its right edge of the window")),
                 AllOf(HasSubstr("lbl_clipped"), HasSubstr("past its right edge of the clip of a ClipNode")),
                 AllOf(HasSubstr("lbl_wide"), HasSubstr("past its right edge of the clip of a PagedScrollLayer"))));
}

}  // namespace
