/*
 * Drives the boss-room layers with simulated presses and pushed server messages, then checks the
 * requests sent, the member rows shown and the scenes opened. A test opens the rooms from the map,
 * waits for the layer, and usually makes a party before acting on it. Model values and globals
 * that shape a room are set before it is opened. Pushed messages such as "sr.excpos" replace the
 * member list without any press, which is how the tests change a party from outside.
 */
#include <fmt/format.h>

#include <regex>

#include "client/atlas/atlas.h"
#include "client/player/system_buff.h"
#include "client/rooms/rooms.h"
#include "core/config/growth.h"
#include "core/localized_files.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/resource/plist.h"
#include "screens/adventure/boss/atlas_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_layer.h"
#include "screens/adventure/boss/atlas_server_boss_new_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "tests/screens/adventure/map_fixture.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BossRooms : public MapTest {
 protected:
  // Battles end at an empty scene that only notes where they were started from, so pressing the
  // fight button can be checked without building a real battle.
  BossRooms() {
    routeTable().replace(SceneId::Battle, [this](SceneId origin) {
      battles.push_back(origin);
      return make<Scene>();
    });
  }

  /// The first chapter's rooms are this server's; the others are across servers.
  void openRooms(const char* boss) {
    openWorldMap(307);
    press(boss);
  }
  // The flag is written on every call and before the press, because it decides which layer opens:
  // AtlasServerBossNewLayer when true, AtlasServerBossLayer when false.
  void openServerRooms(bool mercenaries = false) {
    model().systemBuff.mer = mercenaries;
    openRooms("boss1");
  }
  /// The player owns a cross-server party with these others in it, in this order.
  void ownServerParty(std::string_view others) {
    // The party has to exist before the list is pushed, since the message only fills it. The text
    // is spliced in right after Aldric's object, so a non-empty value must begin with a comma, as
    // in `, {"id": 3003, "name": "Dagny"}`; an empty one leaves him alone.
    press("btn_newteam");
    receive("sr.excpos", fmt::format(R"({{"users": [{{"id": 1001, "name": "Aldric", "icon": 25}}{}]}})", others));
  }

  /// The row of a list, made from that layout, that holds the node.
  static const UILayer* rowOf(const Node* node, std::string_view layout = "atlas_boss_teammemberlayer.map") {
    for (; node; node = node->parent()) {
      // The nearest enclosing UILayer decides, the node itself included. If its layout is another
      // one the search ends with null rather than climbing on, so a label in a layer nested inside
      // a row doesn't count as that row's.
      if (const auto* row = dynamic_cast<const UILayer*>(node)) return row->layoutName() == layout ? row : nullptr;
    }
    return nullptr;
  }
  static const UILayer* memberRowOf(const Node* node) { return rowOf(node); }
  /// The hire button of an offered mercenary.
  static const Node* hireButtonOf(std::string_view name) {
    // The row is checked along with the text because a hired mercenary's name also appears among
    // the members, where there is no hire button to return.
    for (Label* label : sandbox::allShown<Label>()) {
      const UILayer* row = rowOf(label, "atlas_boss_teammercenarylayer.map");
      if (row && label->text() == name) return row->find("btn_hire");
    }
    ADD_FAILURE() << "no mercenary " << name;
    return nullptr;
  }
  /// The label of a member's name, which opens his menu.
  static Label* memberName(std::string_view name) {
    for (Label* label : sandbox::allShown<Label>()) {
      if (label->text() == name && memberRowOf(label)) return label;
    }
    // ASSERT macros need a void function, so a missing name is recorded as a failure and null is
    // returned. Callers that use the result directly rely on the name being on screen.
    ADD_FAILURE() << "no member " << name;
    return nullptr;
  }
  static const UILayer* memberCell(std::string_view name) { return memberRowOf(memberName(name)); }
  static std::vector<std::string> members() {
    std::vector<std::string> names;
    for (Label* label : sandbox::allShown<Label>()) {
      // A row holds other labels too, so only the one found as "lab_name" is taken, giving one
      // name per row. The order is that in which the labels are shown, which the tests compare
      // exactly.
      if (memberRowOf(label) && label->parent()->parent() != nullptr && memberRowOf(label)->find("lab_name") == label) {
        names.push_back(label->text());
      }
    }
    return names;
  }
  /// The details of whoever was looked at cover the room.
  void closeDetails() {
    press("btn_close");
    // A failed ASSERT here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(shown<BossRoomLayer>());
  }
  static std::size_t chatStrips() { return sandbox::allShown<HomeTalkLayer>().size(); }
  /// The game comes back with the rooms' words as an update without any call for helpers would bring them: the words
  /// are read once a game, and the sign-in has read them.
  void withoutCallsForHelp() {
    quit();
    const engine::Plist words = engine::readPlist(Utility::getWordPath("atlasWord.plist"));
    std::string entries;
    for (const engine::Plist::Entry& entry : words.entries()) {
      // The prefix drops keys such as "boss_talk0" but keeps "boss0", the talk button's own label,
      // which is still expected afterwards.
      if (!entry.key.starts_with("boss_talk")) {
        entries += fmt::format("<key>{}</key><string>{}</string>", entry.key, entry.value.text());
      }
    }
    folder.write("word/en.lproj/atlasWord.plist", plistText(entries));
    signIn();
  }

  // Origins of the battles started, in order. Comparing the whole list also proves that a fight
  // was opened just once.
  std::vector<SceneId> battles;
};

// This server's rooms

TEST_F(BossRooms, APartyOnThisServerIsMadeOrderedAndLedIntoTheFight) {
  openRooms("boss0");
  ASSERT_TRUE(waitFor<AtlasBossLayer>());
  EXPECT_EQ(textOf("lab_teamnum"), word("atlasWord.plist", "boss1", 2, 3));
  EXPECT_EQ(chatStrips(), 1) << "the room has the chat to itself";
  EXPECT_TRUE(isShown("layer_new"));
  EXPECT_FALSE(isShown("layer_team"));
  EXPECT_EQ(textOf("lab_leaguename"), "Dawn Riders") << "only Corvin's party is for a league";

  // Ticked before the party is made, because the choice travels in the creation request as
  // "limit".
  press("check_faction_bg");
  press("btn_newteam");
  EXPECT_EQ(lastRequest("room.createroom"), (sfs::Object{{"map", 1}, {"limit", true}}));
  EXPECT_THAT(members(), ElementsAre("Aldric", "Dagny"));
  EXPECT_EQ(textOf("lab_attack"), button("btn_att"));
  // The first member can't go up, nor the last down.
  EXPECT_FALSE(memberCell("Aldric")->find("btn_up")->visible());
  EXPECT_TRUE(memberCell("Aldric")->find("btn_down")->visible());
  EXPECT_TRUE(memberCell("Dagny")->find("btn_up")->visible());
  EXPECT_FALSE(memberCell("Dagny")->find("btn_down")->visible());
  press(memberCell("Dagny")->find("btn_up"));
  // The request names both members who trade places, the upper one first: Aldric is 1001 and Dagny
  // 3003.
  EXPECT_EQ(lastRequest("room.excpos"), (sfs::Object{{"uid1", 1001}, {"uid2", 3003}}));
  EXPECT_THAT(members(), ElementsAre("Dagny", "Aldric"));

  press(memberName("Dagny"));
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_friend"), button("btn_kick")));
  choose("btn_friend");
  EXPECT_EQ(lastRequest("bud.invite"), (sfs::Object{{"uid", 3003}}));

  press("btn_fight");
  EXPECT_EQ(sent("room.fight"), 1u);
  EXPECT_THAT(battles, ElementsAre(SceneId::AtlasBoss));
}

TEST_F(BossRooms, ClosingLeavesThePartyAndGivesTheMapItsChat) {
  openRooms("boss0");
  ASSERT_TRUE(waitFor<AtlasBossLayer>());
  press("btn_newteam");
  press("AtlasBossLayer/btn_close");
  // Closing the room sends "unsub" as true. Leaving a party while staying in the room sends false,
  // as the cross-server test shows.
  EXPECT_EQ(lastRequest("room.leave"), (sfs::Object{{"unsub", true}}));
  EXPECT_FALSE(shown<AtlasBossLayer>());
  EXPECT_EQ(chatStrips(), 1);
}

// Across servers

TEST_F(BossRooms, AnInvitationIsJoinedAtEveryOpeningUntilAnotherReplacesIt) {
  // Set before the room opens, so the join goes out with no press at all.
  model().atlas.atlasBossId = 21;
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  EXPECT_TRUE(shown<HomeTalkLayer>()->refusesRecords());
  EXPECT_EQ(lastRequest("sr.join"), (sfs::Object{{"rid", 21}}));
  EXPECT_THAT(members(), ElementsAre("Brynja", "Dagny", "Aldric"));
  EXPECT_EQ(textOf("lab_attack"), button("btn_exitTeam"));
  EXPECT_FALSE(memberCell("Dagny")->find("btn_up")->visible()) << "only the owner orders the party";

  press(memberName("Dagny"));
  EXPECT_THAT(menu(), ElementsAre(button("btn_check")));
  choose("btn_check");
  EXPECT_EQ(lastRequest("sr.getuserinfo"), (sfs::Object{{"rid", 21}, {"uid", 3003}}));
  closeDetails();

  // For a member who isn't the owner this same button leaves the party, so no fight may be
  // requested.
  press("btn_fight");
  EXPECT_EQ(lastRequest("sr.leave"), (sfs::Object{{"rid", 21}, {"unsub", false}}));
  EXPECT_EQ(sent("sr.fight"), 0u);
  press("AtlasServerBossLayer/btn_close");

  // Neither leaving the party nor closing the room forgets the invitation, so the second opening
  // joins again and the count reaches two.
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  EXPECT_EQ(sent("sr.join"), 2u);
}

TEST_F(BossRooms, TheOwnerFightsOnlyWithEnoughMembers) {
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  press("btn_newteam");
  ASSERT_THAT(members(), ElementsAre("Aldric"));
  press("btn_fight");
  EXPECT_EQ(shownBanner(), word("warningWord.plist", "error6", 2));
  EXPECT_EQ(sent("sr.fight"), 0u);

  // A second member arrives by message alone, and the same press that was just refused now goes
  // through.
  receive("sr.excpos", R"({"users": [{"id": 1001, "name": "Aldric", "icon": 25}, {"id": 3003, "name": "Dagny"}]})");
  press("btn_fight");
  EXPECT_EQ(lastRequest("sr.fight"), (sfs::Object{{"rid", 23}}));
  // The rewards are asked for before the battle is shown.
  EXPECT_EQ(lastRequest("sr.updrew"), (sfs::Object{{"map", 4}, {"rid", 23}}));
  EXPECT_THAT(battles, ElementsAre(SceneId::AtlasServerBoss));
}

TEST_F(BossRooms, AKickActsOnTheMemberWhoseMenuWasOpenedWhoeverComesOrGoes) {
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  ownServerParty(R"(, {"id": 3003, "name": "Dagny"}, {"id": 3001, "name": "Brynja"})");

  press(memberName("Dagny"));
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_kick")));
  // Dagny leaves while her menu is still open, and Brynja moves up to the second row. A kick that
  // went by row would now hit 3001.
  receive("rec.userleave", R"({"id": 3003})");
  ASSERT_THAT(members(), ElementsAre("Aldric", "Brynja"));
  choose("btn_kick");
  EXPECT_EQ(sent("sr.kick"), 0u) << "Brynja took Dagny's place in the list";

  press(memberName("Brynja"));
  // The opposite case: Corvin is put in the second row and Brynja slides to the third. A kick by
  // row would hit 3002, so 3001 shows that the member was remembered by id.
  receive("sr.excpos", R"({"users": [{"id": 1001, "name": "Aldric"}, {"id": 3002, "name": "Corvin"},
                                     {"id": 3001, "name": "Brynja"}]})");
  choose("btn_kick");
  EXPECT_THAT(server.received("sr.kick"), ElementsAre(sfs::Object{{"rid", 23}, {"uid", 3001}}));
}

TEST_F(BossRooms, ACallForHelpNamesThePartyAndWaitsAMinute) {
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  ownServerParty(R"(, {"id": 3003, "name": "Dagny"})");
  // The minute counts whole seconds of the clock from the call, which is made as one begins.
  const std::int64_t called = waitForNextSecond();
  press("btn_talk");
  const std::string line = lastRequest("sys.pubchat").getOr("cnt", std::string());
  // The first field may be 200, 201 or 202, so the pattern accepts any of them. The 23 after it is
  // the id of the party's room, the same one "sr.fight" carries.
  EXPECT_TRUE(std::regex_match(line, std::regex("20[0-2]_23_2_2_3"))) << line;
  EXPECT_EQ(lastRequest("sys.pubchat").getOr("one", false), true);

  press("btn_talk");
  EXPECT_EQ(sent("sys.pubchat"), 1u);
  // At 59 seconds one is left, hence "00:01"; at 60 the label returns and the button sends again.
  waitUntilSecond(called + 59);
  EXPECT_EQ(textOf("btn_talk"), "00:01");
  waitUntilSecond(called + 60);
  EXPECT_EQ(textOf("btn_talk"), word("atlasWord.plist", "boss0"));
  press("btn_talk");
  EXPECT_EQ(sent("sys.pubchat"), 2u);
}

TEST_F(BossRooms, WithoutAnyCallInTheWordsTheTalkSendsNothingAndStaysReady) {
  withoutCallsForHelp();
  openServerRooms();
  ASSERT_TRUE(waitFor<AtlasServerBossLayer>());
  // Makes sure the words really are gone; otherwise the checks below would say nothing about this
  // case.
  ASSERT_FALSE(findWord("atlasWord.plist", "boss_talk0"));
  ownServerParty("");
  press("btn_talk");
  // Pressed twice because a first press that started the countdown would change the label and make
  // the button wait.
  press("btn_talk");
  EXPECT_EQ(sent("sys.pubchat"), 0u);
  EXPECT_EQ(textOf("btn_talk"), word("atlasWord.plist", "boss0"));
}

// Hired mercenaries

TEST_F(BossRooms, TheOwnerHiresAndDismissesMercenariesWhileThePartyHasRoom) {
  openServerRooms(true);
  ASSERT_TRUE(waitFor<AtlasServerBossNewLayer>());
  EXPECT_EQ(shown<AtlasServerBossNewLayer>()->layoutName(), "atlas-boss-new.map");
  EXPECT_EQ(sent("sr.merinfo"), 1u);
  EXPECT_FALSE(isShown("btn_hire_mercenary")) << "only a party's owner hires";
  press("btn_newteam");
  // The button switches between the party and the mercenaries: its label turns into the way back
  // and the party's layer is hidden.
  press("btn_hire_mercenary");
  EXPECT_EQ(textOf("lab_hire_mercenary"), button("btn_back"));
  EXPECT_FALSE(isShown("atlas_boss_teamlayer.map"));

  press(hireButtonOf("Ashblade"));
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "hire_mercenary", 2000, "Ashblade"));
  agree();
  // The id is taken from the request itself, so the later checks follow whichever mercenary was
  // really hired.
  const int hired = lastRequest("sr.hire").getOr("mid", 0);
  // The offer stays in the list after hiring, and the same button now dismisses.
  EXPECT_EQ(texts(const_cast<Node*>(hireButtonOf("Ashblade"))), std::vector<std::string>{button("btn_fire")});
  EXPECT_EQ(members().size(), 2u);

  // The mercenary is looked at and sent away as a mercenary, not as a player.
  press(memberName("Ashblade"));
  choose("btn_check");
  EXPECT_EQ(lastRequest("bud.merinfo"), (sfs::Object{{"mid", hired}, {"lv", 0}}));
  closeDetails();
  press(memberName("Ashblade"));
  choose("btn_kick");
  EXPECT_EQ(lastRequest("sr.fire"), (sfs::Object{{"mid", hired}}));
  EXPECT_EQ(sent("sr.kick"), 0u);
  EXPECT_EQ(sent("sr.getuserinfo"), 0u);

  // Three members fill the party. The next hire is refused with a banner before anything is sent,
  // so the count stays at the one hire made earlier.
  receive("sr.excpos", R"({"users": [{"id": 1001}, {"id": 3003}, {"id": 3001}]})");
  press(hireButtonOf("Stonefist"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "room_join_full"));
  EXPECT_EQ(sent("sr.hire"), 1u);
}

TEST_F(BossRooms, APlayerBelowTheLevelGetsNoMercenaries) {
  // Raised before opening, so the player falls short of it. The flag still brings up the new
  // layer, but it neither asks for mercenaries nor offers the button, even to an owner.
  g_mer_iLevelUnLockMerOne = 200;
  openServerRooms(true);
  ASSERT_TRUE(waitFor<AtlasServerBossNewLayer>());
  press("btn_newteam");
  EXPECT_FALSE(isShown("btn_hire_mercenary"));
  EXPECT_EQ(sent("sr.merinfo"), 0u);
}

}  // namespace
