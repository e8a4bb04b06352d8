/*
 * Checks the helpers that decorate an existing node with counts, glows and words, and those that
 * build title bars and name plates. The decorating helpers are called repeatedly on one node,
 * because screens refresh in place: what matters is which earlier children a call removes and
 * where the new one lands.
 */
#include "widgets/badges.h"

#include "tests/support/ui/stage.h"
#include "tests/widgets/looks.h"
#include "widgets/name_plates.h"
#include "widgets/text_rows.h"

using namespace Utility;
using testing::ElementsAre;

namespace {

using Badges = Stage;

TEST_F(Badges, ACountIsCentredOnItsPointAndReplacesOnlyItsTag) {
  Node* button = show(make<Node>());
  button->setSize({100, 50});
  button->addChild(make<Node>());
  // Both counts carry tag 9, so 123 takes the place of 7, while the plain child added before them
  // stays.
  createAlertNum(button, 7, anchor::topRight, 9);
  createAlertNum(button, 123, anchor::topRight, 9);
  EXPECT_EQ(picturesOf(button).size(), 4);
  EXPECT_THAT(texts(button), ElementsAre("123"));
  EXPECT_EQ(shown<Label>()->worldBox().centre(), Point(100, 50));

  // A count of 0 only removes. With tag 9 it takes the badge and spares the plain child; without a
  // tag argument it takes that child too.
  createAlertNum(button, 0, anchor::topRight, 9);
  EXPECT_EQ(button->childCount(), 1);
  createAlertNum(button, 0, anchor::topRight);
  EXPECT_EQ(button->childCount(), 0);
}

TEST_F(Badges, GlowsAndNumbersDoNotPileUp) {
  Node* button = show(make<Node>());
  // A helper that added its node without removing the earlier one would push the count past 3 or
  // leave "1" among the texts.
  for (const int number : {1, 2}) {
    refreshLabWithNum(button, number, engine::color::white);
    createAlertLight(button, anchor::centre, 4);
    createAlertLightAct(button, anchor::centre, 4);
    refreshRiskUserBoost(button, true);
    refreshRiskUserBoost(button, number == 2);
  }
  EXPECT_EQ(button->childCount(), 3);
  EXPECT_THAT(texts(button), ElementsAre("2"));
}

TEST_F(Badges, AWordStandsItsGapToTheRightOfItsNodeAndReplacesTheChildren) {
  Node* icon = show(make<Node>());
  icon->setSize({40, 30});
  icon->addChild(make<Node>());
  for (const float gap : {0.0f, 7.0f}) {
    // The icon is 40 wide and 30 high, so a gap of 7 puts the word's left edge at 47 and its
    // middle at 15.
    const Label* label = refreshNodeWithString(icon, "250", gap, engine::color::white, 20);
    EXPECT_EQ(icon->childCount(), 1);
    EXPECT_EQ(label->boundingBox().minX(), 40 + gap);
    EXPECT_EQ(label->boundingBox().centre().y, 15);
  }
  // This helper takes no gap and keeps one of 5: 40 + 5 = 45.
  EXPECT_EQ(refreshLabWithNum(icon, 3, engine::color::white)->boundingBox().minX(), 45);
  EXPECT_EQ(refreshNodeWithString(nullptr, "250", 0, engine::color::white, 20), nullptr);
}

TEST_F(Badges, ATitleBarEndsInAMirroredPieceAtItsEdge) {
  const auto bar = createSkillTitleBg(100);
  std::vector<float> edges;
  for (const Node* piece : bar->children()) edges.push_back(piece->boundingBox().minX());
  // The last step is 20 instead of 40, so that the flipped end piece closes the bar at 100 and
  // does not overrun it.
  EXPECT_THAT(edges, ElementsAre(0, 40, 60));
  EXPECT_TRUE(sandbox::allShown<Sprite>(bar.get()).back()->flipX());
}

TEST_F(Badges, BarsAndPlatesStopTilingWhenTheirPictureIsUnreadable) {
  // A damaged picture has no width to advance by, so tiling by it would never reach the end. The
  // files must be written before the first call that reads them.
  folder.write("images/infolayer/ui4-6.png", "damaged");
  folder.write("images/ui_bag/zi-di2-1.png", "damaged");
  EXPECT_EQ(createSkillTitleBg(100)->width(), 100);
  EXPECT_THAT(texts(createItemNameBg("Ruby").get()), ElementsAre("Ruby"));
}

}  // namespace
