/*
 * Exercises the chat strip, which a scene adds for its host, in its small, windowed and large
 * views. Lines come in through the server's pushes and are kept in the model, where the tab chosen
 * and the text typed live on too, so a strip replaced in mid-test must show the same state.
 * Sending goes the other way: the text leaves the box only when the server accepts it. Taps on
 * names, items, records and room calls lead on to menus, requests or scenes, which the fixture
 * stands in for where a whole scene would be too much.
 */
#include "client/chat/chat.h"

#include <fmt/format.h>

#include "client/atlas/atlas.h"
#include "client/rooms/rooms.h"
#include "client/session/session.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/chat/chat_face_layer.h"
#include "screens/social/chat/home_talk_max_layer.h"
#include "tests/support/game/game.h"
#include "ui/list/scroll_list.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/chat_lines.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Chat : public SignedIn {
 protected:
  Chat() {
    // Empties the chat before the strip is built, so that the first view has no lines from the
    // practice account.
    model().chat = {};
    replaceStrip(ChatHost::Home);
  }

  // Removes the old strip first, so that a lookup by name or type finds one strip only, and lets a
  // frame pass for the new one to settle.
  void replaceStrip(ChatHost host) {
    if (strip) strip->removeFromParent();
    strip = addChatStrip(scene(), host);
    frames(1);
  }
  void openWindow() { tap("HomeTalkCloseLayer/btn_min"); }

  /// A line from Brynja, unless the members say otherwise.
  void hear(std::string_view members) {
    // Doubled braces are fmt's way to write one. For the members "cnt": "one" the message reads
    // {"msg": {"@": "chatLine", "cnt": "one"}}, where the named template supplies what the members
    // leave out.
    receive("rec.pubchat", fmt::format(R"({{"msg": {{"@": "chatLine", {}}}}})", members));
  }
  // A whisper addressed to the signed-in player, whose id and the time are filled in by the
  // practice server.
  void hearWhisper(int uid, std::string_view name) {
    receive("rec.prichat", fmt::format(R"({{"msg": {{"sid": {}, "sname": "{}", "rid": "$me.dbid", "rname": "Me",
                                                    "time": "$now", "cnt": "psst"}}}})",
                                       uid, name));
  }

  /// What Brynja and the others have said, as far as the visible view lists it.
  static std::vector<std::string> lines() {
    std::vector<std::string> said;
    // Takes the last text of each row, which is what was said; the texts before it, such as the
    // sender's name, are left out.
    for (Node* line : shown<ScrollList>()->getScrollLayer()->children()) said.push_back(texts(line).back());
    return said;
  }
  // Searches from the last label backwards, so the latest line wins when several hold the text. A
  // failed check leaves only this helper, and the test goes on.
  void tapText(std::string_view part) {
    const auto labels = sandbox::allShown<Label>();
    const auto found = std::find_if(labels.rbegin(), labels.rend(),
                                    [&](Label* label) { return label->text().find(part) != std::string::npos; });
    ASSERT_NE(found, labels.rend()) << part;
    tap(*found);
    settle();
  }

  static std::string typed() { return shown<EditBox>()->text(); }
  void write(std::string_view text) {
    tap(shown<EditBox>());
    type(text);
  }
  void send() {
    tap("btn_send");
    settle();
  }

  /// Stands in for a scene, and notes from where and with what it was opened.
  void watchScene(SceneId id) {
    // The empty scene satisfies the router, while the notes let a test check that a route was
    // taken, and how often.
    routeTable().replace(id, [this](SceneId origin, const RouteArgument& argument) {
      origins.push_back(origin);
      arguments.push_back(argument);
      return make<Scene>();
    });
  }

  Handle<HomeTalkLayer> strip;
  std::vector<SceneId> origins;
  std::vector<RouteArgument> arguments;
};

TEST_F(Chat, TheBarShowsTheLastTwoLinesThatItsChannelTakes) {
  EXPECT_THAT(lines(), IsEmpty());
  hear(R"("type": 2, "cnt": "one")");
  hear(R"("type": 2, "cnt": "two")");
  hear(R"("cnt": "three")");
  EXPECT_THAT(lines(), ElementsAre("two", "three"));

  openWindow();
  tap("btn_1");
  replaceStrip(ChatHost::Atlas);
  // The strip cuts to the last two lines before it filters: the league also said "one", but of
  // "two" and "three" only "two" is the league's. The tab chosen in the window holds for the new
  // strip.
  EXPECT_THAT(lines(), ElementsAre("two"));
}

TEST_F(Chat, OnlyTheShownViewKeepsTouchesFromTheScreenBelow) {
  int tapsBelow = 0;
  UILayer* below = show(make<UILayer>());
  below->addTouchRect(below).setCallFunc([&] { ++tapsBelow; });
  // Built again so that it lies above the layer just added; otherwise that layer would get the
  // touches first.
  replaceStrip(ChatHost::Home);

  const Point withinTheWindow{500, 30}, beside{900, 600};
  // While the window is closed its area belongs to the screen below, and the tap is counted there.
  tap(withinTheWindow);
  EXPECT_EQ(tapsBelow, 1);
  openWindow();
  // Both taps hit the open window and are swallowed; only the one beside it gets through and
  // raises the count.
  tap(withinTheWindow);
  tap({600, 440});
  EXPECT_EQ(tapsBelow, 1);
  tap(beside);
  EXPECT_EQ(tapsBelow, 2);
  EXPECT_FALSE(shown<HomeTalkMaxLayer>());

  // A hidden strip must not go on taking touches at the place of its buttons.
  strip->setVisible(false);
  tap({34, 32});
  EXPECT_EQ(tapsBelow, 3);
}

TEST_F(Chat, TheTabsFilterTheLinesAndChooseWhereTheNextOneGoes) {
  // A line without a type is the world's; 2 is the league and 3 the system. Whispers come by a
  // push of their own.
  hear(R"("cnt": "world")");
  hear(R"("type": 2, "cnt": "league")");
  hear(R"("type": 3, "cnt": "system")");
  hearWhisper(7, "Ada");
  strip->setWinStatus(HomeTalkLayer::WinStatus::Small);
  tap("btn_2");
  EXPECT_THAT(lines(), ElementsAre("psst"));
  // The larger view keeps the tab, and the input has followed it to whispers.
  tap("btn_max");
  EXPECT_THAT(lines(), ElementsAre("psst"));
  EXPECT_TRUE(isShown("btn_prichat"));

  tap("btn_0");
  hearWhisper(7, "Ada");
  // The first tab mixes the channels in the order of arrival, the second whisper included.
  EXPECT_THAT(lines(), ElementsAre("world", "league", HasSubstr("system"), "psst", "psst"));
  tap("btn_1");
  EXPECT_THAT(lines(), ElementsAre("league"));
  tap("btn_3");
  EXPECT_THAT(lines(), ElementsAre(HasSubstr("system")));
  // Nobody can write to the system's tab, so the input stays with the league, the tab before it.
  EXPECT_TRUE(isShown("btn_league"));
}

TEST_F(Chat, WhatWasTypedStaysUntilTheServerAcceptsIt) {
  openWindow();
  write("Hello");
  // A refusal, and then a line from someone else, must both leave the box as it was.
  server.answerNext("sys.pubchat", {{"ret", 5}});
  send();
  dismiss();
  hear(R"("cnt": "meanwhile")");
  EXPECT_EQ(typed(), "Hello");

  replaceStrip(ChatHost::Atlas);
  openWindow();
  // Nothing is typed in between: the new strip sends what the old one held, and its acceptance
  // empties the box.
  send();
  EXPECT_EQ(lastRequest("sys.pubchat"), (sfs::Object{{"type", 1}, {"one", false}, {"cnt", "Hello"}}));
  EXPECT_THAT(lines(), ElementsAre("meanwhile", "Hello"));
  EXPECT_EQ(typed(), "");
}

TEST_F(Chat, TheChooserStacksItsChannelsAndAFaceJoinsTheChosenInput) {
  openWindow();
  tap("btn_2");
  tap("btn_face");
  // With the faces open, the tap on the channel closes them and unfolds the chooser in one go.
  tap("btn_prichat");
  EXPECT_FALSE(shown<ChatFaceLayer>());
  const Node* chosen = nodeNamed("btn_prichat");
  // The chosen channel stays at the bottom and the others are stacked above it, one button's
  // height apart.
  EXPECT_EQ(nodeNamed("btn_world")->y(), chosen->y() + chosen->height());
  EXPECT_EQ(nodeNamed("btn_league")->y(), chosen->y() + 2 * chosen->height());

  tap("btn_league");
  write("Hi");
  for (const int face : {1, 18}) {
    tap("btn_face");
    tap(shown<ChatFaceLayer>()->childByTag(face));
  }
  send();
  EXPECT_EQ(lastRequest("sys.pubchat"), (sfs::Object{{"type", 2}, {"one", false}, {"cnt", "Hi\\01\\\\18\\"}}));
}

TEST_F(Chat, AWhisperNeedsAPartnerAndTheCurrentOneHeadsTheList) {
  openWindow();
  tap("btn_2");
  write("Hi");
  send();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "chat_name_empty"));
  // The missing partner is noticed before anything is sent, and the text stays for the attempt
  // further down.
  EXPECT_THAT(server.received("sys.prichat"), IsEmpty());
  dismiss();

  hearWhisper(7, "Ada");
  hearWhisper(8, "Bo");
  hearWhisper(9, "Cy");
  tap("btn_choose_role");
  // The names count from 0 in the order of the whispers, so this picks Cy. Cy then moves to the
  // head, which makes Ada number 1 for the next choice.
  tap("lab_name2");
  tap("btn_choose_role");
  EXPECT_THAT(texts(nodeNamed("listbg0")), ElementsAre(testing::_, "Cy", "Ada", "Bo"));
  tap("lab_name1");
  send();
  EXPECT_EQ(lastRequest("sys.prichat"), (sfs::Object{{"uid", 7}, {"name", "Ada"}, {"cnt", "Hi"}}));
  EXPECT_EQ(typed(), "");
}

TEST_F(Chat, AnotherPlayersNameOpensAMenu) {
  openWindow();
  hear(R"("uid": "$me.dbid", "name": "Myself", "cnt": "x")");
  tapText("Myself");
  // The colour code splits off "Red" as a label of its own; in a system line it is no player's
  // name and opens nothing.
  hear(R"("type": 3, "cnt": "See #ff0000Red")");
  tapText("Red");
  EXPECT_FALSE(shown<PopMenuLayer>());

  hear(R"("cnt": "x")");
  // The template's sender is player 3001, the id that the invitation must carry.
  tapText("Brynja");
  tapText("Befriend");
  EXPECT_EQ(lastRequest("bud.invite"), (sfs::Object{{"uid", 3001}}));
  clearPrompts();

  hearWhisper(7, "Ada");
  tapText("Ada");
  tapText("Whisper");
  EXPECT_FALSE(shown<PopMenuLayer>());
  send();
  tapText("Ada: ");  // as the receiver of the player's own line
  tapText("View");
  EXPECT_EQ(lastRequest("sys.checkuser"), (sfs::Object{{"uid", 7}}));
}

TEST_F(Chat, ALineCanBeTappedAfterTheModelHasDroppedItsMessage) {
  openWindow();
  // A line about an item: its text is the item's number, shown as a name in brackets, and 77 is
  // the piece that the tap asks about.
  hear(R"("type": 5, "cnt": "30001", "param": 77)");
  // Thirty more lines push the first out of the model while its row is still listed, so the row
  // must be able to answer a tap by itself.
  receive("rec.pubchatlist", R"({"list": {"#": 30, "each": {"@": "chatLine", "cnt": "filler"}}})");
  // The oldest row has scrolled out of view and has to be brought back before it can be tapped.
  shown<ScrollList>()->resetScrollLayerPos(ScrollEnd::Start);
  tapText("[Ember Fox]");
  EXPECT_EQ(lastRequest("sys.checkitem"), (sfs::Object{{"uid", 3001}, {"dbid", 77}}));
}

TEST_F(Chat, PullingTheListDownFetchesOlderLines) {
  hear(R"("id": 101, "cnt": "newest")");
  openWindow();
  drag({400, 350}, {400, 150});
  wait(1);
  // One request for the pull, naming the line that was known; the four older ones are put above
  // it.
  EXPECT_THAT(server.received("sys.getchat"), ElementsAre(sfs::Object{{"id", 101}}));
  EXPECT_EQ(lines().size(), 5);
  EXPECT_EQ(lines().back(), "newest");
}

TEST_F(Chat, ARecordIsAskedForOnceAndItsFightReturnsToTheHost) {
  // Replaces the battle, so that following the record only leaves a note of its origin and
  // argument.
  watchScene(SceneId::Battle);
  replaceStrip(ChatHost::AtlasLevel);
  hear(R"("type": 7, "cnt": "A duel", "param": 1, "param2": 99, "param5": "duel-1")");
  openWindow();
  const Node* view = shown<ScrollList>()->getSubNodeByIndex(0)->childByTag(chatViewButtonTag);

  // While the host refuses records, the tap gives a warning and no request goes out.
  strip->refuseRecords(true);
  tap(view);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "shame_no"));
  dismiss();
  strip->refuseRecords(false);

  server.answerNext("bat.getvedio", {{"ret", 1}});
  tap(view);
  settle();
  clearPrompts();
  // A second tap right after the failed answer must not ask again, which is why a single request
  // is expected. Its members come from the line's param5, param2 and param.
  tap(view);
  settle();
  EXPECT_THAT(server.received("bat.getvedio"),
              ElementsAre(sfs::Object{{"fname", "duel-1"}, {"time", 99}, {"type", 1}}));

  wait(2);
  tap(view);
  settle();
  // The origin is the strip's host, so the fight knows which screen to return to.
  EXPECT_THAT(origins, ElementsAre(SceneId::AtlasLevel));
  EXPECT_TRUE(arguments.back().get<FightFromChat>());
}

TEST_F(Chat, ACallToABossRoomIsFollowedOnlyByWhoeverMayGo) {
  watchScene(SceneId::AtlasBoss);
  AtlasState& atlas = model().atlas;
  // With this limit the call to map 4 is refused and the one to map 3 is followed.
  atlas.maxAtlasId = 4;
  atlas.currentAtlasId = 1;
  atlas.atlasBossId = 9;
  openWindow();
  hear(R"("one": true, "cnt": "400_7_1_0_5")");
  tapText("F-4");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "room_sub_fail"));
  EXPECT_EQ(atlas.atlasBossId, AtlasState::none) << "an older invitation must not be joined by itself";
  dismiss();

  // The first part gives the map, 300 for map 3, and the second the boss, 7; both end up in the
  // atlas state below.
  hear(R"("one": true, "cnt": "300_7_1_0_5")");
  model().session.sceneState = SceneState::StageMap;
  // The player is still in another room, so the call is noted but only a banner tells them to
  // leave it first.
  model().rooms.serverRoomId = 2;
  tapText("F-3");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "exit_team"));
  EXPECT_EQ(atlas.currentAtlasId, 3);
  EXPECT_EQ(atlas.atlasBossId, 7);
  clearPrompts();

  model().rooms.serverRoomId = RoomsState::noRoom;
  tapText("F-3");
  EXPECT_THAT(firedEvents(), Contains("close_atlas_boss"));
  // Already on the stage map, the player changes no scene: the open boss view is closed and the
  // room's type is asked for.
  EXPECT_EQ(lastRequest("sr.roomtype"), (sfs::Object{{"map", 3}}));
  EXPECT_EQ(atlas.currentAtlasId, 3);
  EXPECT_EQ(atlas.atlasBossId, 7);

  model().session.sceneState = SceneState::Home;
  tapText("F-3");
  // From the home screen the call does open the scene, and it is the only one of these taps that
  // did.
  EXPECT_THAT(origins, ElementsAre(SceneId::None));
}

}  // namespace
