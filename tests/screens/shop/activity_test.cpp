/*
 * Opens the events screen on a chosen activity and checks its list, its reward rows, the panels
 * built into its content area and the requests they send. The fixture has the activity list arrive
 * first, queues an answer for the activity's own request where a test needs one, and then opens
 * the screen. Tests find widgets by walking the running scene by type, press their buttons, and
 * read back the last request, the warnings and the rewards that rise. Several activities are
 * shared between players, so claims are tested both as the player's own and as somebody else's.
 */
#include "client/activity/activity.h"

#include "client/client.h"
#include "client/items/info_popups.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "screens/home/hub/home_layer.h"
#include "screens/shop/activity/activity_eat_layer.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "screens/shop/activity/activity_layer.h"
#include "screens/shop/activity/activity_mammon_layer.h"
#include "screens/shop/activity/activity_vip_box_layer.h"
#include "screens/shop/activity/month_card2_layer.h"
#include "screens/shop/activity/month_card_layer.h"
#include "screens/shop/card/card_layer.h"
#include "screens/shop/charge/charge_layer.h"
#include "screens/shop/checkin/checkin_layer.h"
#include "screens/shop/day_task/achieve_layer.h"
#include "screens/shop/question/question_layer.h"
#include "screens/shop/tree/wishing_tree_layer.h"
#include "screens/shop/turn/turn_layer.h"
#include "screens/shop/vip/vip_new_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "widgets/number_texts.h"

namespace {

using sfs::Object;

// Walks depth first, a parent before its children, so rows come out in the order in which they
// were added. It appends to `found` without clearing it.
template <class T>
void collect(Node& root, std::vector<T*>& found) {
  if (auto* wanted = dynamic_cast<T*>(&root)) found.push_back(wanted);
  for (Node* child : root.children()) collect(*child, found);
}

class Events : public ByHand {
 protected:
  // Searches the scene anew at each call. The pointers hold only as long as the screen that owns
  // them, so look again after closing or reopening.
  template <class T>
  static std::vector<T*> all() {
    std::vector<T*> found;
    collect(scene(), found);
    return found;
  }

  // The order matters: the list must be known for `type` to be chosen, and the answer must be
  // queued before the opening that asks for it. An empty `init` leaves the server's usual answer
  // in place.
  void openAt(int type, std::string_view init = {}) {
    receive("act.getlist");
    if (!init.empty()) server.answerNext(fmt::format("act.init{}", type), init);
    open(LayerId::Activity, FirstActivity{type});
    settle();
  }
  Node* buttonOfRow(std::size_t index) { return all<ActivityItemLayer>().at(index)->node("btn_get"); }
  /// The rewards that rise over the scene, each a picture with its amount.
  static int rewardsShown() {
    // Looks exactly two levels below the scene, at digits that start with ":". Amounts that lie
    // deeper, inside the screens, are therefore not counted.
    int shown = 0;
    for (Node* child : scene().children()) {
      for (Node* part : child->children()) {
        if (const auto* digits = dynamic_cast<GlyphLabel*>(part); digits && digits->text().starts_with(":")) ++shown;
      }
    }
    return shown;
  }
  // A claim asks first, so the press alone sends nothing until the question is agreed to.
  void claim(std::size_t row) {
    press(buttonOfRow(row));
    agree();
  }
  /// Slides the list of activities until the one of that name shows in it whole, and touches it.
  void chooseByTouch(ActivityLayer& events, std::string_view name) {
    Node* list = events.node("list_bg");
    const Rect room = list->worldBox();
    // Ten slides at most, so a cell that never comes fully into view ends in the failure below and
    // not in an endless loop.
    for (int slides = 0; slides < 10; ++slides) {
      std::vector<Label*> labels;
      collect(*list, labels);
      const auto caption = std::ranges::find(labels, name, &Label::text);
      // The name is nowhere in the list, and sliding would not bring it.
      if (caption == labels.end()) break;
      Node* cell = (*caption)->parent();
      const Rect box = cell->worldBox();
      if (box.minY() >= room.minY() && box.maxY() <= room.maxY()) return press(cell);
      // Half the list's height at a time: the finger goes up to bring a lower one in.
      const float step = (box.minY() < room.minY() ? room.size.height : -room.size.height) / 2;
      carry(room.centre(), room.centre() + Point{0, step});
      // Lets the list come to rest before the boxes are measured again.
      frames(30);
    }
    ADD_FAILURE() << "no activity " << name << " to touch";
  }
  // Begins at the parent, so a node does not count as being under itself.
  static bool isUnder(const Node& node, const Node& holder) {
    for (const Node* above = node.parent(); above; above = above->parent())
      if (above == &holder) return true;
    return false;
  }
};

// The first line has three rewards and the second one, so the number of rewards shown tells which
// line was paid out.
constexpr std::string_view twoGifts = R"({"id": 1, "time": 100, "desc": "Gifts", "det": [
  {"detid": 1, "iapid": 0, "max": 1, "rec": true, "items": [{"id": 90002, "qty": 5}, {"id": 90003, "qty": 6},
                                                          {"id": 90001, "qty": 7}]},
  {"detid": 2, "iapid": 99, "max": 1, "rec": true, "items": [{"id": 90002, "qty": 9}]}]})";

// The activities are known before the screen opens, so its loader reads the list's icons and the frame of the chosen
// one ahead, rather than the frame that builds the list.
TEST_F(Events, TheLoaderReadsAheadTheIconsOfTheListAndTheFrameOfTheChosenOne) {
  openAt(1);
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Activity, {shown<ActivityLayer>()->node("list_bg")});
  // Without some pictures on show, an empty list of unread ones would prove nothing.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Gt(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(Events, ARefusedClaimPlaysNothingWhenAnotherLineIsGrantedAfterIt) {
  openAt(1, twoGifts);
  ASSERT_EQ(all<ActivityItemLayer>().size(), 2u);
  EXPECT_THAT(texts(), testing::Contains("0.99"));

  server.answerNext("act.rec1", Object{{"ret", 10}});
  claim(0);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "activity_not_data"));
  clearPrompts();
  // Slides the list up, so that the second row can be touched.
  carry(Point{560, 100}, Point{560, 400});
  claim(1);
  EXPECT_EQ(lastRequest("act.rec1"), (Object{{"id", 1}, {"detid", 2}}));
  EXPECT_EQ(rewardsShown(), 1) << "only the granted line's one reward";
  EXPECT_FALSE(client().activity.myClaim);
}

// A name that wraps grows about its middle, away from the foot of the row as much as towards it.
TEST_F(Events, EachItemsNameHasItsMiddleUnderItsFrameWhateverItsLines) {
  openAt(1, R"({"id": 1, "time": 100, "desc": "Gifts", "det": [{"detid": 1, "iapid": 0, "max": 1, "rec": true,
      "items": [{"id": 90002, "qty": 5}, {"id": 10002, "qty": 10}]}]})");
  ASSERT_EQ(all<ActivityItemLayer>().size(), 1u);
  Node* strip = all<ActivityItemLayer>().front()->node("item_bg");
  std::vector<Sprite*> frames;
  std::vector<Label*> names;
  for (Node* child : strip->children()) {
    if (auto* name = dynamic_cast<Label*>(child)) names.push_back(name);
    // Only a sprite with children is taken for an item's frame; bare sprites in the strip are
    // passed over.
    if (auto* frame = dynamic_cast<Sprite*>(child); frame && !frame->children().empty()) frames.push_back(frame);
  }
  ASSERT_EQ(names.size(), 2u);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_GT(names[1]->height(), 2 * names[0]->height()) << "the fixture wants a name of three lines";
  for (std::size_t item = 0; item < 2; ++item) {
    SCOPED_TRACE(names[item]->text());
    const Point frame = frames[item]->worldBox().centre(), name = names[item]->worldBox().centre();
    EXPECT_NEAR(name.x, frame.x, 1);
    // The distance between the two middles is the same 75 for a short name and a wrapped one. A
    // name hung by its top edge would move its middle down with each line.
    EXPECT_NEAR(frame.y - name.y, 75, 1);
  }
}

TEST_F(Events, TheIntroCountsTheActivitysTimeDownToNothing) {
  // It counts whole seconds of the clock from the answer, which comes as one begins, once the screen has its pictures.
  server.hold("act.init1");
  openAt(1, twoGifts);
  waitForNextSecond();
  server.release("act.init1");
  settle();
  EXPECT_THAT(texts(), testing::Contains(Utility::createActivityTime(100)));
  engine::wallClock().advance(30);
  frames(1);
  EXPECT_THAT(texts(), testing::Contains(Utility::createActivityTime(70)));
  // 130 seconds have now passed of the 100, and the text stops at zero instead of going on to -30.
  engine::wallClock().advance(100);
  frames(1);
  EXPECT_THAT(texts(), testing::Contains(Utility::createActivityTime(0)));
}

TEST_F(Events, AClaimedLineReadsClaimedWhenTheActivityIsReadAgain) {
  // The progress is the row's first label that opens with a bracket, such as "(1/3)". A row
  // without one gives an empty string, which fails the checks below.
  const auto progressOf = [](ActivityItemLayer& row) {
    std::vector<Label*> labels;
    collect(row, labels);
    for (const Label* label : labels)
      if (label->text().starts_with("(")) return label->text();
    return std::string();
  };
  // The fair's first line trades three times.
  for (const auto& [type, stillOpen] : {std::pair{1, false}, {4, true}, {7, false}}) {
    SCOPED_TRACE(type);
    openAt(type);
    claim(0);
    press("btn_close");
    openAt(type);
    EXPECT_EQ(sent(fmt::format("act.getinfo{}", type)), 1u);
    const auto rows = all<ActivityItemLayer>();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_THAT(progressOf(*rows[0]), testing::StartsWith("(1/"));
    // One claim uses up a line that trades once and disables its button. The fair's line stands at
    // 1 of 3 and stays open.
    EXPECT_EQ(rows[0]->getTouch(rows[0]->node("btn_get"))->getIsEnabled(), stillOpen);
    EXPECT_THAT(progressOf(*rows[1]), testing::StartsWith("(0/")) << "only the claimed line";
    press("btn_close");
  }
}

// The festival shop's last line, brought up by sliding the list to its end, buys by touch once its price is held.
TEST_F(Events, TheLastLineOfALongListBuysByTouchAfterTheListIsSlidToItsEnd) {
  setVariables({{"diamond", 100000}});
  openAt(3);
  const auto rows = all<ActivityItemLayer>();
  ASSERT_EQ(rows.size(), 3u);
  Node* list = shown<ActivityLayer>()->node("content_bg");
  const Rect room = list->worldBox();
  // Five drags of half the list's height each, two and a half heights in all; the check below
  // confirms that this reached the last line.
  for (int slide = 0; slide < 5; ++slide) carry(room.centre(), room.centre() + Point{0, room.size.height / 2});
  frames(30);
  Node* last = rows.back()->node("btn_get");
  // The button must lie within the list's window for a touch at its place to mean this line.
  ASSERT_TRUE(room.contains(last->worldBox().centre()));
  press(last);
  agree();
  EXPECT_EQ(server.received("act.rec3").size(), 1u);
}

TEST_F(Events, AnotherPlayersClaimInASharedActivityPlaysNothingAndTheOwnOnePlays) {
  openAt(13);
  claim(0);
  EXPECT_EQ(lastRequest("act.rec13"), (Object{{"id", 13}, {"detid", 1}}));
  const int played = rewardsShown();
  EXPECT_EQ(played, 2) << "the goods, without the price";
  // The same command arrives with no claim of the player's own under way, so the count must stay
  // at 2.
  receive("act.rec13", R"({"id": 13, "detid": 1, "cnt": 3})");
  EXPECT_EQ(rewardsShown(), played) << "another player's purchase";
}

// The vote's request records that the player's own is under way, so that its reply, which everybody hears, is told.
TEST_F(Events, ThePlayersOwnVoteIsAnsweredWithItsNote) {
  openAt(11);
  const std::vector<ActivityDropItemLayer*> rows = all<ActivityDropItemLayer>();
  ASSERT_EQ(rows.size(), 2u);
  press(rows.at(1)->node("btn_drop"));
  EXPECT_EQ(lastRequest("act.drop11"), (Object{{"id", 11}, {"detid", 2}}));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "drop_ok"));
  // The flag is dropped with the reply; left set, it would make the next player's vote look like
  // the player's own.
  EXPECT_FALSE(client().activity.isMyGet);
}

TEST_F(Events, ClosingLeavesTheSharedActivityThatIsShown) {
  openAt(11);
  ASSERT_EQ(all<ActivityItemLayer>().size(), 2u);
  press("btn_close");
  // The server is told of the leaving by the id of the activity on show.
  EXPECT_EQ(lastRequest("act.exit11"), (Object{{"id", 11}}));
  EXPECT_FALSE(shown<ActivityLayer>());
}

TEST_F(Events, ATypeThatIsNotRunningWarnsAndShowsNothing) {
  openAt(107);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "not_open"));
  EXPECT_TRUE(all<ActivityItemLayer>().empty());
}

TEST_F(Events, TheFrameGoesToTheChosenActivitysOwnCell) {
  // The first activity has no picture, and so no cell.
  server.answerNext("act.getlist", R"({"acts": [{"id": 7, "type": 7, "name": "Lost", "icon": 404},
                                                {"id": 1, "type": 1, "name": "Top-up Rewards", "icon": 1},
                                                {"id": 3, "type": 3, "name": "Festival Shop", "icon": 3}]})");
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{1});
  settle();
  std::vector<Node*> frames;
  // The frame around the chosen activity is known by its tag, 999; exactly one may exist.
  for (Node* found : all<Node>())
    if (found->tag() == 999) frames.push_back(found);
  ASSERT_EQ(frames.size(), 1u);
  // Cells are numbered without the activities that have no picture. Activity 1 is second in the
  // answer but has cell 0, so an index into the answer would frame the wrong cell.
  EXPECT_EQ(frames[0]->parent()->tag(), 0) << "the top-up gifts, the first in the list that has a picture";
}

/// A panel that the events screen builds inside its content area, by the name of its activity in the list.
struct EmbeddedPanel {
  std::string_view activity;
  std::string_view layout;
  // A function and not a stored list, because it is asked twice: once for the open panel, and
  // again after closing, when nothing may be left.
  std::function<std::vector<ContentPanel*>()> shownPanels;
};

// Searches for the concrete class but returns pointers to the common base, so that the table below
// can hold one such function for each panel.
template <class Panel>
std::vector<ContentPanel*> panelsOf() {
  std::vector<Panel*> found;
  collect(*engine::director().runningScene(), found);
  return {found.begin(), found.end()};
}

TEST_F(Events, EachEmbeddedPanelOpensInsideTheContentAreaWhenItsActivityIsTouched) {
  const EmbeddedPanel panels[] = {
      {"Lucky Bet", "activity_cat.map", panelsOf<ActivityMammonLayer>},
      {"VIP Boxes", "activity_vip1.map", panelsOf<ActivityVipBoxLayer>},
      {"Month Card", "activity_monthCard.map", panelsOf<MonthCardLayer>},
      {"Check-in", "activity_qiandao.map", panelsOf<CheckinLayer>},
      {"Card Draw", "activity_card.map", panelsOf<CardLayer>},
      {"Quiz", "activity_question.map", panelsOf<QuestionLayer>},
      {"Meal Time", "activity_eat.map", panelsOf<ActivityEatLayer>},
      // The tasks' own page, without the close button of the one that the home screen opens.
      {"Daily Stars", "activity_renwu2.map", panelsOf<AchieveLayer>},
      {"Gold Card", "activity_monthCard-new1.map", panelsOf<MonthCard2Layer>},
      {"Wishing Tree", "wish.map", panelsOf<WishingTreeLayer>},
  };
  // Starts from the home screen because its button opens the events, anew for each row of the
  // table.
  engine::director().replaceScene(HomeLayer::scene());
  settle();
  for (const EmbeddedPanel& row : panels) {
    SCOPED_TRACE(row.activity);
    press("btn_activity");
    ActivityLayer* events = waitFor<ActivityLayer>();
    ASSERT_TRUE(events);
    ASSERT_EQ(all<ActivityLayer>().size(), 1u);
    chooseByTouch(*events, row.activity);

    const std::vector<ContentPanel*> opened = row.shownPanels();
    ASSERT_EQ(opened.size(), 1u);
    ContentPanel& panel = *opened[0];
    EXPECT_EQ(panel.layoutName(), row.layout);
    EXPECT_EQ(panel.father(), nullptr);
    EXPECT_TRUE(isUnder(panel, *events->node("content_bg")));
    EXPECT_TRUE(panel.visibleInTree()) << "a panel inside the events hides neither them nor itself";
    if (const Node* own = panel.find("btn_close")) {
      EXPECT_FALSE(own->visibleInTree()) << "only the events close, and a panel that closed would leave them empty";
    }
    press(events->node("btn_close"));  // its own, and not that of a page inside it
    EXPECT_TRUE(all<ActivityLayer>().empty());
    EXPECT_TRUE(row.shownPanels().empty()) << "the panel goes with the events";
  }
}

TEST_F(Events, TheWheelOpensOverTheEventsWhichChooseTheActivityBeforeItWhenItCloses) {
  openAt(104);
  ASSERT_TRUE(waitFor<TurnLayer>());
  // The events are hidden under the wheel and not closed, so they can come back when it goes.
  EXPECT_FALSE(all<ActivityLayer>().at(0)->visible());
  press("TurnLayer/btn_close");
  EXPECT_TRUE(all<ActivityLayer>().at(0)->visible());
  EXPECT_TRUE(waitFor<QuestionLayer>()) << "the quiz stands before the wheel";
}

TEST_F(Events, TheReelsSpinOnlyForThePanelsOwnBetAndStopOnItsWin) {
  openAt(2);
  // Looked up at each use, so that no pointer is kept across a refresh of the activities.
  const auto panel = [] { return all<ActivityMammonLayer>().at(0); };
  EXPECT_EQ(textOf("lab_count"), "3");
  const int diamonds = client().getMyIntVar("diamond");

  // A VIP gift bought over the panel refreshes the activities: nothing spins.
  setVariables({{"vip", 0}});
  press("btn_vip");
  ASSERT_TRUE(waitFor<VIPNewLayer>());
  setVariables({{"vip", 1}});
  press("btn_buy");
  EXPECT_EQ(sent("act.rec8"), 1u);
  press("btn_close");
  EXPECT_FALSE(panel()->spinning());

  press("btn_bet");
  EXPECT_EQ(lastRequest("act.rec2"), (Object{{"id", 2}}));
  EXPECT_TRUE(panel()->spinning());
  // The client already holds the win of 307 while the label still leaves it out, so the result is
  // not given away before the reels stop.
  EXPECT_EQ(textOf("lab_dia"), std::to_string(client().getMyIntVar("diamond") - 307)) << "the win shows at the end";
  // Long enough for the reels to run out.
  wait(6);
  EXPECT_FALSE(panel()->spinning());
  EXPECT_EQ(textOf("lab_dia"), std::to_string(client().getMyIntVar("diamond")));
  // The balance was read before the gift was bought. It ends 157 higher, which is the win of 307
  // less the 150 that went in between.
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds - 50 + 207);
  // One try is gone for the one bet; the gift bought before it took none.
  EXPECT_EQ(textOf("lab_count"), "2");
}

TEST_F(Events, ARefusedBetMakesTheButtonUsableAgain) {
  openAt(2);
  // Either refusal must stop the reels and free the button, or no further bet could be made from
  // this panel.
  for (const int code : {11, 14}) {
    SCOPED_TRACE(code);
    server.answerNext("act.rec2", Object{{"ret", code}});
    press("btn_bet");
    clearPrompts();
    EXPECT_FALSE(all<ActivityMammonLayer>().at(0)->spinning());
    EXPECT_TRUE(nodeNamed("btn_bet") &&
                all<ActivityMammonLayer>().at(0)->getTouch(nodeNamed("btn_bet"))->getIsEnabled());
  }
}

TEST_F(Events, VipGiftsSkipOffersWithoutAGiftAndGreyThoseSoldOut) {
  // Offer 1 holds nothing besides its 90001 entry and is left out. Offer 2 has been bought once of
  // once, so it reads as sold out. Offer 3 allows two and has none bought, so it can still be
  // pressed.
  openAt(8, R"({"id": 8, "time": 100, "desc": "Gifts", "det": [
    {"detid": 1, "max": 1, "items": [{"id": 90001, "qty": 50, "lv": 100}]},
    {"detid": 2, "max": 1, "cnt": 1, "items": [{"id": 90001, "qty": 60, "lv": 120}, {"id": 40003, "icon": 40003, "bagqty": 2}]},
    {"detid": 3, "max": 2, "items": [{"id": 90001, "qty": 70, "lv": 140}, {"id": 10001, "bagqty": 4}]}]})");
  EXPECT_THAT(texts(), testing::Contains(word("vipWord.plist", "vip_gift", 2)));
  EXPECT_THAT(texts(), testing::Not(testing::Contains("100"))) << "an offer without a gift";
  EXPECT_THAT(texts(), testing::Contains(word("btnWord.plist", "btn_buy2")));
  const auto offers = all<UILayer>();
  for (UILayer* offer : offers) {
    // The layout is compared first, because the other layers of the scene need not have the price
    // label that is read next.
    if (offer->layoutName() != "activity_vip2.map" || offer->node<Label>("lab_price2")->text() != "70") continue;
    press(offer->node("btn_buy"));
  }
  EXPECT_EQ(lastRequest("act.rec8"), (Object{{"id", 8}, {"detid", 3}}));
}

TEST_F(Events, ABoxThatTheVipScreenOverTheEventsAskedForOpensOnce) {
  openAt(1);
  setVariables({{"vip", 0}});
  press("btn_vip");
  ASSERT_TRUE(waitFor<VIPNewLayer>());
  // The VIP screen and the events below it are both open when the box's answer comes, and only one
  // popup may result.
  press("btn_icon");
  EXPECT_EQ(lastRequest("item.getbox"), (Object{{"id", 40003}}));
  EXPECT_EQ(all<InfoPopup>().size(), 1u);
}

TEST_F(Events, TheMealIsRefusedOnTheSpotWhileItCoolsOrTheEnergyIsFull) {
  openAt(105);
  // With the energy full the refusal comes from the client alone, and no request goes out. At 20
  // the same button sends one, after which the waiting time stands in place of the food.
  setVariables({{"hp", 200}});
  press("btn_eat");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "get_loginEng_full"));
  EXPECT_EQ(sent("sys.givehp"), 0u);
  clearPrompts();
  setVariables({{"hp", 20}});
  press("btn_eat");
  EXPECT_EQ(sent("sys.givehp"), 1u);
  EXPECT_TRUE(isShown("eatTime"));
  EXPECT_FALSE(isShown("food"));
}

TEST_F(Events, TheStoresMonthCardStartsTheStoreOnceWithATopUpScreenOpenOverIt) {
  server.answerNext("act.getinfo9", R"({"rec": 1})");
  openAt(9);
  ASSERT_TRUE(shown<MonthCardLayer>());
  EXPECT_FALSE(isShown("ttf_day"));
  press("btn_buy");
  EXPECT_EQ(lastRequest("iap.buyandroid"), (Object{{"id", 8}, {"fid", 0}}));
  EXPECT_EQ(javaSide().calls("notifyToPay").size(), 1u);

  // Two screens that can start a payment are now open, the month card and the top-up. The repeated
  // answer must start none, and a new order from the top-up exactly one, which brings the total
  // from 1 to 2.
  open(LayerId::Charge);
  receive("iap.buyandroid", R"({"id": 8, "pid": "again", "oid": "order-1"})");
  EXPECT_EQ(javaSide().calls("notifyToPay").size(), 1u) << "a repeated answer starts nothing";
  press("iap1");
  EXPECT_EQ(javaSide().calls("notifyToPay").size(), 2u) << "the top-up's own order, once";
}

TEST_F(Events, TheStoresMonthCardOnceItsOrderIsPaidOffersTheDaysRewardInPlaceOfTheSale) {
  server.answerNext("act.getinfo9", R"({"rec": 1})");
  openAt(9);
  ASSERT_TRUE(shown<MonthCardLayer>());
  press("btn_buy");
  // By now the order has been checked with the server, once, and the card has turned from sale to
  // reward.
  wait(3.5);
  ASSERT_EQ(sent("iap.checkandroid"), 1u);
  EXPECT_TRUE(isShown("ttf_day"));
  EXPECT_EQ(textOf("btn_buy"), word("btnWord.plist", "btn_get"));
  // The same button now claims the day's reward; the count of orders below shows that it no longer
  // buys.
  press("btn_buy");
  EXPECT_EQ(sent("act.rec9"), 1u);
  EXPECT_EQ(sent("iap.buyandroid"), 1u) << "the card is bought once";
}

TEST_F(Events, TheEarnedCardWarnsBelowItsThresholdAndBuysAtIt) {
  // With 300 diamonds the third card, at 600, is out of reach, while the second, at exactly 300,
  // can be bought: reaching the threshold is enough.
  server.answerNext("mcard.init", R"({"diamonds": [100, 300, 600], "golds": [1, 2, 3], "diamond": 300})");
  openAt(108);
  ASSERT_TRUE(shown<MonthCard2Layer>());
  press("btn_buy3");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "monthCard_bug", 600));
  EXPECT_EQ(sent("mcard.buy"), 0u);
  clearPrompts();
  press("btn_buy2");
  EXPECT_EQ(lastRequest("mcard.buy"), (Object{{"type", 2}}));
  EXPECT_TRUE(isShown("btn_addCard"));
}

TEST_F(Events, TheEarnedCardsBarReadsOnlyTheThresholdsThatItHas) {
  // The bar has stretches of 119, 246 and 251, and 120 more beyond the last threshold. 200
  // diamonds fill the first and half of the second: 119 + 100 * 246 / 200 = 242. Whole numbers
  // round down, so 50 gives 59. Where the threshold needed next is missing, as for 150 with only
  // {100}, the width is 0.
  const struct {
    int diamonds;
    std::vector<int> thresholds;
    int width;
  } cases[] = {
      {200, {100, 300, 600}, 119 + 100 * 246 / 200},
      {50, {100, 300, 600}, 50 * 119 / 100},
      {0, {100, 300, 600}, 0},
      {700, {100, 300, 600}, 119 + 246 + 251 + 120},
      {300, {100, 300, 600}, 119 + 246},
      {50, {}, 0},
      {150, {100}, 0},
      {350, {100, 300}, 0},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.diamonds);
    EXPECT_EQ(MonthCard2Layer::barWidth(test.diamonds, test.thresholds), test.width);
  }
}

}  // namespace
