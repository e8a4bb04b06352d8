/*
 * Checks the coast's two team panels, the player's own and the enemies', through their cells,
 * buttons and requests. The player's panel has seven cells for six rows and one mecha, so a cell's
 * row depends on where the mecha stands: before it the row is the index plus one, after it the
 * index itself. Requests and answers give a row as ten times its number, so row 4 is pos 40. The
 * cases start from openTeam or openEnemies and read the cells by index after each answer.
 */
#include <gmock/gmock.h>

#include "client/player/player.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/def_coast_layer.h"
#include "screens/adventure/coast/def_coast_team_layers.h"
#include "tests/screens/adventure/coast_fixture.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"

namespace {

// Every team of the practice server has Fenna in row 1, Maren in row 2, the player in row 3, and after row 2 the
// mecha Breakwater, which the player controls.
class CoastTeams : public CoastTest {
 protected:
  void openTeam(int team) {
    openMap();
    press(fmt::format("btn_team_{}", team));
    waitFor<DefCoastPlayerTeamOption>();
  }
  void openEnemies() {
    openMap();
    press("btn_see_enemy");
    waitFor<DefCoastEnemyTeamOption>();
  }
  /// The line's cell, counted from 0.
  static UILayer* cell(int index) {
    // An index past the last cell gives null, which ends the loop in the loader's case. The
    // helpers below do not check for it, so they need an index that has a cell.
    auto* list = dynamic_cast<ScrollList*>(nodeNamed("area_info_scrol")->children().front());
    return list ? dynamic_cast<UILayer*>(list->getSubNodeByIndex(index)) : nullptr;
  }
  static std::string nameIn(int index) { return cell(index)->find<Label>("lab_name")->text(); }
  static std::string kindIn(int index) { return cell(index)->find<Label>("lab_role_type")->text(); }
  static bool shows(int index, std::string_view button) { return cell(index)->find(button)->visible(); }
  void tapIn(int index, std::string_view button) {
    tap(cell(index)->find(button));
    settle();
  }
};

TEST_F(CoastTeams, TheMechaStandsAfterItsRowAndOnlyTheOwnPlacesOfferTheirButtons) {
  openTeam(2);
  EXPECT_EQ(lastRequest("coast.userteam"), (sfs::Object{{"team", 2}}));
  EXPECT_EQ(sent("coast.userteam"), 2u);
  EXPECT_EQ(client().coast.defcoast_gobal_curteam, 2);
  const std::vector<std::string> names{nameIn(0), nameIn(1), nameIn(2), nameIn(3), nameIn(4), nameIn(6)};
  EXPECT_EQ(names, (std::vector<std::string>{"Fenna", "Maren", "Breakwater", client().player.loginVars.nickname,
                                             coastWord("word_unknown"), coastWord("word_unknown")}));
  EXPECT_EQ(kindIn(2), coastWord("word_roletype_robot"));
  // Cell 2 is the mecha, which the player controls and may therefore move. Cell 3 is the player's
  // own place, cell 0 is another's and offers no update, and cell 4 is free to join.
  EXPECT_TRUE(shows(2, "btn_move_left"));
  EXPECT_FALSE(shows(0, "btn_update"));
  EXPECT_TRUE(shows(3, "btn_update"));
  EXPECT_TRUE(shows(4, "btn_join"));
}

// The teams come with answers after the panels open; their loader has read the cells, numbers and buttons, and what
// it has not read is the figures' sheets, which are read where they are drawn, off the main thread.
TEST_F(CoastTeams, TheLoaderReadsAheadTheCellsOfEitherSide) {
  for (const bool enemies : {false, true}) {
    enemies ? openEnemies() : openTeam(1);
    std::vector<Node*> parts;
    for (int team = 1; team <= 5; ++team) parts.push_back(nodeNamed(fmt::format("btn_teaminfo_{}", team)));
    // Runs until the first index without a cell, so the number of cells need not be known here.
    for (int index = 0; cell(index); ++index) parts.push_back(cell(index));
    const LayerId id = enemies ? LayerId::DefCoastEnemyTeamOption : LayerId::DefCoastPlayerTeamOption;
    const PicturesReadAhead pictures = picturesReadAhead(id, parts);
    // The check on the unread pictures would pass on an empty list too; this one makes sure that
    // pictures were found at all.
    EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(4u))) << enemies;
    EXPECT_THAT(pictures.unread, testing::Each(testing::HasSubstr("/coatImages/"))) << enemies;
    // One panel has to go before the other side can open, since an enemy answer opens nothing over
    // the player's panel.
    press("btn_close");
  }
}

TEST_F(CoastTeams, AJoinTakesTheRowOfItsPlaceCountingPastTheMecha) {
  openTeam(1);
  // The mecha in cell 2 takes no row, so cell 4 is row 4 and gives pos 40. Counting the mecha
  // would give 50.
  tapIn(4, "btn_join");
  EXPECT_EQ(lastRequest("coast.join"), (sfs::Object{{"team", 1}, {"pos", 40}}));
  // The practice server moves the player there; row 4 comes after the mecha, in cell 5.
  EXPECT_EQ(nameIn(4), client().player.loginVars.nickname);
  // The player has left row 3, which must now read as free.
  EXPECT_EQ(nameIn(3), coastWord("word_unknown"));
}

TEST_F(CoastTeams, WithoutAMechaTheLastPlaceIsTheMechasAndEmpty) {
  // Queued twice because opening a team's panel asks for the team twice, as the count in the first
  // case shows. With a single answer the practice server's own team, mecha included, would take
  // its place.
  server.answerNext("coast.userteam", R"({"teams": [{"type": 1, "pos": 10, "uid": 3001, "uname": "Brynja"}]})");
  server.answerNext("coast.userteam", R"({"teams": [{"type": 1, "pos": 10, "uid": 3001, "uname": "Brynja"}]})");
  openTeam(1);
  EXPECT_EQ(kindIn(6), coastWord("word_roletype_robot"));
  for (std::string_view button : {"btn_join", "btn_update", "btn_move_left", "btn_move_right"}) {
    EXPECT_FALSE(shows(6, button)) << button;
  }
  // With the mecha's empty place at the end, nothing stands before cell 5 to be skipped: it is row
  // 6, pos 60.
  tapIn(5, "btn_join");
  EXPECT_EQ(lastRequest("coast.join"), (sfs::Object{{"team", 1}, {"pos", 60}}));
}

TEST_F(CoastTeams, ATeamWhoseMechaStandsPastTheLineStillReplacesTheTeamShownBefore) {
  openTeam(1);
  // Pos 75 comes after a seventh row, which the line of six does not have, so the mecha gets no
  // cell and the last one stays its empty place. Breakwater of team 1 must not linger in cell 2
  // either.
  server.answerNext("coast.userteam", R"({"teams": [{"type": 1, "pos": 10, "uid": 3005, "uname": "Ysolde"},
                                                  {"type": 2, "pos": 75, "uid": 2, "uname": "Seawall", "cid": 20201}]})");
  press("btn_teaminfo_2");
  EXPECT_EQ(client().coast.defcoast_gobal_curteam, 2);
  EXPECT_EQ(nameIn(0), "Ysolde");
  for (int index : {1, 2, 3, 5}) EXPECT_EQ(nameIn(index), coastWord("word_unknown")) << index;
  EXPECT_EQ(kindIn(6), coastWord("word_roletype_robot"));
  EXPECT_FALSE(shows(6, "btn_join"));
  EXPECT_FALSE(shows(2, "btn_move_left"));
}

TEST_F(CoastTeams, TheMechaMovesAlongTheLineButNotPastItsEnds) {
  openTeam(1);
  tapIn(2, "btn_move_right");
  EXPECT_EQ(lastRequest("coast.move"), (sfs::Object{{"team", 1}, {"uid", 1}, {"left", false}}));
  // The mecha changes places with its neighbour: it goes from cell 2 to 3, and the player from 3
  // to 2.
  EXPECT_EQ(nameIn(3), "Breakwater");
  EXPECT_EQ(nameIn(2), client().player.loginVars.nickname);
  // The tapped index grows with the step because the button travels with the mecha, from cell 3 to
  // cell 6.
  for (int step = 0; step < 3; ++step) tapIn(3 + step, "btn_move_right");
  EXPECT_EQ(nameIn(6), "Breakwater");
  tapIn(6, "btn_move_right");
  // One move and then three more make four. The tap at the end of the line must send nothing.
  EXPECT_EQ(sent("coast.move"), 4u);
}

TEST_F(CoastTeams, AJoinPastTheLineIsSkippedAndLeavesTheMechaWhereItWas) {
  openTeam(1);
  // Both places lie past row 6, so Fenna leaves cell 0 and the mecha's name leaves cell 2 without
  // either turning up elsewhere.
  server.answerNext("coast.join", R"({"teams": [{"type": 2, "pos": 75, "uid": 1, "uname": "Breakwater", "cid": 20201},
                                              {"type": 1, "pos": 70, "uid": 3005, "uname": "Fenna"}]})");
  tapIn(4, "btn_join");
  EXPECT_EQ(nameIn(0), coastWord("word_unknown"));
  EXPECT_EQ(nameIn(2), coastWord("word_unknown"));
  // A move that the server reports now finds no mecha beyond the line.
  receive("coast.move");
  EXPECT_EQ(nameIn(2), coastWord("word_unknown"));
  // The player is still in cell 3, so the mecha's place in cell 2 has stayed, though empty. Had it
  // gone to the end, the player would have slid down to cell 2.
  EXPECT_EQ(nameIn(3), client().player.loginVars.nickname);
}

TEST_F(CoastTeams, OnePanelAtATimeAndLeavingTheCoastWithOneOpenForgetsIt) {
  openTeam(1);
  ASSERT_NE(shown<DefCoastPlayerTeamOption>(), nullptr);
  // An enemy team's answer normally opens its panel, as the end of this case shows. With the
  // player's panel open it must not.
  receive("coast.monsterteam");
  frames(3);
  EXPECT_EQ(shown<DefCoastEnemyTeamOption>(), nullptr);

  // The player's panel is still open when the coast is left. If it went on counting as open,
  // openEnemies would find its panel refused.
  open(SceneId::Home);
  EXPECT_FALSE(client().coast.mapOpen);
  openEnemies();
  EXPECT_NE(shown<DefCoastEnemyTeamOption>(), nullptr);
  press("DefCoastEnemyTeamOption/btn_close");
  frames(2);
  receive("coast.monsterteam");
  frames(3);
  EXPECT_NE(shown<DefCoastEnemyTeamOption>(), nullptr);
}

TEST_F(CoastTeams, ClosingThePlayersPanelRedrawsTheMap) {
  openTeam(3);
  // Compared with the count so far, because opening the map has already asked for this.
  const std::size_t before = sent("coast.getinfo");
  press("DefCoastPlayerTeamOption/btn_close");
  EXPECT_EQ(sent("coast.getinfo"), before + 1);
}

TEST_F(CoastTeams, UnscoutedMonstersAreQuestionMarksUntilTheyAreScouted) {
  openEnemies();
  EXPECT_EQ(nameIn(0), "Reef Ogre");
  // Team 1 counts as scouted from the start, with status 1 and its names shown. Team 2 has status
  // 0 and unknown names until the request below.
  EXPECT_EQ(textOf("lab_def_rule"), coastWord("word_monster_status1"));
  press("btn_teaminfo_2");
  EXPECT_EQ(lastRequest("coast.monsterteam"), (sfs::Object{{"team", 2}}));
  EXPECT_EQ(nameIn(5), coastWord("word_unknown"));
  EXPECT_EQ(kindIn(5), coastWord("word_roletype_enemy"));
  EXPECT_EQ(textOf("lab_def_rule"), coastWord("word_monster_status0"));

  press("btn_see_info");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "defcoast_seemonster_confirm", 20));
  agree();
  EXPECT_EQ(lastRequest("coast.seemonster"), (sfs::Object{{"team", 2}}));
  EXPECT_EQ(nameIn(2), "Tide Caller");
  tapIn(2, "area_role");
  EXPECT_EQ(lastRequest("coast.monsterinfo"), (sfs::Object{{"mid", 803}}));
}

}  // namespace
