// The books look where the player looks: the good that a banner says was had, and the good that a touched row makes,
// must be in the bag or the count that they name afterwards, and what the player holds is still so after a restart, as
// is every limit that a screen shows.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "battle/battle_layer.h"
#include "client/activity/activity_door.h"
#include "client/activity/activity_requests.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/door/door.h"
#include "client/league/league.h"
#include "client/mail/mail_requests.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "client/soul/soul_requests.h"
#include "core/item_names.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/base/clock.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "screens/adventure/coast/def_coast_factory_layers.h"
#include "screens/adventure/coast/def_coast_mecha_layers.h"
#include "screens/home/hub/home_layer.h"
#include "screens/shop/activity/activity_item_layer.h"
#include "screens/shop/exchange/exchange_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/help_button.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The VIP boxes as a world shows them that has forgotten that VIP 7's was bought, or as another role sees them.
constexpr std::string_view vipSevenForSale = R"({"@": "vipBoxes", "det": [{"@": "activityLine", "detid": 7,
    "items": [{"id": 90001, "qty": 500, "lv": 1000}, {"@": "royalChest", "bagqty": 7}]}]})";

class ShownGoods : public ByHand {
 protected:
  std::vector<std::string> faults() {
    wait(3);
    return books.takeFaults();
  }
  /// The first row's button of that name, once the rows are shown.
  Node* row(std::string_view name, std::size_t index = 0) {
    waitUntil([&] { return sandbox::allNamed(name).size() > index; });
    const auto rows = sandbox::allNamed(name);
    return rows.size() > index ? rows[index] : nullptr;
  }
  void buy(std::string_view name, std::size_t index = 0) {
    press(row(name, index));
    agree();
  }

  sandbox::Ledger books{driver, server};
};

TEST_F(ShownGoods, ABannerOfAGoodThatWasHadNeedsTheGoodInTheBag) {
  model().systemBuff.door = true;
  setVariables({{"repu", 40000}, {"repubuy", 30000}});
  open(LayerId::ExchangeShop, ExchangeTab::Reputation);
  wait(0.2);
  settle();
  buy("btn_exchange");
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("item.exrepu", R"({"!add": {"repubuy": 3000}})");
  buy("btn_exchange");
  EXPECT_THAT(faults(), ElementsAre("item.exrepu: the screen said \"Exchanged!\", yet nothing that the player holds or "
                                    "counts rose"));
}

TEST_F(ShownGoods, TheGoodThatATouchedRowMakesMustArrive) {
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{1});
  settle();
  // Its gold and its whetstones float up; the books hold the gold to its gain, and the whetstones to the row too.
  server.answerNext("act.rec1", R"({"id": 1, "detid": 1, "!add": {"gold": 20000}})");
  press(sandbox::allShown<ActivityItemLayer>().at(0)->node("btn_get"));
  agree();
  EXPECT_THAT(faults(), testing::Contains(
                            testing::HasSubstr("act.rec1: \"Whetstone x10\", which the row makes, did not arrive")));
}

// A won fight's result lists what it brought, the rows of its currencies and the cells of its items: all of it must be
// in the bag or the count afterwards, as at a stage and at the doors.
TEST_F(ShownGoods, TheLootThatAFightsResultListsMustArrive) {
  const auto watchTheFight = [&] {
    BattleLayer* battle = waitFor<BattleLayer>();
    ASSERT_TRUE(battle);
    waitUntil([&] { return battle->isBattleOver(); });
    wait(3);
  };
  open(SceneId::AtlasLevel);
  settle();
  press("btn_level1");
  watchTheFight();
  EXPECT_THAT(faults(), IsEmpty());

  // A world that lists gold and a whetstone that it does not give.
  tap("btn_close");
  ASSERT_TRUE(waitFor<AtlasLevel>());
  server.answerNext("atlas.fight", R"({"@": "stageFight", "gold": 900, "mergold": 0, "exp": 0,
                                       "item": [{"@": "whetstones", "qty": 1, "pos": 30}]})");
  press("btn_level1");
  watchTheFight();
  EXPECT_THAT(faults(), testing::IsSupersetOf({
                            testing::HasSubstr("the loot of 900 gold that the fight's result listed did not arrive"),
                            testing::HasSubstr("did not arrive: no answer gave it"),
                        }));

  open(SceneId::Home);
  openOver(*shown<HomeLayer>(), LayerId::Door);
  press(fmt::format("stage{}", client().door.stage));
  press("btn_fight");
  watchTheFight();
  EXPECT_THAT(faults(), IsEmpty());
}

// Each round of a stage's sweep lists its experience, its gold and its loot by name; all of it must arrive, unless the
// player asked for the loot to be sold.
TEST_F(ShownGoods, TheLootThatASweepsRoundsListMustArrive) {
  const auto sweep = [&] {
    press("btn_wipe");
    waitUntil([] { return !Utility::isSpriteGray(sandbox::named("btn_wipe")); });
    wait(1);
  };
  open(SceneId::AtlasLevel);
  settle();
  press("btn_wipe1");
  wait(0.5);
  press("bg_choose2");
  sweep();
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("atlas.repfight", R"({"gold": 700, "exp": 0, "item": [10001], "!add": {"gold": 500}})");
  server.answerNext("atlas.repfight", R"({"gold": 1, "exp": 0, "item": [1001], "!add": {"gold": 1}})");
  sweep();
  EXPECT_THAT(faults(),
              testing::IsSupersetOf({
                  testing::HasSubstr("atlas.repfight: the loot of 700 gold that round 1 of the sweep listed"),
                  testing::HasSubstr("atlas.repfight: the gain of 1 Whetstone that was shown did not arrive"),
                  testing::HasSubstr("atlas.repfight: the gain of 1 Iron Sword that was shown did not arrive"),
              }));

  // What is sold on the spot is not the bag's.
  press("bg_choose4");
  server.answerNext("atlas.repfight", R"({"gold": 1, "exp": 0, "item": [1001], "!add": {"gold": 1}})");
  sweep();
  EXPECT_THAT(faults(), IsEmpty());
}

// A group buy reserved by touch takes its price and no more; the next day the mailbox tells that its goods came, and
// the bag holds them.
TEST_F(ShownGoods, AGroupBuysGoodsComeByMailTheNextDay) {
  constexpr int runeDust = 10049;
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{12});
  settle();
  const int diamonds = client().getMyIntVar("diamond");
  press(row("btn_get"));
  agree();
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds - 120);
  const auto held = [&] { return server.sampleAnswer("item.getnum", {{"id", runeDust}}).getOr("num", -1); };
  const int dust = held();

  // A launch starts the clock again, at the same hour of the same day.
  relaunch();
  engine::wallClock().advance(24 * 60 * 60);
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  open(LayerId::Mail);
  settle();
  EXPECT_THAT(texts(), testing::Contains("The group buy that you joined is over, and its goods are in your bag."));
  EXPECT_EQ(held(), dust + 5);
  EXPECT_THAT(faults(), IsEmpty());
}

// Until the group buy is over the bag may go without its goods, whatever mail comes; a mail that comes once it is
// over without them is a fault.
TEST_F(ShownGoods, AGroupBuysMailThatComesWithoutItsGoodsIsAFault) {
  receive("act.getlist");
  open(LayerId::Activity, FirstActivity{12});
  settle();
  press(row("btn_get"));
  agree();
  const auto newMail = [&](int id) {
    server.answerNext(
        "sys.getnewmsg",
        fmt::format(R"({{"sys": [{{"id": {}, "type": 1, "time": "$now", "param": 0, "cnt": "Hi."}}]}})", id));
    MailRequests::sendSystemGetNewMsg(0);
  };
  newMail(90001);
  EXPECT_THAT(faults(), IsEmpty());

  engine::wallClock().advance(24 * 60 * 60);
  newMail(90002);
  EXPECT_THAT(faults(), ElementsAre(testing::HasSubstr("act.rec12: \"Pet Biscuit x20\", which the row makes, did not "
                                                       "come with the mail that sys.getnewmsg brought")));
}

// Counts that the world keeps in the records of the player's things: the totem's experience that floats up over its
// bar, the soul fragments that an exchange quotes and the pet's energy that its evolution quotes must move the record
// that the answers tell of, as the practice world's do.
TEST_F(ShownGoods, APriceOrAGainInARecordMovesTheRecord) {
  struct Case {
    std::function<void()> act;
    std::string command, answer, fault;
  };
  model().systemBuff.openPetEvolve = true;
  const std::vector<Case> cases{
      {[&] {
         open(LayerId::Totem);
         settle();
         press("btn_addexp1");
       },
       "wizard.addexp", R"({"@": "totemStep", "goldnum": 3, "addexp": 200, "crit": 2, "!add": {"gold": -2000}})",
       "did not arrive: totem experience went from 7020 to 7020"},
      {[&] {
         SoulRequests::sendExploreGetBag();
         open(LayerId::SoulExchange);
         settle();
         auto* list = sandbox::allShown<ScrollList>(waitFor<SoulExchangeLayer>()).front();
         press(dynamic_cast<UILayer*>(list->getSubNodeByIndex(0)->children().at(1))->node("btn_exchange"));
         agree();
       },
       "exp.exchange", R"({"list": "@soulOffers", "frag": "$kept.soulFragments"})",
       "the price of 10 soul fragments did not arrive: soul fragments went from 46 to 46"},
      {[&] {
         BagRequests::sendEquBody();
         open(LayerId::Pet);
         settle();
         press("btn_evolve");
         agree();
       },
       "pet1.evolve", R"({"pet": {"pos": -9, "eng": 3200}})",
       "the price of 1000 pet energy did not arrive: pet energy of -9 went from 3200 to 3200"},
  };
  // A world that moves nothing first: it keeps the pet as it was, which may evolve again then. Each from home.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.command);
    const auto act = [&] {
      open(SceneId::Home);
      each.act();
    };
    server.answerNext(each.command, each.answer);
    act();
    EXPECT_THAT(faults(),
                ElementsAre(testing::AllOf(testing::StartsWith(each.command), testing::HasSubstr(each.fault))));
    clearPrompts();
    act();
    EXPECT_THAT(faults(), IsEmpty());
    clearPrompts();
  }
}

// Back from a training's fight, the factory tells what the mecha gained, which its record must show; the fight's result
// lists the reputation that the player gained.
TEST_F(ShownGoods, WhatATrainingGaveTheMechaIsInItsRecord) {
  for (HelpType guide : {HelpType::DefCoast, HelpType::DefCoastFactory}) {
    DataBase::saveHelpAutoPopup(static_cast<int>(guide), HelpPopup::shown);
  }
  open(LayerId::DefCoast);
  settle();
  press("btn_factory");
  auto* factory = waitFor<DefCoastFactoryLayer>();
  ASSERT_TRUE(factory);
  auto* lines = dynamic_cast<ScrollList*>(factory->node("area_scrol")->children().front());
  tap(dynamic_cast<UILayer*>(lines->getSubNodeByIndex(0))->find("area_role"));
  // Each training ends where it began, on the mecha's detail.
  const auto train = [&] {
    ASSERT_TRUE(waitFor<DefCoastMechaInfoLayer>());
    press("btn_train");
    ASSERT_TRUE(waitFor<DefCoastMechaTrainLayer>());
    press("btn_dif1");
    BattleLayer* battle = waitFor<BattleLayer>();
    ASSERT_TRUE(battle);
    waitUntil([&] { return battle->isBattleOver(); });
    wait(1);
    EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("+50")));
    EXPECT_THAT(texts(), testing::Not(testing::Contains(testing::HasSubstr("+120"))));
    tap("btn_close");
    ASSERT_TRUE(waitFor<DefCoastMechaInfoLayer>());
    wait(2);
  };
  server.answerNext("coast.train", R"({"@": "coastTrained", "repu": 50, "hon": 20, "mecha": "@mecha",
                                       "!add": {"gold": -20000, "repu": 50}})");
  train();
  EXPECT_THAT(faults(),
              ElementsAre(testing::HasSubstr("the gain of 120 mecha experience that was told did not arrive")));
  clearPrompts();
  train();
  EXPECT_THAT(faults(), IsEmpty());
  // A level that no answer told of before: what the mecha has of it is the server's to know.
  server.answerNext("coast.train", R"({"@": "coastTrained", "repu": 50, "hon": 20, "mecha": {"@": "mecha", "lv": 9},
                                       "!add": {"gold": -20000, "repu": 50}})");
  train();
  EXPECT_THAT(faults(), IsEmpty());
}

TEST_F(ShownGoods, WhatThePlayerHeldIsHeldAfterARestart) {
  const int gold = client().getMyIntVar("gold");
  books.quitting();
  relaunch();
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());

  books.quitting();
  relaunch();
  server.setVariables({{"gold", 7}});
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), testing::Contains(fmt::format("after the restart, gold is 7 where it was {}", gold)));
}

// A group buy reserved yesterday ends with the day, and its goods come with the next answer that looks for new mail,
// here the sign-in after a restart: the world held as the game came back what it held as the game quit, the goods come
// on top, and the screen of the group buy shows the new day's, as it did from the day's start.
TEST_F(ShownGoods, WhatTheSignInBringsAfterARestartIsNoLoss) {
  server.setKept({{"groupBuyDay", server.today()}, {"claim12_1", server.expand(R"("@claimed")")}});
  ActivityRequests::sendActivityInit12(12);
  wait(1);
  constexpr double day = 24 * 60 * 60;
  engine::wallClock().advance(day);
  books.quitting();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
  relaunch();
  // The launch starts the clock again, on the day that the reservation was made.
  engine::wallClock().advance(day);
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
  EXPECT_EQ(server.kept("claim12_1"), sfs::Value());
}

// The VIP screen's own gift, VIP 7's, claimed from a world that says so and keeps nothing, nor gives it: the screen
// that asks again would offer it anew.
TEST_F(ShownGoods, AClaimThatTheWorldDoesNotKeepIsAFault) {
  open(LayerId::Vip);
  press("btn_up");
  server.answerNext("act.rec8", R"({"id": 8, "detid": 7, "cnt": 1, "rec": false, "!add": {"diamond": -500}})");
  press("btn_buy");
  EXPECT_THAT(faults(), ElementsAre("act.rec8: the screen said \"Received!\", yet nothing that the player holds or "
                                    "counts rose"));
  books.quitting();
  EXPECT_THAT(books.takeFaults(),
              ElementsAre("act.rec8 told cnt 1 of \"act id=8 detid=7\", yet act.init8 shows 0",
                          "act.rec8 told rec false of \"act id=8 detid=7\", yet act.init8 shows true"));
}

// The books keep what a claim told for the role that claimed it: another role, as after signing in to another
// account, shows its own lines, and back in the first role its claim is looked for again.
TEST_F(ShownGoods, WhatOneRoleClaimedIsLookedForInItAloneAndAgainWhenItIsBack) {
  open(LayerId::Vip);
  press("btn_up");
  press("btn_buy");
  EXPECT_THAT(faults(), IsEmpty());
  press("btn_close");

  server.setVariables({{"dbid", sandbox::veteran::roleId + 1}});
  server.answerNext("act.init8", vipSevenForSale);
  open(LayerId::Vip);
  EXPECT_THAT(faults(), IsEmpty());
  press("btn_close");

  server.setVariables({{"dbid", sandbox::veteran::roleId}});
  server.answerNext("act.init8", vipSevenForSale);
  open(LayerId::Vip);
  EXPECT_THAT(faults(), ElementsAre("act.rec8 told cnt 1 of \"act id=8 detid=7\", yet act.init8 shows 0",
                                    "act.rec8 told rec false of \"act id=8 detid=7\", yet act.init8 shows true"));
}

// Across a restart each role is held to what it held itself: the one that the game comes back to at once, and another
// when the player comes back to it.
TEST_F(ShownGoods, WhatEachRoleHeldIsHeldAfterARestart) {
  const int gold = client().getMyIntVar("gold");
  const auto playAs = [&](int role, int held) {
    server.setVariables({{"dbid", role}, {"gold", held}});
    open(LayerId::Vip);
    press("btn_close");
  };
  playAs(sandbox::veteran::roleId, gold);
  playAs(sandbox::veteran::roleId + 1, 7);
  EXPECT_THAT(faults(), IsEmpty());

  books.quitting();
  relaunch();
  server.setVariables({{"dbid", sandbox::veteran::roleId}, {"gold", gold}});
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());

  playAs(sandbox::veteran::roleId + 1, 8);
  EXPECT_THAT(faults(), ElementsAre("after the restart, gold is 8 where it was 7"));
}

// What the world showed as the game quit holds for that game day: the player who comes back the next day finds the
// daily task that was collected ready again.
TEST_F(ShownGoods, WhatWasCollectedYesterdayIsNotLookedForToday) {
  open(LayerId::Achieve);
  press(row("btn_get"));
  EXPECT_THAT(faults(), IsEmpty());
  books.quitting();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
  relaunch();
  engine::wallClock().advance(24 * 60 * 60);
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());
}

// The gift bought is still bought after a restart, to the books and to the screen; a world that forgets it then shows
// it for sale again.
TEST_F(ShownGoods, ALimitThatTheWorldForgetsAcrossARestartIsAFault) {
  open(LayerId::Vip);
  press("btn_up");
  press("btn_buy");
  EXPECT_THAT(faults(), IsEmpty());
  books.quitting();
  relaunch();
  ASSERT_TRUE(sandbox::signInAsVeteran(driver, server));
  books.relaunched();
  EXPECT_THAT(books.takeFaults(), IsEmpty());

  open(LayerId::Vip);
  press("btn_up");
  EXPECT_THAT(texts(), testing::Contains(word("btnWord.plist", "btn_buy2")));
  EXPECT_THAT(faults(), IsEmpty());
  press("btn_close");

  // Named once, for the restart, although the claim told otherwise too, and not again by the next look.
  server.answerNext("act.getinfo8", vipSevenForSale);
  open(LayerId::Vip);
  EXPECT_THAT(faults(), ElementsAre("after the restart, act.getinfo8 shows cnt 0 of \"act id=8 detid=7\" where "
                                    "act.init8 showed 1",
                                    "after the restart, act.getinfo8 shows rec true of \"act id=8 detid=7\" where "
                                    "act.init8 showed false"));
  press("btn_close");
  server.answerNext("act.getinfo8", vipSevenForSale);
  open(LayerId::Vip);
  EXPECT_THAT(faults(), IsEmpty());
}

// The tomb's shop names its price in curios of the tab, and the good that it gives for them, in the amount of its row.
TEST_F(ShownGoods, TheCurioShopTakesTheCuriosItNamesAndGivesItsGood) {
  setVariables({{"curio1", 30}});
  open(LayerId::ArchShop);
  wait(0.5);
  buy("btn_exchange", 0);
  buy("btn_exchange", 2);  // five refining stones
  EXPECT_THAT(faults(), IsEmpty());

  const std::string amulet = Utility::getItemName(50001);
  server.answerNext("arch.buy", R"({"!add": {"curio1": -6}})");
  buy("btn_exchange", 0);
  server.answerNext("arch.buy", R"({"!add": {"curio1": -1, "refine": 5}})");
  buy("btn_exchange", 2);
  EXPECT_THAT(faults(),
              ElementsAre("arch.buy: the screen said \"Exchanged!\", yet nothing that the player holds or counts rose",
                          fmt::format("arch.buy: \"{} x1\", which the row makes, did not arrive: {} went from 2 to 2",
                                      amulet, amulet),
                          fmt::format("arch.buy: the price of 2 {} did not arrive: curio1 went from 16 to 15",
                                      Utility::getItemName(90011))));
}

// A banner lets the finger through to the shop under it: the row touched then is the one whose good the confirmation
// names, in that row's amount, and not the row of the purchase that the banner tells of.
TEST_F(ShownGoods, ARowTouchedUnderABannerIsTheRowThatIsBought) {
  setVariables({{"curio1", 30}});
  open(LayerId::ArchShop);
  wait(0.5);
  const std::string glyph = Utility::getItemName(90101);
  buy("btn_exchange", 2);  // five refining stones
  ASSERT_FALSE(shownBanner().empty());
  buy("btn_exchange", 1);  // one glyph, under the banner of the stones
  EXPECT_THAT(faults(), IsEmpty());

  buy("btn_exchange", 2);
  server.answerNext("arch.buy", R"({"!add": {"curio1": -3}})");
  buy("btn_exchange", 1);
  EXPECT_THAT(faults(), ElementsAre(fmt::format("arch.buy: \"{} x1\", which the row makes, did not arrive: {} went "
                                                "from 6 to 6",
                                                glyph, glyph)));
}

// An opener from the bag opens a gem slot, and leaves the bag.
TEST_F(ShownGoods, TheOpenerOfASlotLeavesTheBag) {
  open(LayerId::Forge);
  press("btn_2");
  press("btn_equIcon1");
  server.answerNext("equ.slot1", R"({"pos2": 36})");
  press("btn_gem2");
  agree();
  EXPECT_THAT(faults(), ElementsAre("equ.slot1: the price of one Rare Chisel did not arrive: Rare Chisel went from 1 "
                                    "to 1"));
  press("btn_gem2");
  agree();
  EXPECT_THAT(faults(), IsEmpty());
}

// Each step of a run of reinforcing takes what the forge quotes for it, and the run ends at the level that its
// confirmation showed.
TEST_F(ShownGoods, ARunOfReinforcingTakesEachStepsPriceAndStopsAtItsGoal) {
  open(LayerId::Forge);
  press("btn_equIcon1");
  press("btn_quick_reinforce");
  agree();
  wait(4);
  EXPECT_THAT(faults(), IsEmpty());

  press("btn_equIcon4");
  press("btn_quick_reinforce");
  server.answerNext("equ.reinforce1", R"({"suc": true, "equ": {"@": "armour", "pos": -4, "uplv": 7}})");
  server.answerNext("equ.reinforce1", R"({"suc": true, "equ": {"@": "armour", "pos": -4, "uplv": 12}})");
  agree();
  wait(4);
  const std::string unpaid =
      "equ.reinforce1: the price of one Fine Whetstone that the forge quotes did not arrive: "
      "Fine Whetstone went by 0 and gold by 0";
  EXPECT_THAT(faults(), ElementsAre(unpaid, unpaid,
                                    "equ.reinforce1: reinforced to level 12, past level 10 that the run was to reach"));
}

// What the auction's collection gives is what the last auction's results show as the player's.
TEST_F(ShownGoods, TheAuctionsCollectionGivesWhatTheLastAuctionShowsAsWon) {
  open(LayerId::Auction);
  wait(0.5);
  server.answerNext("auc.getreward", R"({"num": 0})");
  press("btn_get_reward");
  EXPECT_THAT(faults(), ElementsAre("auc.getreward: \"Ruby x1\", which the last auction shows as won, did not arrive: "
                                    "Ruby went from 1 to 1",
                                    "auc.getreward: \"Evolution Stone x5\", which the last auction shows as won, did "
                                    "not arrive: Evolution Stone went from 9 to 9",
                                    "auc.getreward: the screen said \"Received!\", yet nothing that the player holds "
                                    "or counts rose"));
  press("AuctionLayer/btn_close");
  open(LayerId::Auction);
  wait(0.5);
  press("btn_get_reward");
  EXPECT_THAT(faults(), IsEmpty());
}

// A VIP gift is bought at a touch, for the price that its panel shows.
TEST_F(ShownGoods, AVipGiftTakesThePriceItsPanelShows) {
  open(LayerId::Vip);
  press("btn_up");
  // A touch that the waiting overlay takes buys nothing, and the answer that comes next owes the gift nothing.
  server.hold("item.getbox");
  tap("btn_icon");
  frames(2);
  tap("btn_buy");
  server.release("item.getbox");
  EXPECT_THAT(faults(), IsEmpty());
  clearPrompts();
  open(LayerId::Vip);
  press("btn_up");

  server.answerNext("act.rec8", R"({"@": "vipBoxBought", "!add": {"diamond": -400}})");
  press("btn_buy");
  EXPECT_THAT(faults(), ElementsAre("act.rec8: the screen said \"Received!\", yet nothing that the player holds or "
                                    "counts rose",
                                    "act.rec8: the price of 500 diamonds that the gift shows did not arrive: diamond "
                                    "went from 8800 to 8400"));
}

// The egg's rewards stay on its screen, where they rose out of it.
// A drawn card stacks its rewards divided by its factor, and the full amounts float up: the books count those, once.
TEST_F(ShownGoods, WhatADrawnCardGivesMustArriveInFull) {
  open(LayerId::Card);
  press(nodeNamed("btn_card0"));
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("card.draw", R"({"draw": 0, "crit": 2, "gold": 5000, "diam": 20, "!add": {"gold": 2500,
      "diamond": 20}})");
  // A touch two seconds after a draw turns its card back, and the next touch draws.
  press(nodeNamed("btn_card0"));
  const int gold = client().getMyIntVar("gold");
  press(nodeNamed("btn_card1"));
  EXPECT_THAT(faults(), ElementsAre(fmt::format("card.draw: the gain of 5000 gold that was shown did not arrive: gold "
                                                "went from {} to {}",
                                                gold, gold + 2500)));
}

TEST_F(ShownGoods, TheRewardsThatTheEggShowsMustArrive) {
  model().league.leagueInfo.lottery = true;
  open(LayerId::LeagueEgg);
  server.answerNext("lea.lottery", R"({"info": {"@": "leagueExtInfo", "lottery": false},
      "list": {"#": 5, "each": {"gold": 3000, "dia": 0, "hp": 0}}, "!add": {"gold": 2000}})");
  press("btn_egg2");
  EXPECT_THAT(
      faults(),
      ElementsAre("lea.lottery: the gain of 3000 gold that was shown did not arrive: no answer gave 1000 gold"));

  model().league.leagueInfo.lottery = true;
  press("btn_egg3");
  EXPECT_THAT(faults(), IsEmpty());
}

}  // namespace
