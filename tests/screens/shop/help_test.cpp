/*
 * Opens the help pages by type and checks their text, their ways of closing, the layout of the
 * attribute table and their place above the screen that opened them.
 */
#include "platform/engine/drawable/label.h"
#include "screens/shop/help/help_layer.h"
#include "tests/support/game/game.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/help_button.h"

namespace {

class Help : public SignedIn {};

TEST_F(Help, EveryPageHasWordsAndCanBeClosed) {
  for (int type = -1; type <= 29; ++type) {
    SCOPED_TRACE(type);
    // The loop runs one step past both ends, so -1 and 29 cover types out of range, as 21, 22 and
    // 26 cover gaps inside it. Even these must open something that can be closed.
    const bool exists = type >= 0 && type <= 28 && type != 21 && type != 22 && type != 26;
    open(LayerId::Help, static_cast<HelpType>(type));
    ASSERT_TRUE(shown<HelpLayer>());
    EXPECT_EQ(texts().size() >= 2, exists);

    const bool hasCloseButton = isShown("btn_close");
    // A tap near the edge closes a page without a close button and leaves one that has the button
    // open.
    tap({5, 635});
    EXPECT_EQ(shown<HelpLayer>() != nullptr, hasCloseButton);
    if (hasCloseButton) tap("btn_close");
    EXPECT_FALSE(shown<HelpLayer>());
  }
}

TEST_F(Help, AnAttributesTextWrapsBesideTheTitlesAndItsRowGrows) {
  open(LayerId::Help, HelpType{});
  const ScrollList* table = shown<ScrollList>();
  ASSERT_EQ(table->getSubNodeCount(), 13);
  const auto strength = sandbox::allShown<Label>(table->getSubNodeByIndex(0));
  const auto mana = sandbox::allShown<Label>(table->getSubNodeByIndex(4));
  const float line = strength[0]->height();
  EXPECT_EQ(table->getSubNodeByIndex(0)->height(), line);
  // Two lines of text with a gap of 2 between them, against the single line of the first row.
  EXPECT_EQ(table->getSubNodeByIndex(4)->height(), 2 * line + 2);
  EXPECT_EQ(mana[1]->x(), strength[1]->x());
  EXPECT_NEAR(mana[1]->boundingBox().maxX(), table->width(), 1);
}

TEST_F(Help, APageCoversTheTabThatItsScreenHasRaised) {
  UILayer* screen = show(createScreen<UILayer>());
  // The raised child has order 100, so a page added with a lower order would end up beneath it.
  screen->addChild(make<Sprite>(), 100);
  openHelp(*screen, HelpType::Forge);
  const HelpLayer* page = waitFor<HelpLayer>();
  EXPECT_EQ(screen->children().back(), page);
}

}  // namespace
