// The practice world refuses as the game's server would, in the states that its answers know, and each refusal is
// seen where a player meets it, and takes nothing. Each leaves a picture in the build folder's "refusals".

#include <fmt/format.h>

#include "battle/battle_layer.h"
#include "client/client.h"
#include "client/door/door.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/paths.h"
#include "screens/adventure/door/door_gate_layer.h"
#include "screens/adventure/door/door_layer.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

class WorldRefusals : public ByHand {
 protected:
  /// What the player sees of the refusal, and its picture.
  std::string seen(std::string_view picture) {
    wait(1);
    const std::filesystem::path folder = sandbox::buildFolder() / "refusals";
    std::filesystem::create_directories(folder);
    driver.screenshot((folder / picture).string());
    EXPECT_THAT(books.takeFaults(), testing::IsEmpty());
    return shownWarning();
  }
  static std::string warning(std::string_view key) { return word("warningWord.plist", key); }
  /// Pays to end the manor's rest after a try, so that exploring may go on.
  void endTheRest() {
    press("btn_clear_cd");
    agree();
    wait(1);
  }

  sandbox::Ledger books{driver, server};
};

TEST_F(WorldRefusals, ABagPageThatTheDiamondsDoNotCover) {
  setVariables({{"diamond", 10}});
  open(LayerId::Bag);
  press("btn_pageup");
  press("flag_bag_lock");
  agree();
  EXPECT_EQ(seen("diamonds_short.png"), warning("no_money"));
  EXPECT_EQ(server.variable("bagpage"), 4);
}

TEST_F(WorldRefusals, AVipGiftAboveThePlayersLevel) {
  open(LayerId::Vip);
  press("btn_down");
  EXPECT_THAT(texts(), testing::Contains("VIP 9 gift"));
  press("btn_buy");
  EXPECT_EQ(seen("vip_too_low.png"), warning("vip_level"));
  EXPECT_EQ(server.variable("diamond"), client().getMyIntVar("diamond"));
}

TEST_F(WorldRefusals, APieceThatTheBagHasNoRoomFor) {
  // One page: thirteen things and three free places.
  setVariables({{"bagpage", 1}});
  open(LayerId::Shop);
  for (const int cell : {0, 1, 2, 3}) {
    press(fmt::format("bag_{}", cell));
    press("btn_buy");
    if (cell < 3) EXPECT_EQ(shownWarning(), "") << cell;
  }
  EXPECT_EQ(seen("bag_full.png"), warning("buy_fullbag"));
}

// Each stay at a manor spends one of the five tries of the day, and starts a rest that exploring waits for.
TEST_F(WorldRefusals, ExploringWithNoTriesLeft) {
  open(LayerId::Manor);
  for (int tries = 5; tries > 0; --tries) {
    press("btn_explore");
    wait(3);
    press("btn_exit");
    wait(3);
    clearPrompts();
    if (tries == 5) {
      press("btn_explore");
      EXPECT_EQ(seen("resting.png"), warning("explore_cd"));
      clearPrompts();
    }
    endTheRest();
  }
  press("btn_explore");
  EXPECT_EQ(seen("no_tries.png"), warning("explore_no_times"));
  EXPECT_EQ(sent("manor.explore"), 7u) << "the world refuses both";
}

// An attack takes ten energy. The game sees the shortage before the world would, and offers more.
TEST_F(WorldRefusals, AnAttackWithoutTheEnergy) {
  open(LayerId::Manor);
  // The third exploring finds Night Watch's manor 4.
  for (int explored = 0; explored < 3; ++explored) {
    press("btn_explore");
    wait(3);
    if (explored < 2) press("btn_exit"), wait(3), endTheRest();
  }
  setVariables({{"hp", 5}});
  press("btn_occupy");
  EXPECT_THAT(seen("energy_short.png"), testing::StartsWith(warning("no_energy")));
  agree();
  wait(1);
  EXPECT_THAT(books.takeFaults(), testing::IsEmpty());
  EXPECT_EQ(client().getMyIntVar("hp"), 45);
  press("btn_occupy");
  EXPECT_EQ(sent("manor.occupy"), 1u);
}

TEST_F(WorldRefusals, EveryThirdFightAtTheMysteryDoorsIsLost) {
  open(SceneId::Home);
  openOver(*shown<HomeLayer>(), LayerId::Door);
  for (int fight = 1; fight <= 3; ++fight) {
    press(fmt::format("stage{}", client().door.stage));
    ASSERT_TRUE(shown<DoorGateLayer>()) << fight;
    press("btn_fight");
    BattleLayer* battle = waitFor<BattleLayer>();
    ASSERT_TRUE(battle) << fight;
    waitUntil([&] { return battle->isBattleOver(); });
    wait(3);
    if (fight == 3) {
      EXPECT_THAT(texts(), testing::Contains(word("battleWord.plist", "defeat")));
      seen("door_lost.png");
    }
    tap("btn_close");
    ASSERT_TRUE(waitFor<DoorLayer>()) << fight;
  }
  EXPECT_EQ(client().door.stage, 5) << "the lost door stays";
}

}  // namespace
