/*
 * Plays a league war fight that is cut into bouts, each announced by a card with the two names.
 * One test follows the bouts in order and the other jumps to the third from the list, and both
 * compare the values a fighter starts its bout with. Waiting on the cards keeps the tests in step
 * with the battle.
 */
#include <gmock/gmock.h>

#include "battle/versus/switch_battle_loading.h"
#include "battle/versus/vs_list_layer.h"
#include "sandbox/host/driver/inspector.h"
#include "tests/battle/battle_fixture.h"

namespace {

class LeagueWar : public Battle {
 protected:
  /// Answers the two names on the next card, once it has gone again.
  std::string passCard() {
    waitUntil([] { return shown<SwitchBattleLoading>() != nullptr; }, 30);
    // The names have to be read while the card is still up, before the second wait sees it go.
    const std::string names = textOf("lab_name0") + "-" + textOf("lab_name1");
    waitUntil([] { return shown<SwitchBattleLoading>() == nullptr; });
    return names;
  }
  static std::string health() { return hud("lab_hp0") + " " + hud("lab_hp1"); }
};

}  // namespace

TEST_F(LeagueWar, BoutsFollowEachOtherAndTheSurvivorKeepsWhatItsBarsShow) {
  store("@boutFight");
  stored().vHeroList1[0].iMaxSp = stored().vHeroList1[0].iCurSp = 1000;
  // Aldric drops to 4000 and beats Morgana, 50,2 brings in Varrick, who drops to 2000 and beats
  // Aldric, and 50,1 brings in Brynn. The survivor's values are carried over through its bars,
  // where a full one stands at 99.99, so 4000 comes back as 3999, 2000 as 1999 and 1000 as 999.
  stored().sVideo = "10,0,0,4000,0;10,1,0,0,0;12,1,0,0;-1;50,2;10,1,0,2000,0;10,0,0,0,0;12,0,0,0;-1;50,1;15,0,0";
  watch(SceneId::LeagueWarRace);
  EXPECT_EQ(textOf("lab_league_name1"), "Night Owls");

  EXPECT_EQ(passCard(), "Aldric-Morgana");
  EXPECT_EQ(passCard(), "Aldric-Varrick");
  EXPECT_EQ(health() + " " + hud("lab_sp0"), "3999/5000 3400/3400 999/1000");
  EXPECT_EQ(passCard(), "Brynn-Varrick");
  EXPECT_EQ(health(), "3600/3600 1999/3400");
  playToTheEnd();
  EXPECT_EQ(layout("fight_result.map"), nullptr);

  tap("btn_replay");
  EXPECT_EQ(passCard(), "Aldric-Morgana");
  // A replay starts again from the first bout with full values, not from those of the last one.
  EXPECT_EQ(health(), "5000/5000 3000/3000");
  tap("btn_skip");
  settle();
  EXPECT_EQ(returnedTo, SceneId::LeagueWarRace);

  watch("@boutFight", SceneId::Friend);
  EXPECT_FALSE(shown<SwitchBattleLoading>() || isShown("btn_vs")) << "no other fight is cut into bouts";
}

TEST_F(LeagueWar, TheListJumpsToABoutWithTheValuesThatTheEarlierOnesLeft) {
  watch("@boutFight", SceneId::LeagueWarRace);
  passCard();
  tap("btn_vs");
  waitFor<VsListLayer>();
  wait(0.5);
  EXPECT_THAT(texts(shown<VsListLayer>()), testing::IsSupersetOf({"Bout 1", "Bout 3", "Brynn"}));

  // Index 2 is the button of the third bout.
  tap(sandbox::allNamed("btn_check").at(2));
  settle();
  for (int showing = 0; showing < 2; ++showing) {
    EXPECT_EQ(passCard(), "Brynn-Varrick");
    // Here the earlier bouts were not played, so Varrick's 2000 comes straight from the record and
    // loses nothing to a bar. The replay must repeat this bout alone, from the same values.
    EXPECT_EQ(health() + " " + hud("lab_sp1"), "3600/3600 2000/3400 160/200");
    EXPECT_EQ(barOf("icon_power1"), 50);
    playToTheEnd();
    EXPECT_EQ(hud("lab_hp1"), "0/3400");
    tap("btn_replay");
  }
}
