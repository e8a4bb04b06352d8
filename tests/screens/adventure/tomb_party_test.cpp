/*
 * Checks the pop-ups around the tomb party: freeing captives, ordering and dismissing helpers, and
 * viewing a room's guards. The fixture loads the tomb data and sets the current room before any of
 * them opens. Tests press buttons and compare prompts and requests; a captive freed in the first
 * pop-up then stands in the party shown by the second.
 */
#include "screens/adventure/tomb/arch_party_layers.h"
#include "tests/screens/adventure/tomb_fixture.h"
#include "ui/figure/action_sprite.h"

namespace {

// The practice captives are Brynn, Cedric and Morgana, for 20000 gold, 30 and 60 diamonds.
class TombParty : public TombTest {
 protected:
  TombParty() {
    receive("arch.init");
    // The guards' request later carries this room as its "no".
    model().arch.curRoomId = 2;
  }
};

TEST_F(TombParty, TheHelpersAreCountedFromNoneBeforeThePartyArrives) {
  // The party is held back so that the label is read before it arrives; it must count from 0 then
  // too.
  server.hold("arch.userteam");
  open(LayerId::ArchRescue);
  EXPECT_EQ(textOf("lab_cur_rescue"), archWord("rescue_num", 0, "2"));
  server.release("arch.userteam");
  settle();
  EXPECT_EQ(textOf("lab_cur_rescue"), archWord("rescue_num", 0, "2"));
  EXPECT_EQ(textOf("lab_name2"), "Cedric");
  EXPECT_EQ(textOf("lab_money3"), "60");
  EXPECT_EQ(textOf("lab_refresh_price"), "10");
}

TEST_F(TombParty, ACaptiveIsFreedAtItsPriceAndJoinsTheParty) {
  open(LayerId::ArchRescue);
  press("btn_use1");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_rescue_by_gold", 20000, "Brynn"));
  agree();
  EXPECT_EQ(lastRequest("arch.userescue"), (sfs::Object{{"mid", 611}, {"type", 1}}));
  // Brynn is already free, so a second press must not send the request again.
  press("btn_use1");
  EXPECT_EQ(sent("arch.userescue"), 1);
  EXPECT_EQ(textOf("lab_cur_rescue"), archWord("rescue_num", 1, "2"));

  press("btn_use2");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_rescue_by_dia", 30, "Cedric"));
  clearPrompts();
  press("btn_view3");
  EXPECT_EQ(lastRequest("arch.rescueinfo"), (sfs::Object{{"mid", 613}}));
}

TEST_F(TombParty, AFullPartyOrUnknownPricesFreeNobody) {
  open(LayerId::ArchRescue);
  // The model is changed directly: three members make a full party, while one leaves room, so the
  // second half can only fail on the prices.
  model().arch.archTeam.resize(3);
  press("btn_use2");
  EXPECT_EQ(shownWarning(), archWord("full_team_num"));
  clearPrompts();

  model().arch.archTeam.resize(1);
  // The list is cut to a single value, which leaves a captive's price unknown. Agreeing is tried
  // all the same and must send nothing.
  model().arch.archInfo.p3 = {100};
  press("btn_use1");
  agree();
  EXPECT_EQ(sent("arch.userescue"), 0);
}

TEST_F(TombParty, ASlotWithoutACaptiveKeepsItsLayoutAndDoesNothing) {
  // Only two captives for three slots: the third shows a dash, and its buttons neither ask nor
  // send.
  server.answerNext("arch.getrescue",
                    R"({"teams": [{"mid": 611, "mname": "Brynn", "cid": 20014, "type": 1, "use": false},
                                                    {"mid": 612, "mname": "Cedric", "cid": 20029, "type": 2, "use": false}]})");
  open(LayerId::ArchRescue);
  EXPECT_EQ(textOf("lab_name3"), "—");
  for (const char* button : {"btn_use3", "btn_view3", "head_area3"}) press(button);
  EXPECT_EQ(sent("arch.userescue") + sent("arch.rescueinfo"), 0);
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(TombParty, ThePlayersOwnPlaceCannotBeDismissedAndShowsThePlayersCard) {
  open(LayerId::ArchRescue);
  press("btn_use1");
  agree();
  press("btn_close");

  open(LayerId::ArchConfigTeam);
  EXPECT_EQ(textOf("lab_name2"), "Brynn");
  EXPECT_FALSE(isShown("btn_fire1"));
  EXPECT_TRUE(isShown("btn_fire2"));
  EXPECT_FALSE(isShown("btn_view3"));

  // The player stands first and Brynn second. Moving the first down swaps them, and the request
  // counts places from 0.
  press("btn_down1");
  EXPECT_EQ(lastRequest("arch.configteam"), (sfs::Object{{"idx", 0}, {"up", false}}));
  EXPECT_EQ(textOf("lab_name1"), "Brynn");

  // Place 1 is now Brynn's, so the button that was hidden for the player is there and names her.
  press("btn_fire1");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_fire", "Brynn"));
  agree();
  EXPECT_EQ(lastRequest("arch.firerescue"), (sfs::Object{{"idx", 0}}));
  EXPECT_FALSE(isShown("btn_view2"));

  // With Brynn gone the player is back in place 1, whose head asks for a player's card and not for
  // a captive's.
  press("head_area1");
  EXPECT_EQ(sent("sys.checkuser"), 1);
  EXPECT_EQ(sent("arch.rescueinfo"), 0);
}

TEST_F(TombParty, TheRoomsGuardsStandInTheirSlotsAndShowTheirDetails) {
  open(LayerId::ArchViewEnemy);
  EXPECT_EQ(lastRequest("arch.monsterlist"), (sfs::Object{{"no", 2}}));
  EXPECT_EQ(textOf("lab_name1"), "Tomb Ogre");
  EXPECT_EQ(textOf("lab_name2"), "Dust Shade");
  EXPECT_EQ(sandbox::allShown<ActionSprite>(nodeNamed("area_role1")).size(), 1u);
  press("area_role2");
  EXPECT_EQ(lastRequest("arch.monsterinfo"), (sfs::Object{{"mid", 602}}));
  // The third slot is empty, so the count stays at the one request for the second guard.
  press("area_role3");
  EXPECT_EQ(sent("arch.monsterinfo"), 1);
}

}  // namespace
