/*
 * Fills the announcement board through a pushed message and checks its rows, texts and buttons,
 * and where the buttons lead. The fixture first brings up the home screen, over which the board
 * opens. openBoard must come before the helpers that look into the list or the buttons, since
 * these read the board on show. A button that leads away closes the board, so a test that goes on
 * opens it again.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "client/mail/mail.h"
#include "client/session/session.h"
#include "core/state/app_flags.h"
#include "platform/engine/drawable/label.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/social/mail/notice_new_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;
using testing::ElementsAre;
using testing::IsEmpty;

class Notices : public ByHand {
 protected:
  Notices() {
    open(SceneId::Home);
    waitFor<HomeLayer>();
  }
  /// The board with these announcements, given by their members beside those of every announcement.
  void openBoard(const std::vector<std::string>& notices) {
    std::string list;
    for (std::size_t index = 0; index < notices.size(); ++index) {
      // Ids count up from 41, so the row at index 1 has id 42. The given members follow a comma,
      // so each string must hold at least one member for the text to stay valid JSON.
      list += fmt::format(R"({}{{"@": "announcement", "id": {}, "title": "Notice {}", "cnt": "Text {}", {}}})",
                          index == 0 ? "" : ",", 41 + index, index, index, notices[index]);
    }
    receive("sys.getnewmsg", fmt::format(R"({{"popuplist": [{}]}})", list));
    open(LayerId::Notice);
    settle();
  }
  static ScrollList* rows() { return dynamic_cast<ScrollList*>(nodeNamed("notice_list")->children().front()); }
  void choose(int row) { press(dynamic_cast<UILayer*>(rows()->getSubNodeByIndex(row))->node("icon_bg")); }
  /// The buttons below the text, left to right.
  static std::vector<Node*> buttons() {
    std::vector<Node*> shown = nodeNamed("layer_button")->children();
    // Sorted by position, because the order of the children need not be the order on screen.
    std::ranges::sort(shown, {}, [](const Node* button) { return button->x(); });
    return shown;
  }
  static std::string shownTitle() { return texts(nodeNamed("notice_title")->parent()).front(); }
};

TEST_F(Notices, ANewNoticeIsMarkedViewedOnceAndItsTitleAndTextShow) {
  openBoard({R"("new": true)", R"("new": true)"});
  // Opening the board chooses its first row, which counts as viewing it without a press.
  EXPECT_EQ(lastRequest("sys.viewnotice"), (Object{{"id", 41}}));
  EXPECT_THAT(texts(nodeNamed("notice_content")), testing::Contains("Text 0"));
  EXPECT_THAT(buttons(), IsEmpty()) << "without an entry or an address";
  choose(1);
  choose(0);
  choose(1);
  // One from opening and one from the first choice of row 1. Going back to either row sends
  // nothing.
  EXPECT_EQ(sent("sys.viewnotice"), 2u);
  EXPECT_FALSE(client().mail.popupNotices[1].isNew);
  EXPECT_THAT(texts(nodeNamed("notice_content")), testing::Contains("Text 1"));
  EXPECT_FALSE(dynamic_cast<UILayer*>(rows()->getSubNodeByIndex(1))->node("icon_new")->visible());
}

TEST_F(Notices, TheGoButtonLeadsToItsFeatureAndTheLinkOpensTheAddress) {
  // The address holds characters that a shell or a parser would treat specially, and must reach
  // openURL unchanged as the single argument of a single call.
  openBoard({R"("entry": 4, "url": "https://example.org/a?b=1&c=;rm")", R"("entry": 30)"});
  ASSERT_EQ(buttons().size(), 2u);
  EXPECT_LT(buttons()[0]->boundingBox().maxX(), buttons()[1]->boundingBox().minX()) << "side by side";
  press(buttons()[1]);
  EXPECT_EQ(shown<NoticeNewLayer>(), nullptr);
  EXPECT_THAT(javaSide().calls("openURL"), ElementsAre(ElementsAre(std::string("https://example.org/a?b=1&c=;rm"))));

  open(LayerId::Notice);
  settle();
  press(buttons()[0]);
  EXPECT_EQ(shown<NoticeNewLayer>(), nullptr);
  EXPECT_NE(waitFor<BagLayer>(), nullptr);
}

TEST_F(Notices, AnUnknownEntryOnlyClosesAndBuyingIsOfferedOnlyWithAllFeatures) {
  openBoard({R"("entry": 30)", R"("entry": 18, "url": "https://example.org")", R"("entry": 19)"});
  // Counted before the press and compared after it, so a command of any kind would show.
  const auto commands = server.receivedCommands().size();
  press(buttons()[0]);
  EXPECT_EQ(shown<NoticeNewLayer>(), nullptr);
  EXPECT_EQ(server.receivedCommands().size(), commands);

  model().session.chargeEnabled = true;
  // While this flag is set, entries 18 and 19 get no button of their own: 18 keeps just its link
  // and 19 has nothing. Once it is cleared, choosing the row again is enough to bring the button
  // back.
  g_isShowDebug = true;
  open(LayerId::Notice);
  settle();
  choose(1);
  ASSERT_EQ(buttons().size(), 1u) << "the link alone";
  EXPECT_GT(buttons()[0]->x(), nodeNamed("layer_button")->width() / 2) << "it keeps its place";
  choose(2);
  EXPECT_THAT(buttons(), IsEmpty());

  g_isShowDebug = false;
  choose(1);
  EXPECT_EQ(buttons().size(), 2u);
  press(buttons()[0]);
  EXPECT_NE(shownWarning(), "") << "the status bar's offer of energy";
}

TEST_F(Notices, ColoursAndSizesOutOfRangeFallBack) {
  // Each colour channel is judged alone: 300 and -1 become 0 while the blue 40 beside them stays,
  // and 255 is kept where 256 is not. Sizes 0 and 60 fall back to 25 for the title and 20 for the
  // text.
  openBoard({R"("titlecolor_r": 300, "titlecolor_g": -1, "titlecolor_b": 40, "titlefontsize": 0,
                "cntcolor_r": 255, "cntcolor_g": 256, "cntcolor_b": -5, "cntfontsize": 60)",
             R"("titlefontsize": 50, "cntfontsize": 1)"});
  const auto* title = sandbox::allShown<Label>(nodeNamed("notice_title")).front();
  EXPECT_EQ(title->color(), (Color{0, 0, 40}));
  EXPECT_EQ(title->style().fontSize, 25);
  const auto* text = sandbox::allShown<Label>(nodeNamed("notice_content")).front();
  EXPECT_EQ(text->color(), (Color{255, 0, 0}));
  EXPECT_EQ(text->style().fontSize, 20);
  // The second row has sizes 50 and 1, which are both used as given.
  choose(1);
  EXPECT_EQ(sandbox::allShown<Label>(nodeNamed("notice_title")).front()->style().fontSize, 50);
  EXPECT_EQ(sandbox::allShown<Label>(nodeNamed("notice_content")).front()->style().fontSize, 1);
}

}  // namespace
