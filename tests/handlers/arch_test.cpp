/*
 * Exercises the arch requests and replies in a signed-in game and checks what is sent, what lands
 * in ArchState and which events and prompts come out. Tomb has already received arch.init when a
 * test body starts. A test then either calls ArchRequests and lets the answers in with settle(),
 * or hands a reply straight to the handlers with receive(). Events pile up until firedEvents()
 * reads them, so where a test reads them decides what a later comparison covers.
 */
#include "client/arch/arch.h"

#include <fmt/format.h>

#include <functional>

#include "client/arch/arch_requests.h"
#include "client/battle/battle.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

class Tomb : public SignedIn {
 protected:
  // The events of arch.init are read and dropped here, so that a later firedEvents() lists only
  // what the test itself caused.
  Tomb() {
    receive("arch.init");
    firedEvents();
  }

  // Writable, because a test sets curEnterId itself before it enters rooms.
  ArchState& arch = model().arch;
};

TEST_F(Tomb, RequestsCarryTheirParametersAndThreeShowNoOverlay) {
  struct Case {
    std::function<void()> send;
    std::string_view command;
    sfs::Object params;
    // Whether the game must be waiting right after the send. The rows that give false are the
    // quiet arch.list, arch.enter and arch.goto.
    bool waits = true;
  };
  // The second argument of sendArchList is not a parameter of the request: (2, true) sends just
  // diff 2, and the flag decides whether the game waits for the answer.
  const std::vector<Case> cases{
      {[] { ArchRequests::sendArchList(2, true); }, "arch.list", {{"diff", 2}}},
      {[] { ArchRequests::sendArchList(1, false); }, "arch.list", {{"diff", 1}}, false},
      {[] { ArchRequests::sendArchEnter(3); }, "arch.enter", {{"no", 3}}, false},
      {[] { ArchRequests::sendArchGoto(8); }, "arch.goto", {{"no", 8}}, false},
      {[] { ArchRequests::sendArchGuess(7, 2); }, "arch.guess", {{"no", 7}, {"use", 2}}},
      {[] { ArchRequests::sendArchUseRescue(611, 1); }, "arch.userescue", {{"mid", 611}, {"type", 1}}},
      {[] { ArchRequests::sendArchConfigTeam(1, true); }, "arch.configteam", {{"idx", 1}, {"up", true}}},
      {[] { ArchRequests::sendArchFireRescue(1); }, "arch.firerescue", {{"idx", 1}}},
      {[] { ArchRequests::sendArchBuy(2, 90008); }, "arch.buy", {{"type", 2}, {"id", 90008}}},
      {[] { ArchRequests::sendArchGetCurioReveal(true); }, "arch.getcurioreveal", {{"first", true}}},
      {[] { ArchRequests::sendArchCurioReveal(1); }, "arch.curioreveal", {{"index", 1}}}};
  for (const Case& request : cases) {
    request.send();
    // Read before settle(), which lets the answer in and ends the waiting. Without settle() a
    // waiting row would spoil the next one, as the second row expects no waiting right after the
    // first has waited.
    EXPECT_EQ(isWaiting(), request.waits) << request.command;
    EXPECT_EQ(lastRequest(request.command), request.params);
    settle();
  }
}

// The replies have empty bodies, so the command alone must be enough to trigger the follow-up
// request.
TEST_F(Tomb, AChangeAsksForWhatItHasChanged) {
  for (const auto& [change, followUp] : {std::pair{"arch.end", "arch.init"},
                                         {"arch.refrescue", "arch.getrescue"},
                                         {"arch.userescue", "arch.getrescue"},
                                         {"arch.configteam", "arch.userteam"},
                                         {"arch.firerescue", "arch.userteam"}}) {
    // Drops the requests of the fixture and of the previous pass, so that ElementsAre below can
    // demand exactly one request, the follow-up.
    server.forgetReceived();
    receive(change, "{}");
    EXPECT_THAT(server.receivedCommands(), ElementsAre(followUp)) << change;
  }
}

TEST_F(Tomb, EnteringARoomTellsOfASinkingSpiritFirstAndRenewsTheList) {
  // The arch.list request that follows an entry must ask for this same number as its diff.
  arch.curEnterId = 2;
  for (int room = 1; room <= 4; ++room) {
    // Clearing at the start of each pass leaves only the events of room 4 to be compared after the
    // loop.
    firedEvents();
    ArchRequests::sendArchEnter(room);
    settle();
  }
  // The order counts: the level change has to be announced before the room detail, and the renewed
  // list comes last.
  EXPECT_THAT(firedEvents(), ElementsAre("event_key_arch_sprite_level_change", "event_key_arch_room_detail_got",
                                         "event_key_arch_room_list_got"));
  EXPECT_EQ(lastRequest("arch.list"), (sfs::Object{{"diff", 2}}));
  EXPECT_EQ(arch.archRooms.size(), 4);
  EXPECT_EQ(arch.archRoomType, 4);

  receive("arch.guess");
  EXPECT_THAT(arch.archRoomRewards,
              ElementsAre(FieldsAre(90008, 6, 0, 0, 0, 0), FieldsAre(40002, 1, 0, 0, 40002, 40002)));

  firedEvents();
  // The reply names no time, yet archTime must end at 0 and the change must be announced.
  receive("arch.reset", "{}");
  EXPECT_EQ(arch.archInfo.archTime, 0);
  EXPECT_THAT(firedEvents(), ElementsAre("event_key_arch_time_change"));
}

TEST_F(Tomb, ADeepPassageStaysOpenUntilItEndsInAReward) {
  receive("arch.goto");
  EXPECT_EQ(arch.archRoomNum2, 1);
  EXPECT_EQ(arch.archRoomGold, 1600);
  // A reply with a reward closes the passage: archRoomNum2 falls from 1 back to 0.
  receive("arch.goto", R"({"reward": ["@archAmulet"]})");
  EXPECT_EQ(arch.archRoomNum2, 0);
}

TEST_F(Tomb, TheEntranceKeepsItsAmuletAndGathersNotices) {
  EXPECT_THAT(arch.archInfo.p3, ElementsAre(20000, 30, 60));
  EXPECT_EQ(arch.archInfo.p8, 5);
  receive("arch.getfirst");
  // This reply has a name but no amulet, so first.id must survive from the reply before while
  // firstName is replaced.
  receive("arch.getfirst", R"({"name": "Liv"})");
  EXPECT_EQ(arch.archInfo.first.id, 50008);
  EXPECT_EQ(arch.archInfo.firstName, "Liv");
  receive("arch.getnotice");
  // Received twice because notices are added to those already held instead of replacing them.
  receive("arch.getnotice");
  EXPECT_EQ(arch.archNotices.size(), 6);

  // Raises the reward flag first, so that arch.reward1 has something to clear.
  receive("arch.list", R"({"reward": true})");
  receive("arch.reward1");
  EXPECT_FALSE(arch.archInfo.reward);
  EXPECT_EQ(arch.archInfo.passRewardId, 50005);
  EXPECT_EQ(shownBanner(), word("archWord.plist", "pass_reward_got"));
}

// The rescue has to be used before the team is asked for, since the team's second place is
// expected to hold hero 612.
TEST_F(Tomb, ThePlayersPlaceInThePartyIsFilledFromTheirOwnData) {
  ArchRequests::sendArchUseRescue(612, 2);
  ArchRequests::sendArchUserTeam();
  settle();
  EXPECT_THAT(arch.archTeam,
              ElementsAre(FieldsAre(1, 0, "Aldric", 1001, 20025, _), FieldsAre(2, 1, "Cedric", 612, 20029, _)));
  // For a rescue, pos serves as a used mark: after the request above it is 1 for the middle one of
  // three and 0 for its neighbours.
  const auto isUsed = [](int used) { return Field(&DefCoastTeamHeros::pos, used); };
  EXPECT_THAT(arch.archRescues, ElementsAre(isUsed(0), isUsed(1), isUsed(0)));

  receive("arch.rescueinfo");
  EXPECT_EQ(client().battle.shownHero.sName, "Morgana");
  // Both commands write the same battle.shownHero. This reply carries a rescue and a monster, and
  // the name must change from Morgana to Ogre.
  receive("arch.monsterinfo", R"({"rescue": "@fighter", "monster": "@monster"})");
  EXPECT_EQ(client().battle.shownHero.sName, "Ogre");
}

TEST_F(Tomb, LaterCurioListsOnlyUpdateWhatIsHeld) {
  receive("arch.getcurioreveal");
  // Five entries arrive while three curios are held. The three take reveal2 = 20 and the surplus
  // entries add nothing, which is why the final list still has three values.
  receive("arch.getcurioreveal", R"({"list": {"#": 5, "each": {"reveal2": 20, "reveal1": 99}}})");
  firedEvents();
  receive("arch.curioreveal", R"({"index": 1})");
  EXPECT_THAT(firedEvents(), ElementsAre("event_key_arch_curio_reveal:1"));

  // With three curios held, index 3 is just past the end and -1 lies before the start. Neither may
  // change a curio or fire an event, and the empty list reply after them changes nothing either.
  receive("arch.curioreveal", R"({"index": 3})");
  receive("arch.curioreveal", R"({"index": -1})");
  receive("arch.getcurioreveal", "{}");
  EXPECT_THAT(arch.archCurios, inOrder(&ArchShopCurioUpData::reveal2, 20, 17, 20));
  EXPECT_THAT(firedEvents(), IsEmpty());
}

TEST_F(Tomb, EachShopTabHasItsOwnList) {
  ArchRequests::sendArchShop(1);
  ArchRequests::sendArchShop(2);
  settle();
  // A reply for type 1 without goods empties that tab alone; tab 2 keeps the list it received
  // through its own request.
  receive("arch.getshop", R"({"type": 1})");
  EXPECT_THAT(arch.archShop[1], IsEmpty());
  EXPECT_EQ(arch.archShop[2].at(0).id, 50002);
}

TEST_F(Tomb, ARefusalWithoutWordsShowsItsCommand) {
  const std::string full = word("archWord.plist", "full_curio_pos");
  const std::string spent = word("archWord.plist", "warming_has_reset");
  const std::vector<std::tuple<std::string_view, int, std::string>> cases{
      {"arch.reward1", 8, full},    {"arch.reward2", 8, full},         {"arch.reset", 26, spent},
      {"arch.end", 8, spent},       {"arch.fight", 5, "arch.fight:5"}, {"arch.monsterinfo", 11, "arch.monsterinfo:11"},
      {"arch.dig", 2, "arch.dig:2"}};
  // Events are not read inside the loop, so the comparison after it covers all the refusals at
  // once: arch.fight alone may fire one. A code without wording of its own is shown as command and
  // code, as in arch.dig:2.
  for (const auto& [command, code, text] : cases) {
    clearPrompts();
    // Doubled braces are literal ones for fmt, so code 8 gives {"ret": 8}.
    receive(command, fmt::format(R"({{"ret": {}}})", code));
    EXPECT_EQ(shownWarning(), text);
  }
  // A refused fight gives the room its buttons back.
  EXPECT_THAT(firedEvents(), ElementsAre("replay_battle_fail"));
  expectRefusals({{"arch.buy", 8, "use_fullbag"}, {"arch.exchange", 8, "use_fullbag"}});
}

}  // namespace
