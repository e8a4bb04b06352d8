#include "client/activity/activity.h"

#include "client/player/system_buff.h"
#include "core/constants/events/activities.h"
#include "core/event_bus.h"
#include "tests/support/game/game.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class Activities : public SignedIn {
 protected:
  ActivityDetail firstDetailOf(int id) { return state.getActivityBaseInfoById(id)->details.at(0); }

  const ActivityState& state = client().activity;
};

TEST_F(Activities, TheListHidesTheDailyStarsFromLowLevelsAndARefusalEmptiesIt) {
  receive("act.getlist");
  EXPECT_THAT(state.activities, Contains(Field(&Activity::type, 106)));
  const std::size_t all = state.activities.size();
  setVariables({{"level", 5}});
  receive("act.getlist");
  EXPECT_EQ(state.activities.size(), all - 1);

  expectRefusals({{"act.getlist", 3, "error0"}});
  EXPECT_THAT(state.activities, IsEmpty());
}

TEST_F(Activities, EachReplyUpdatesOnlyItsOwnFieldsOfADetail) {
  const std::string_view held = R"("detid": 1, "rec": true, "money": 100, "items": [{"id": 10001}])";
  const std::string_view told =
      R"("detid": 1, "rec": false, "cnt": 7, "cur": 8, "money": 9, "items": [{"id": 10001, "bagqty": 6}])";
  const struct {
    std::string_view verb;
    int type;
    std::string_view changed, event, note;
  } cases[] = {
      {"getinfo", 1, "rec", "init_activity_content"},
      {"getinfo", 3, "", "init_activity_content"},
      {"getinfo", 6, "rec bag", "init_activity_content"},
      {"getinfo", 11, "cnt cur", "init_activity_content"},
      {"getinfo", 12, "cnt", "init_activity_content"},
      {"rec", 5, "rec cnt", "refresh_activity_content", "get_ok"},
      {"rec", 3, "cnt", "refresh_activity_content", "buy_ok"},
      {"rec", 4, "rec cnt bag", "refresh_activity_content", "exchange_ok"},
      {"rec", 13, "cnt", "refresh_activity_content"},
      {"drop", 11, "cur", "refresh_activity_content"},
  };
  for (const auto& test : cases) {
    const std::string command = fmt::format("act.{}{}", test.verb, test.type);
    SCOPED_TRACE(command);
    model().activity.clearActivityBaseInfoList();
    clearPrompts();
    receive(fmt::format("act.init{}", test.type), fmt::format(R"({{"id": {}, "det": [{{{}}}]}})", test.type, held));
    firedEvents();
    receive(command, fmt::format(R"({{"id": {0}, {1}, "det": [{{{1}}}, {{"detid": 99}}]}})", test.type, told));

    const ActivityDetail detail = firstDetailOf(test.type);
    const auto changes = [&](std::string_view field) { return test.changed.find(field) != std::string_view::npos; };
    EXPECT_EQ(!detail.rec, changes("rec"));
    EXPECT_EQ(detail.cnt == 7, changes("cnt"));
    EXPECT_EQ(detail.cur == 8, changes("cur"));
    EXPECT_EQ(detail.items.at(0).bagqty == 6, changes("bag"));
    EXPECT_EQ(detail.money, 100);
    EXPECT_THAT(firedEvents(), ElementsAre(test.event));
    EXPECT_EQ(shownBanner(), test.note.empty() ? "" : word("infoWord.plist", test.note));
  }
}

TEST_F(Activities, AListOfDetailsReachesEachByItsIdInWhateverOrder) {
  receive("act.init12", R"({"id": 12, "det": [{"detid": 1, "cnt": 1}, {"detid": 2, "cnt": 2}, {"detid": 3, "cnt": 3},
                                              {"detid": 3, "cnt": 30}]})");
  receive("act.getinfo12", R"({"id": 12, "det": [{"detid": 3, "cnt": 7}, {"detid": 99, "cnt": 9},
                                                 {"detid": 1, "cnt": 5}, {"detid": 1, "cnt": 6}]})");
  std::vector<std::pair<int, int>> counts;
  const auto activity = state.getActivityBaseInfoById(12);
  for (const ActivityDetail& detail : activity->details) {
    counts.emplace_back(detail.detid, detail.cnt);
  }
  // The first of a repeated id is the one that is kept up to date, and the last word on one is what stays.
  EXPECT_THAT(counts, ElementsAre(std::pair{1, 6}, std::pair{2, 2}, std::pair{3, 7}, std::pair{3, 30}));
}

TEST_F(Activities, AReplyForOneThatWasNeverOpenedRefreshesNothing) {
  receive("act.getinfo7");
  receive("act.rec1");
  EXPECT_THAT(firedEvents(), IsEmpty());
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "get_ok"));

  receive("act.rec2", R"({"id": 2, "dia": 160})");
  EXPECT_THAT(firedEvents(), ElementsAre("activiti_receive_fail"));
  receive("act.init2");
  receive("act.rec2", R"({"id": 2, "dia": 160})");
  EXPECT_EQ(state.getActivityBaseInfoByType(2)->mammon.dia, 160);
}

TEST_F(Activities, ASharedReplyIsThePlayersOnlyWhenItAnswersTheirOwnRequest) {
  receive("act.init12");
  model().activity.isMyGet = true;
  model().activity.myGetType = ActivityRequest::ReceiveDrop;
  receive("act.rec12");
  model().activity.myGetType = ActivityRequest::Reserve;
  receive("act.rec12", R"({"id": 12, "detid": 1, "cnt": 2})");
  EXPECT_TRUE(firstDetailOf(12).rec);
  EXPECT_EQ(shownBanner(), "");

  receive("act.rec12", R"({"id": 12, "detid": 1, "me": true, "cnt": 3})");
  EXPECT_FALSE(firstDetailOf(12).rec);
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "reserve_ok"));
  EXPECT_FALSE(client().activity.isMyGet);
}

TEST_F(Activities, OnlyTheGreaterMonthCardHelpsAtTheDoorsAndNoCardKeepsTheRest) {
  model().systemBuff.mc = false;
  receive("mcard.buy", R"({"type": 1, "time": 50})");
  EXPECT_FALSE(client().systemBuff.mc);
  receive("mcard.init", R"({"time": 9, "diamonds": [1, 2]})");
  EXPECT_EQ(state.monthCard2.type, -1);
  EXPECT_EQ(state.monthCard2.time, 50);
  EXPECT_THAT(state.monthCard2.diamonds, ElementsAre(1, 2));
  receive("mcard.buy", R"({"type": 2})");
  EXPECT_TRUE(client().systemBuff.mc);
}

TEST_F(Activities, TheStoresCardToldNoDaysWhileItIsNotHeldAndItsRewardIsToldLast) {
  receive("act.getinfo9", R"({"rec": 2, "time2": 21})");
  EXPECT_EQ(state.monthCardState.time2, 21);
  receive("act.getinfo9", R"({"rec": 1, "time2": 5})");
  EXPECT_EQ(state.monthCardState.rec, 1);
  EXPECT_EQ(state.monthCardState.time2, 21);

  engine::Object screen;
  std::string bannerBeforeEvent = "none";
  subscribe(screen, event::getActivityMonthCard, [&] { bannerBeforeEvent = shownBanner(); });
  receive("act.rec9", R"({"rec": 3})");
  EXPECT_EQ(state.monthCardState.rec, 3);
  EXPECT_EQ(bannerBeforeEvent, "");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "iap_get_ok"));
  EXPECT_THAT(firedEvents(), ElementsAre("activity_month_card", "activity_month_card", "get_activity_month_card"));
}

TEST_F(Activities, Refusals) {
  expectRefusals({{"act.init4", 10, "activity_not_data"},
                  {"act.rec8", 27, "vip_level"},
                  {"act.rec1", 27, "error0"},
                  {"act.rec2", 11, "activity_not_open", {"activiti_receive_fail"}},
                  {"act.rec2", 8, "bet_fail", {"activiti_receive_fail"}},
                  {"act.rec13", 12, "buy_fail", {"fail"}},
                  {"act.drop11", 8, "error0", {"fail"}},
                  {"act.exit11", 3, ""}});
}

}  // namespace
