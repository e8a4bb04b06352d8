// The practice world keeps its books for every answer: it takes only what can be paid, a refusal takes nothing, a
// limit holds across a restart, and what a line shows as held is what the bag holds.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/platform/sfs/wired_client.h"

namespace {

using sfs::Array;
using sfs::Object;

constexpr int ironOre = 10020;

class WorldBooks : public KeptWorld {
 protected:
  using Purse = std::map<std::string, int>;
  Purse purse() {
    Purse counts;
    for (const char* name : {"gold", "diamond", "coupon", "hp", "repu", "refine", "star2", "curio1"}) {
      counts[name] = server->variable(name).getOr(0);
    }
    return counts;
  }
  /// How far doing it moves each counted variable of the player, those that it leaves included.
  template <class Action>
  Purse moves(Action action) {
    Purse moved = purse();
    action();
    for (auto& [name, amount] : moved) amount = server->variable(name).getOr(0) - amount;
    return moved;
  }
  static Purse only(Purse some) {
    for (const char* name : {"gold", "diamond", "coupon", "hp", "repu", "refine", "star2", "curio1"}) {
      some.try_emplace(name, 0);
    }
    return some;
  }
  int held(int id) { return ask("item.getnum", {{"id", id}}).getOr("num", -1); }
  int ret(std::string_view command, const Object& params = {}) { return ask(command, params).getOr("ret", -1); }

  static Object lineOf(const Object& activity, int detid) {
    for (const auto& line : activity.getOr<Array>("det")) {
      if (line.getOr<Object>().getOr("detid", 0) == detid) return line.getOr<Object>();
    }
    return {};
  }
};

// A test's own answer gives what its "!give" lists as a sample's does, and a refused one gives nothing.
TEST_F(WorldBooks, WhatATestsAnswerGivesIsInTheBag) {
  const int before = held(ironOre);
  server->answerNext("arch.reward2", R"({"!give": [{"id": 10020, "qty": 3}]})");
  EXPECT_FALSE(ask("arch.reward2", {{"no", 3}}).contains("!give"));
  EXPECT_EQ(held(ironOre), before + 3);

  server->answerNext("arch.reward2", R"({"ret": 9, "!give": [{"id": 10020, "qty": 3}]})");
  EXPECT_EQ(ret("arch.reward2", {{"no", 3}}), 9);
  EXPECT_EQ(held(ironOre), before + 3);
}

// The forge sells a gem of each colour for the diamonds that its prices list.
TEST_F(WorldBooks, AGemBoughtAtTheForgeTakesItsListedPrice) {
  const Object prices = ask("equ.enterforge").getOr<Object>("price");
  for (const auto& [gem, price] : {std::pair{10014, "bgem"}, {10015, "ygem"}, {10016, "rgem"}}) {
    const int before = held(gem);
    EXPECT_EQ(moves([&] {
                EXPECT_EQ(ret("item.buyprop", {{"itemid", gem}}), 0);
              }),
              only({{"diamond", -prices.getOr(price, 0)}}))
        << gem;
    EXPECT_EQ(held(gem), before + 1) << gem;
  }
}

// Each feed of the totem moves its experience by what the feeding shows, its "addexp" times its "crit", through the
// needs of the pack's steps (a hundred times the row), for the price of the grade being fed. At the eighth level,
// which only evolving passes, a feed is refused for nothing; after evolving, the next grade is fed at its own price.
TEST_F(WorldBooks, ATotemsFeedMovesItsExperienceByWhatItShows) {
  const auto progress = [&](const Object& totem) {
    int total = totem.getOr("exp", 0);
    for (int row = 12; row <= totem.getOr("wid", 0); ++row) total += 100 * row;
    return total;
  };
  const auto blue = [&] { return server->variable("blueeng").getOr(0); };
  Object totem = ask("wizard.getinfo");
  for (int feed = 0; feed < 5; ++feed) {
    const int before = blue();
    const Object fed = ask("wizard.addexp", {{"type", 2}});
    EXPECT_EQ(progress(fed) - progress(totem), fed.getOr("addexp", 0) * fed.getOr("crit", 1)) << feed;
    EXPECT_EQ(blue(), before - 10) << feed;
    totem = fed;
  }
  ASSERT_EQ(totem.getOr("wid", 0), 15);
  const int before = blue();
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.addexp", {{"type", 1}}), 8); }), only({}));
  EXPECT_EQ(ret("wizard.addexp", {{"type", 2}}), 8);
  EXPECT_EQ(blue(), before);
  EXPECT_EQ(ask("wizard.getinfo").getOr("wid", 0), 15);

  ASSERT_EQ(ret("wizard.upgrade"), 0);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.upgrade"), 8); }), only({})) << "the first level evolves nothing";
  totem = ask("wizard.getinfo");
  EXPECT_EQ(totem.getOr("wid", 0), 16);
  for (int feed = 0; feed < 2; ++feed) {
    Object fed;
    EXPECT_EQ(moves([&] { fed = ask("wizard.addexp", {{"type", 1}}); }), only({{"gold", -3000}})) << feed;
    EXPECT_EQ(progress(fed) - progress(totem), fed.getOr("addexp", 0) * fed.getOr("crit", 1)) << feed;
    EXPECT_EQ(fed.getOr("type", 0), 2) << feed;
    totem = fed;
  }
}

// The totem's gold feeds stop at the day's allowance that the screen counts down, by the VIP level: five at none, two
// of which the veteran fed today; the other feeds go on.
TEST_F(WorldBooks, TheTotemsGoldFeedsStopAtTheDaysAllowance) {
  server->setVariables({{"vip", 0}});
  const int allowed = ask("sys.getbuff").getOr<Object>("wizard").getOr<Array>("p1").at(0).getOr(0);
  for (int fed = ask("wizard.getinfo").getOr("goldnum", 0); fed < allowed; ++fed) {
    EXPECT_EQ(ret("wizard.addexp", {{"type", 1}}), 0) << fed;
  }
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.addexp", {{"type", 1}}), 8); }), only({}));
  EXPECT_EQ(ask("wizard.getinfo").getOr("goldnum", 0), allowed);
  EXPECT_EQ(ret("wizard.addexp", {{"type", 3}}), 0);
}

// The free holy water waits for its cool-down, which stays where it was however often the totem is looked at, and
// which a free one starts again. Before it, a holy water pays the price of the day's next one that the screen quotes,
// in diamonds, and a player short of it is refused for nothing. The cool-down outlasts a restart.
TEST_F(WorldBooks, AHolyWaterIsFreeAfterItsCoolDownAndOtherwisePaysTheQuotedPrice) {
  const auto totem = [&] { return ask("wizard.getinfo"); };
  const Array prices = ask("sys.getbuff").getOr<Object>("wizard").getOr<Array>("p2");
  const auto quoted = [&] { return prices.at(static_cast<std::size_t>(totem().getOr("rewardnum", 0))).getOr(0); };
  const auto water = [&] { return server->variable("holywater").getOr(0); };
  const int freeAt = totem().getOr("freetime", 0);
  ASSERT_GT(freeAt, startTime);
  pump(10 * 60);
  EXPECT_EQ(totem().getOr("freetime", 0), freeAt);

  const int price = quoted(), before = water();
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.reward"), 0); }), only({{"diamond", -price}}));
  EXPECT_EQ(water(), before + 40);
  EXPECT_EQ(totem().getOr("freetime", 0), freeAt);
  EXPECT_GT(quoted(), price);
  server->setVariables({{"diamond", quoted() - 1}});
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.reward"), 14); }), only({}));
  EXPECT_EQ(water(), before + 40);
  server->setVariables({{"diamond", 8800}});

  restart();
  EXPECT_EQ(totem().getOr("freetime", 0), freeAt);
  pump(freeAt - static_cast<int>(engine::wallClock().now()));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("wizard.reward"), 0); }), only({}));
  EXPECT_EQ(water(), before + 80);
  EXPECT_EQ(totem().getOr("freetime", 0), freeAt + 60 * 60);
}

// Whatever the feature, a price that the player cannot pay is refused with the code of that shortage: 14 for money,
// which the client prompts for itself, and a feature's own where it has one; nothing at all is taken.
TEST_F(WorldBooks, APriceThatCannotBePaidIsRefusedWithItsShortagesCodeAndTakesNothing) {
  struct Case {
    const char* command;
    Object params;
    Object purse;
    int code;
  };
  const Case cases[] = {
      {"act.rec8", {{"id", 8}, {"detid", 7}}, {{"diamond", 499}}, 14},
      {"act.rec3", {{"id", 3}, {"detid", 3}}, {}, 14},  // 88,888 diamonds
      {"tower.addtimes", {}, {{"diamond", 49}}, 14},
      {"lea.drum", {{"type", 0}}, {{"gold", 4999}}, 14},
      {"lea.summonspring", {}, {{"diamond", 0}}, 14},
      {"lea.callrefine", {}, {{"diamond", 9}}, 14},
      {"exp.summon", {}, {{"diamond", 99}}, 14},
      {"coast.train", {{"type", 1}}, {{"gold", 19999}}, 14},
      {"sys.buyhp", {}, {{"diamond", 0}}, 14},
      {"atlas.fight", {{"sel", 0}}, {{"hp", 4}}, 5},
      {"item.buyprop", {{"itemid", 10015}}, {{"diamond", 7}}, 14},
  };
  // On a new day, whose spring nobody has opened yet.
  pump(24 * 60 * 60);
  for (const Case& each : cases) {
    server->setVariables(each.purse);
    const int before = held(ironOre);
    Object reply;
    EXPECT_EQ(moves([&] { reply = ask(each.command, each.params); }), only({})) << each.command;
    EXPECT_EQ(reply.getOr("ret", -1), each.code) << each.command;
    EXPECT_EQ(held(ironOre), before) << each.command;
    server->setVariables({{"gold", 2500000}, {"diamond", 8800}, {"hp", 160}});
  }
}

// A trade of the fair that its bag cannot take is refused, and gives back the iron ore and the gold that its hook had
// already taken for it.
TEST_F(WorldBooks, ARefusalTakesNothingFromItsHook) {
  for (int bought = 0; bought < 80 && ret("equ.buy", {{"pos", 0}}) == 0; ++bought) {
  }
  ASSERT_EQ(ret("equ.buy", {{"pos", 0}}), 8);
  server->setVariables({{"gold", 2500000}});
  const int ore = held(ironOre);
  Object reply;
  EXPECT_EQ(moves([&] { reply = ask("act.rec4", {{"id", 4}, {"detid", 1}}); }), only({}));
  EXPECT_EQ(reply.getOr("ret", -1), 8);
  EXPECT_EQ(held(ironOre), ore);
  EXPECT_EQ(lineOf(ask("act.getinfo4", {{"id", 4}}), 1).getOr("cnt", -1), 0);
}

// A limit that a line shows holds: the fair's line of three trades three times and then no more, the VIP box and the
// daily task's stars once; and after a restart on the same data what was claimed is still claimed and still refused.
TEST_F(WorldBooks, ALimitIsKeptAndWhatWasClaimedStaysClaimedAfterARestart) {
  for (int trade = 0; trade < 3; ++trade) EXPECT_EQ(ret("act.rec4", {{"id", 4}, {"detid", 1}}), 0) << trade;
  EXPECT_EQ(ret("act.rec4", {{"id", 4}, {"detid", 1}}), 8);
  EXPECT_EQ(ret("act.rec8", {{"id", 8}, {"detid", 1}}), 0);
  EXPECT_EQ(ret("act.rec8", {{"id", 8}, {"detid", 1}}), 8);
  EXPECT_EQ(ret("daytask.rec", {{"type", 1}, {"idx", 0}}), 0);
  EXPECT_EQ(ret("daytask.rec", {{"type", 1}, {"idx", 0}}), 26);

  restart();
  const Object fair = lineOf(ask("act.getinfo4", {{"id", 4}}), 1);
  EXPECT_EQ(fair.getOr("cnt", 0), 3);
  EXPECT_FALSE(fair.getOr("rec", true));
  EXPECT_EQ(lineOf(ask("act.getinfo8", {{"id", 8}}), 1).getOr("cnt", 0), 1);
  EXPECT_EQ(ask("daytask.getinfo").getOr<Array>("list").at(0).getOr<Object>().getOr("rec", 0), 2);
  EXPECT_EQ(moves([&] {
              EXPECT_EQ(ret("act.rec4", {{"id", 4}, {"detid", 1}}), 8);
              EXPECT_EQ(ret("act.rec8", {{"id", 8}, {"detid", 1}}), 8);
              EXPECT_EQ(ret("daytask.rec", {{"type", 1}, {"idx", 0}}), 26);
            }),
            only({}));
}

// The league's day and the coast's mecha are as the player left them after a restart: the drink taken from the spring
// counts among its drinks, the seat taken at the refine is still the player's, and the drill's experience, a part's
// revealed experience and another's upgrade stay the mecha's. The spring's summoner earns the reputation that its
// screen shows.
TEST_F(WorldBooks, WhatTheLeagueAndTheCoastDidTodayStaysDoneAfterARestart) {
  const auto drinks = [&] { return ask("lea.getspringinfo").getOr<Object>("info").getOr("count", -1); };
  const auto seated = [&] {
    const auto seats = ask("lea.getrefinelist").getOr<Array>("list");
    return std::ranges::any_of(seats, [&](const sfs::Value& seat) {
      return seat.getOr<Object>().getOr("userid", 0) == server->variable("dbid").getOr(-1);
    });
  };
  const auto mecha = [&] { return ask("coast.mechainfo", {{"mid", 1}}).getOr<Object>("mecha"); };
  const auto mechaExp = [&] { return mecha().getOr("exp", -1); };
  const auto part = [&](int id) {
    for (const auto& each : mecha().getOr<Array>("pskill")) {
      if (each.getOr<Object>().getOr("id", 0) == id) return each.getOr<Object>();
    }
    return Object{};
  };
  const int before = drinks(), exp = mechaExp();
  ASSERT_FALSE(seated());
  ASSERT_EQ(ret("lea.drinkspring"), 0);
  ASSERT_EQ(ret("lea.joinrefine"), 0);
  const int trained = ask("coast.train", {{"mid", 1}, {"type", 1}}).getOr<Object>("mecha").getOr("exp", -1);
  EXPECT_GT(trained, exp);
  const int hull = part(103).getOr("exp", 0), boiler = part(102).getOr("lv", 0);
  const int revealed = ask("coast.reveal", {{"mid", 1}, {"sid", 103}}).getOr("exp", -1);
  EXPECT_GT(revealed, hull);
  const Object upgraded =
      ask("coast.upgradeskill", {{"mid", 1}, {"sid", 102}}).getOr<Object>("mecha").getOr<Object>("pskill");
  EXPECT_GT(upgraded.getOr("lv", 0), boiler);

  restart();
  EXPECT_EQ(drinks(), before + 1);
  EXPECT_TRUE(seated());
  EXPECT_EQ(mechaExp(), trained);
  EXPECT_EQ(part(103).getOr("exp", -1), revealed);
  EXPECT_EQ(part(102).getOr("lv", -1), upgraded.getOr("lv", 0));
  EXPECT_EQ(part(102).getOr("exp", -1), upgraded.getOr("exp", 0));
}

// The lucky bet shows the bets left and the ceiling that a lucky bet raised, also after a restart, takes its stake only
// from a player who holds it, and makes no bet past the last; the meal gives its energy once for each cool-down.
TEST_F(WorldBooks, TheBetAndTheMealKeepWhatTheirScreensShow) {
  server->setVariables({{"diamond", 99}});
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("act.rec2", {{"id", 2}}), 14); }), only({}));
  server->setVariables({{"diamond", 8800}});
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("act.rec2", {{"id", 2}}), 0); }), only({{"diamond", 207}}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("sys.givehp"), 0); }), only({{"hp", 40}}));

  restart();
  const Object bet = ask("act.getinfo2", {{"id", 2}});
  EXPECT_EQ(bet.getOr("cnt", 0), 2);
  EXPECT_EQ(bet.getOr("up", 0), 999);
  EXPECT_EQ(ask("act.rec2", {{"id", 2}}).getOr("up", 0), 1000);
  EXPECT_EQ(ask("act.rec2", {{"id", 2}}).getOr("cnt", -1), 0);
  EXPECT_EQ(moves([&] {
              EXPECT_EQ(ret("act.rec2", {{"id", 2}}), 8);
              EXPECT_EQ(ret("sys.givehp"), 13);
            }),
            only({}));
  EXPECT_EQ(ask("act.init2", {{"id", 0}}).getOr("cnt", -1), 0);
}

// The group buy's and the flash sale's first lines count the others' reservations and purchases that their news told,
// and the player's own on top of them, before and after a restart.
TEST_F(WorldBooks, ASharedLineNeverCountsLessThanItsNewsSaid) {
  for (const int id : {12, 13}) {
    const auto news = [&](const char* opening) {
      ask(fmt::format("{}{}", opening, id), {{"id", id}});
      const auto told = std::ranges::find(events, fmt::format("act.rec{}", id), &sfs::Event::cmd);
      return told == events.end() ? -1 : told->params.getOr("cnt", -1);
    };
    const int others = news("act.init");
    // The line that the opening shows counts as much as the news that follows it.
    EXPECT_EQ(lineOf(ask(fmt::format("act.getinfo{}", id), {{"id", id}}), 1).getOr("cnt", -1), others) << id;
    EXPECT_EQ(ask(fmt::format("act.rec{}", id), {{"id", id}, {"detid", 1}}).getOr("cnt", -1), others + 1) << id;
    restart();
    EXPECT_EQ(news("act.getinfo"), others + 1) << id;
    EXPECT_EQ(lineOf(ask(fmt::format("act.getinfo{}", id), {{"id", id}}), 1).getOr("cnt", -1), others + 1) << id;
  }
}

// The fair's and the collector's materials show what the bag holds, before and after a trade, and a line whose
// materials the bag lacks is closed and refused.
TEST_F(WorldBooks, AHeldCountIsReadFromTheBag) {
  const auto material = [&](const char* command, int id, int detid) {
    return lineOf(ask(command, {{"id", id}}), detid).getOr<Array>("items").at(0).getOr<Object>();
  };
  EXPECT_EQ(material("act.getinfo4", 4, 1).getOr("bagqty", -1), held(ironOre));
  const int ore = held(ironOre);
  ASSERT_EQ(ret("act.rec4", {{"id", 4}, {"detid", 1}}), 0);
  EXPECT_EQ(held(ironOre), ore - 5);
  EXPECT_EQ(material("act.getinfo4", 4, 1).getOr("bagqty", -1), ore - 5);

  const Object lantern = material("act.getinfo6", 6, 1);
  EXPECT_EQ(lantern.getOr("bagqty", -1), held(lantern.getOr("id", 0)));
  if (lantern.getOr("bagqty", 0) < lantern.getOr("qty", 0)) {
    EXPECT_FALSE(lineOf(ask("act.getinfo6", {{"id", 6}}), 1).getOr("rec", true));
    EXPECT_EQ(ret("act.rec6", {{"id", 6}, {"detid", 1}}), 13);
  }
}

// What each line of the paid and claimed activities lists reaches the player, for the price that it lists.
TEST_F(WorldBooks, ActivityLinesGiveTheGoodsTheyListForTheirPrice) {
  struct Case {
    int id, detid;
    std::map<std::string, int> paid;
    int good, count;
  };
  const Case cases[] = {
      {3, 1, {{"gold", -8000}}, 10003, 5},     // the festival shop's prices come before its goods
      {5, 1, {{"hp", 30}}, 10032, 2},          // the daily top-up's gifts
      {7, 1, {}, 10005, 5},                    // spending's reward, its goal reached
      {8, 7, {{"diamond", -500}}, 40005, 1},   // the VIP box of rank 7
      {10, 1, {{"gold", 50000}}, 10002, 10},   // the diamond rush
      {11, 1, {{"diamond", -100}}, 40004, 1},  // falling prices
      {13, 1, {{"gold", -15000}}, 10044, 3},   // the flash sale
  };
  for (const Case& each : cases) {
    const int before = held(each.good);
    Object reply;
    EXPECT_EQ(moves([&] {
                reply = ask(fmt::format("act.rec{}", each.id), {{"id", each.id}, {"detid", each.detid}});
              }),
              only(each.paid))
        << each.id;
    EXPECT_EQ(reply.getOr("ret", -1), 0) << each.id;
    EXPECT_EQ(reply.getOr("detid", 0), each.detid) << each.id;
    EXPECT_EQ(held(each.good), before + each.count) << each.id;
  }
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("act.rec7", {{"id", 7}, {"detid", 2}}), 13); }), only({}));  // not yet
}

// The answers that quoted one price and took another, or took a price for nothing.
TEST_F(WorldBooks, AnswersTakeWhatTheirScreensQuoteAndGiveWhatTheySay) {
  const Object tower = ask("tower.getinfo");
  const int step = tower.getOr<Object>("params").getOr("add", 0);
  for (int bought = tower.getOr<Object>("info").getOr("bcount", 0); bought < 2; ++bought) {
    EXPECT_EQ(moves([&] { ask("tower.addtimes"); }), only({{"diamond", -(bought + 1) * step}})) << bought;
  }
  // The arena's challenges and the older arena's battles, each bought at the price that was last quoted for it.
  int quoted = ask("arena1.init").getOr("adddia", 0);
  for (int bought = 0; bought < 2; ++bought) {
    Object reply;
    EXPECT_EQ(moves([&] { reply = ask("arena1.addbat"); }), only({{"diamond", -quoted}})) << bought;
    EXPECT_GT(reply.getOr("adddia", 0), quoted);
    quoted = reply.getOr("adddia", 0);
  }
  const int battle = ask("arena.getinfo").getOr<Object>("params").getOr("add", 0);
  for (int bought = ask("arena.getinfo").getOr<Object>("info").getOr("add", 0); bought < 2; ++bought) {
    EXPECT_EQ(moves([&] { ask("arena.addbat"); }), only({{"diamond", -(bought + 1) * battle}})) << bought;
  }

  const int gems = held(10014);
  EXPECT_EQ(moves([&] { ask("equ.remove1", {{"pos", -1}, {"slot", 1}}); }), only({{"gold", -2000}}));
  EXPECT_EQ(held(10014), gems + 1);
  // An opener bought on the spot for the armour of level 60 costs the second tier's price.
  const int opener = ask("equ.enterforge").getOr<Object>("price").getOr("slot2", 0);
  EXPECT_EQ(moves([&] { ask("equ.slot1", {{"pos", -4}, {"pos2", -1}}); }), only({{"diamond", -opener}}));

  EXPECT_EQ(moves([&] { ask("risk.boost"); }), only({{"diamond", -800}, {"repu", 50}}));
  EXPECT_EQ(moves([&] { EXPECT_TRUE(ask("risk.boost").getOr("open", false)); }), only({{"diamond", -800}}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("risk.boost"), 26); }), only({}));

  // The mecha's repairs last as long as the devotion that each takes, and the one after is refused.
  const int devotion = ask("coast.repairinfo").getOr("userval", 0);
  int repairs = 0;
  while (repairs < 100 && ret("coast.repair", {{"mid", 1}}) == 0) ++repairs;
  EXPECT_EQ(repairs, devotion / 100);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("coast.repair", {{"mid", 1}}), 13); }), only({}));

  // The dig's reward is the gold of its last throw, and the coat that the throw showed.
  ask("lot.shake");
  const Object thrown = ask("lot.change").getOr<Object>("info");
  const int coat = thrown.getOr<Object>("coat").getOr("id", 0), coats = held(coat);
  EXPECT_EQ(moves([&] { ask("lot.confirm"); }), only({{"gold", thrown.getOr("gold", 0)}}));
  EXPECT_EQ(held(coat), coats + 1);

  const int amulets = held(50001), glyphs = held(90101);
  EXPECT_EQ(moves([&] { ask("arch.buy", {{"type", 1}, {"id", 50001}}); }), only({{"curio1", -6}}));
  EXPECT_EQ(moves([&] { ask("arch.buy", {{"type", 1}, {"id", 90101}}); }), only({{"curio1", -3}}));
  EXPECT_EQ(held(50001), amulets + 1);
  EXPECT_EQ(held(90101), glyphs + 1);
}

// An opener of the bag opens a gem slot and leaves the bag; a place of the bag that holds none opens nothing.
TEST_F(WorldBooks, AGemSlotTakesItsOpenerFromTheBag) {
  constexpr int chisel = 10009;
  ASSERT_EQ(held(chisel), 1);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("equ.slot1", {{"pos", -4}, {"pos2", 99}}), 27); }), only({}));
  EXPECT_EQ(ret("equ.slot1", {{"pos", -1}, {"pos2", 36}}), 0);
  EXPECT_EQ(held(chisel), 0);
}

// The auction's collection gives, once, the goods that the last auction's results show under the player's name.
TEST_F(WorldBooks, TheAuctionGivesWhatItsResultsShowAsThePlayers) {
  const std::string me = server->variable("nickname").getOr<std::string>();
  std::map<int, int> won;
  for (const auto& result : ask("auc.lastinfo").getOr<Array>("list")) {
    const auto row = result.getOr<Object>();
    const auto good = row.getOr<Object>("item");
    if (row.getOr<std::string>("uname") == me) won[good.getOr("id", 0)] += good.getOr("qty", 0);
  }
  const int waiting = ask("auc.getinfo", {{"id", 0}}).getOr("num", 0);
  EXPECT_EQ(waiting, 2);
  ASSERT_EQ(won.size(), 2u);
  std::map<int, int> expected;
  for (const auto& [id, qty] : won) expected[id] = held(id) + qty;
  ask("auc.getreward");
  for (const auto& [id, qty] : expected) EXPECT_EQ(held(id), qty) << id;
  ask("auc.getreward");
  for (const auto& [id, qty] : expected) EXPECT_EQ(held(id), qty) << "collected once: " << id;
}

// Exploring again and again pays each place's price, and stops where the gold does; selling, and the repeat's craft,
// pay for the souls sold and no more.
TEST_F(WorldBooks, TheSoulRowMakesNoGoldOutOfNothing) {
  server->setVariables({{"gold", 2000 + 4000 + 100}});  // the first two places, and not the third
  Object repeat;
  EXPECT_EQ(moves([&] { repeat = ask("exp.repeat"); }), only({{"gold", -6000}}));
  EXPECT_THAT(repeat.getOr<Array>("souls"), testing::SizeIs(2));
  const auto found = static_cast<int>(ask("exp.getstorage").getOr<Array>("list").size());
  Object craft;
  EXPECT_EQ(moves([&] { craft = ask("exp.repeatcraft", {{"craft", 1}}); }), only({{"gold", 1500 * (found - 4)}}));
  EXPECT_EQ(craft.getOr("gold", 0), 1500 * (found - 4));
  EXPECT_THAT(craft.getOr<Array>("list"), testing::SizeIs(4));
  server->setVariables({{"gold", 100}});
  EXPECT_THAT(ask("exp.repeat").getOr<Array>("souls"), testing::IsEmpty());
  server->setVariables({{"gold", 2500000}});

  const auto row = ask("exp.getstorage").getOr<Array>("list");
  ASSERT_GE(row.size(), 2u);
  const int first = row[0].getOr<Object>().getOr("pos", 0);
  EXPECT_EQ(moves([&] { ask("exp.sell", {{"pos", first}}); }), only({{"gold", 1500}}));
  EXPECT_EQ(moves([&] { ask("exp.sell", {{"pos", first}}); }), only({}));
  EXPECT_EQ(moves([&] { ask("exp.sellall"); }), only({{"gold", 1500 * static_cast<int>(row.size() - 1)}}));
  EXPECT_EQ(ret("exp.sellall"), 10);
}

// The tower's attempts are bought as often a day as the VIP level allows (three at the veteran's seventh) and then
// refused for nothing, as a run is once the day's attempts are spent.
TEST_F(WorldBooks, TheTowersAttemptsStopAtTheVipAllowance) {
  for (int bought = 0; bought < 3; ++bought) EXPECT_EQ(ret("tower.addtimes"), 0) << bought;
  Object reply;
  EXPECT_EQ(moves([&] { reply = ask("tower.addtimes"); }), only({}));
  EXPECT_EQ(reply.getOr("ret", -1), 8);
  EXPECT_EQ(ask("tower.getinfo").getOr<Object>("info").getOr("bcount", -1), 3);

  for (int run = 0; run < 5; ++run) EXPECT_EQ(ret("tower.selfloor", {{"floor", 1}}), 0) << run;
  EXPECT_EQ(ret("tower.selfloor", {{"floor", 1}}), 8);
  EXPECT_EQ(ask("tower.getinfo").getOr<Object>("info").getOr("fcount", -1), 0);
}

// A day's counts start again at the game day's midnight, in the server's zone, and not before: the energy bought, the
// gold exchanged and the tower's attempts, also when the server was down at midnight.
TEST_F(WorldBooks, ADaysCountsStartAgainAtMidnight) {
  const auto counts = [&] {
    const Object tower = ask("tower.getinfo").getOr<Object>("info");
    const Object day = ask("sys.getinfo").getOr<Object>("info");
    return std::vector<int>{day.getOr("bcount", -1), day.getOr("excount", -1), tower.getOr("bcount", -1),
                            tower.getOr("fcount", -1)};
  };
  const std::vector<int> fresh{0, 0, 0, 2};
  ASSERT_EQ(counts(), fresh);
  const auto spend = [&] {
    while (ret("sys.buyhp") == 0) {
    }
    ASSERT_EQ(ret("sys.exgold"), 0);
    while (ret("tower.addtimes") == 0) {
    }
  };
  spend();
  const std::vector<int> spent{8, 1, 3, 5};
  ASSERT_EQ(counts(), spent);

  constexpr int zone = 8 * 60 * 60, day = 24 * 60 * 60;
  const int untilMidnight = day - (startTime + zone) % day;
  pump(untilMidnight - 60);
  EXPECT_EQ(counts(), spent);
  EXPECT_EQ(ret("sys.buyhp"), 8);
  pump(60);
  EXPECT_EQ(counts(), fresh);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("sys.buyhp"), 0); }).at("diamond"), -20);

  // Spent again, then a restart the next day.
  spend();
  restart();
  EXPECT_EQ(counts(), spent);
  pump(day);
  restart();
  EXPECT_EQ(counts(), fresh);
}

// Every count of a day starts again at midnight, whatever the feature: what the first day shows, what one use leaves,
// and what the next day shows.
TEST_F(WorldBooks, EveryCountOfADayStartsAgainAtMidnight) {
  struct Case {
    const char* command;
    Object params;
    const char* look;
    Object lookParams;
    std::vector<std::string> path;
    sfs::Value today, used, nextDay;
  };
  const Case cases[] = {
      {"arena1.addbat", {}, "arena1.init", {}, {"cnt"}, 6, 7, 6},
      {"arena1.addbat", {}, "arena1.init", {}, {"adddia"}, 20, 30, 10},
      {"arena1.challenge", {{"uid", 3004}}, "arena1.init", {}, {"cnt"}, 8, 7, 6},
      {"arena.addbat", {}, "arena.getinfo", {}, {"info", "add"}, 0, 1, 0},
      {"arena.refresh", {}, "arena.getinfo", {}, {"info", "ref"}, 1, 2, 0},
      {"turn.divine", {{"type", 0}, {"idx", 0}}, "turn.init", {}, {"free"}, 1, 0, 1},
      {"lot.shake", {}, "lot.getinfo", {}, {"info", "lottery"}, 3, 2, 3},
      {"chaltour.fight", {}, "chaltour.gethero", {}, {"surplus"}, 3, 2, 3},
      {"manor.addexplore", {}, "manor.getinfo", {}, {"addnum"}, 0, 1, 0},
      {"risk.start", {}, "risk.getinfo", {}, {"info", "risk"}, 3, 2, 3},
      {"risk.rob", {{"uid", 3001}}, "risk.getinfo", {}, {"info", "rob"}, 4, 3, 4},
      {"wizard.addexp", {{"type", 1}}, "wizard.getinfo", {}, {"goldnum"}, 2, 3, 0},
      {"wizard.reward", {}, "wizard.getinfo", {}, {"rewardnum"}, 1, 2, 0},
      {"que.answer", {{"ans", "b"}}, "que.getquestion", {}, {"cur"}, 2, 3, 0},
      {"lea.drum", {{"type", 0}}, "lea.getextinfo", {}, {"info", "drum"}, true, false, true},
      {"lea.lottery", {{"index", 0}}, "lea.getextinfo", {}, {"info", "lottery"}, true, false, true},
      {"lea.drinkspring", {}, "lea.getextinfo", {}, {"info", "drink"}, true, false, true},
      {"lea.joinrefine", {}, "lea.getextinfo", {}, {"info", "refine"}, true, false, true},
      {"act.rec9", {}, "act.getinfo9", {}, {"rec"}, 2, 3, 2},
      {"mcard.rec", {}, "mcard.init", {}, {"rec"}, false, true, false},
      {"coast.train", {{"mid", 1}, {"type", 1}}, "lea.getextinfo", {}, {"info", "train"}, true, false, true},
      {"coast.reveal", {{"mid", 1}, {"sid", 101}}, "lea.getextinfo", {}, {"info", "reveal"}, true, false, true},
      {"lot.change", {}, "lot.getinfo", {}, {"info", "change"}, 0, 1, 0},
  };
  // The month cards, the store's and the first level of the diamond one, are held.
  ask("iap.buyandroid", {{"id", 8}, {"fid", 0}});
  ASSERT_EQ(ret("iap.checkandroid"), 0);
  ASSERT_EQ(ret("mcard.buy", {{"type", 1}}), 0);
  const auto shown = [&](const Case& each) {
    sfs::Value value = ask(each.look, each.lookParams);
    for (const std::string& name : each.path) value = value.getOr<Object>()[name];
    return value;
  };
  for (const Case& each : cases) {
    EXPECT_EQ(shown(each), each.today) << each.look << " before " << each.command;
    EXPECT_EQ(ret(each.command, each.params), 0) << each.command;
    EXPECT_EQ(shown(each), each.used) << each.look << " after " << each.command;
  }
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("coast.train", {{"mid", 1}, {"type", 1}}), 26); }), only({}));
  constexpr int zone = 8 * 60 * 60, day = 24 * 60 * 60;
  pump(day - (startTime + zone) % day);
  for (const Case& each : cases) EXPECT_EQ(shown(each), each.nextDay) << each.look << " the next day";
  // The diamond card pays its level's gold once a day.
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("mcard.rec"), 0); }), only({{"gold", 20000}}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("mcard.rec"), 11); }), only({}));
}

// Somebody opens the league's spring once a day: today Maren has, so a summon is refused and takes nothing, and the
// veteran drinks once. The next day it waits to be opened: the veteran's summon takes its price, earns its reputation
// and is kept across a restart, and its opener drinks nothing from it.
TEST_F(WorldBooks, TheLeaguesSpringOpensOnceADay) {
  const auto spring = [&] { return ask("lea.getspringinfo").getOr<Object>("info"); };
  EXPECT_EQ(spring().getOr("uid", -1), 3012);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lea.summonspring"), 5); }), only({}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lea.drinkspring"), 0); }), only({{"repu", 50}, {"hp", 20}}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lea.drinkspring"), 26); }), only({}));

  pump(24 * 60 * 60);
  EXPECT_EQ(spring().getOr("uid", -1), 0);
  EXPECT_EQ(ret("lea.drinkspring"), 5);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lea.summonspring"), 0); }), only({{"diamond", -50}, {"repu", 1000}}));
  restart();
  EXPECT_EQ(spring().getOr("uid", -1), server->variable("dbid").getOr(0));
  EXPECT_EQ(spring().getOr("count", -1), 0);
  EXPECT_EQ(moves([&] {
              EXPECT_EQ(ret("lea.summonspring"), 5);
              EXPECT_EQ(ret("lea.drinkspring"), 5);
            }),
            only({}));
}

// Each of the tower's three entrances takes the price that the screen quotes beside it, from the prices and the record
// of "tower.getinfo"; a player short of it is refused and keeps the attempt.
TEST_F(WorldBooks, TheTowersEntrancesTakeWhatTheScreenQuotes) {
  const Object tower = ask("tower.getinfo");
  const Object prices = tower.getOr<Object>("params");
  const int record = tower.getOr<Object>("info").getOr("record", 0);
  const int floor1 = prices.getOr("floor1", 0), flooradd = prices.getOr("flooradd", 0), base = prices.getOr("base", 0);
  ASSERT_EQ(record, 62);
  const auto runs = [&] { return ask("tower.getinfo").getOr<Object>("info").getOr("fcount", -1); };
  struct Case {
    int floor;
    Purse price;
  };
  const Case cases[] = {
      {1, {{"gold", -floor1}}},
      {record / 2, {{"gold", -((record / 2 - 1) * flooradd + floor1)}}},
      {record, {{"diamond", -(record - 1) * base}}},
  };
  for (const Case& each : cases) {
    ASSERT_EQ(ret("tower.addtimes"), 0);
    const int before = runs();
    EXPECT_EQ(moves([&] {
                EXPECT_EQ(ret("tower.selfloor", {{"floor", each.floor}}), 0);
              }),
              only(each.price))
        << each.floor;
    EXPECT_EQ(runs(), before - 1);
    ASSERT_EQ(ret("tower.getreward"), 0);
  }
  server->setVariables({{"gold", floor1 - 1}});
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("tower.selfloor", {{"floor", 1}}), 14); }), only({}));
  EXPECT_EQ(runs(), 2);
}

// The boost queue's slots that the player opened, the bids on them, and the boosters of a boost that runs, are the
// world's: the queue shows them after a restart, and the run screen is told of the boosters again, so that it shows the
// queue's button.
TEST_F(WorldBooks, TheBoostQueueIsKeptAcrossARestart) {
  const auto slots = [&] { return ask("risk.getsummon").getOr<Array>("sums").size(); };
  ASSERT_EQ(slots(), 1u);
  ASSERT_EQ(ret("risk.boost"), 0);
  EXPECT_EQ(ask("risk.opensum").getOr("id", -1), 2);
  // A bid of one of the two sizes that the run screen quotes stays on its slot; none other is taken.
  const Object sizes = ask("risk.enter").getOr<Object>("params");
  const int small = sizes.getOr("adddia1", 0);
  const auto bidOn = [&](int slot) {
    for (const auto& each : ask("risk.getsummon").getOr<Array>("sums")) {
      if (each.getOr<Object>().getOr("id", 0) == slot) return each.getOr<Object>().getOr("dia", 0);
    }
    return -1;
  };
  const int opened = bidOn(2);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("risk.adddia", {{"id", 2}, {"dia", small}}), 0); }), only({{"diamond", -small}}));
  EXPECT_EQ(moves([&] {
              EXPECT_EQ(ret("risk.adddia", {{"id", 2}, {"dia", -500}}), 26);
              EXPECT_EQ(ret("risk.adddia", {{"id", 3}, {"dia", small}}), 12);
            }),
            only({}));
  restart();
  EXPECT_EQ(slots(), 2u);
  EXPECT_EQ(bidOn(2), opened + small);
  EXPECT_EQ(bidOn(1), opened);
  ask("risk.enter");
  const auto boosters = std::ranges::find(events, "rec.getsumuser", &sfs::Event::cmd);
  ASSERT_NE(boosters, events.end());
  EXPECT_EQ(boosters->params.getOr<Array>("users").size(), 2u);
  EXPECT_GT(boosters->params.getOr("time", 0), 0);
}

// A group buy's reservation pays its price and gives nothing yet; once the game's day is over, the goods of each line
// reserved come once, by a mail of the system: with the new mail at sign-in, or pushed to a player who is on.
TEST_F(WorldBooks, AGroupBuysGoodsComeByMailWhenItEnds) {
  constexpr int runeDust = 10049, oil = 10010, lance = 2012, day = 24 * 60 * 60;
  const auto groupBuyMails = [](const Array& mails) {
    return std::ranges::count_if(mails, [](const sfs::Value& mail) {
      return mail.getOr<Object>().getOr<std::string>("cnt").starts_with("The group buy");
    });
  };
  const int dust = held(runeDust), oils = held(oil);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("act.rec12", {{"id", 12}, {"detid", 1}}), 0); }), only({{"diamond", -120}}));
  EXPECT_EQ(held(runeDust), dust);
  EXPECT_EQ(groupBuyMails(ask("sys.getnewmsg").getOr<Array>("sys")), 0);

  pump(day);
  restart();
  EXPECT_EQ(groupBuyMails(ask("sys.getnewmsg").getOr<Array>("sys")), 1);
  EXPECT_EQ(held(runeDust), dust + 5);
  EXPECT_EQ(held(oil), oils + 20);
  EXPECT_EQ(groupBuyMails(ask("sys.getnewmsg").getOr<Array>("sys")), 0);
  EXPECT_EQ(held(runeDust), dust + 5);
  EXPECT_TRUE(lineOf(ask("act.getinfo12", {{"id", 12}}), 1).getOr("rec", false)) << "the new day's buy is open";

  const int lances = held(lance);
  ASSERT_EQ(ret("act.rec12", {{"id", 12}, {"detid", 2}}), 0);
  pump(day);
  ask("act.getinfo12", {{"id", 12}});
  const auto mail = std::ranges::find(events, "rec.sysmsg", &sfs::Event::cmd);
  ASSERT_NE(mail, events.end());
  EXPECT_EQ(groupBuyMails({mail->params["msg"]}), 1);
  EXPECT_EQ(held(lance), lances + 1);
}

// A won fight gives what its result lists: the gold (less the mercenaries' share of a stage), the experience, the
// reputation, the star dust and the warrior points that its reply names, and each item of its loot.
TEST_F(WorldBooks, AFightGivesWhatItsResultLists) {
  struct Case {
    const char* command;
    Object params;
  };
  const Case cases[] = {
      {"atlas.fight", {{"sel", 0}}},
      {"atlas.fight", {{"sel", 1}}},
      {"atlas.fight", {{"sel", 2}}},
      {"atlas.actfight", {}},
      {"door.fight", {}},
      {"arena.challenge", {{"uid", 3001}}},
      {"arena.revenge", {}},
      {"tra.fight", {}},
      {"sla.rescue", {}},
      {"risk.rob", {{"uid", 3001}}},
      {"arch.fight", {{"no", 1}}},
      {"room.fight", {}},
      {"sr.updrew", {}},
  };
  const char* counted[] = {"gold", "exp", "repu", "star1", "warrior", "level"};
  for (const Case& each : cases) {
    std::map<std::string, int> before;
    for (const char* name : counted) before[name] = server->variable(name).getOr(0);
    std::map<int, int> heldBefore;
    const Object listed = server->sampleAnswer(each.command, each.params);
    for (const auto& item : listed.getOr<Array>("item")) {
      const int id = item.getOr<Object>().getOr("id", 0);
      heldBefore[id] = held(id);
    }
    const Object reply = ask(each.command, each.params);
    ASSERT_EQ(reply.getOr("ret", -1), 0) << each.command;
    const auto moved = [&](const char* name) { return server->variable(name).getOr(0) - before[name]; };
    EXPECT_EQ(moved("gold"), reply.getOr("gold", 0) - reply.getOr("mergold", 0)) << each.command;
    EXPECT_EQ(moved("repu"), reply.getOr("repu", 0)) << each.command;
    EXPECT_EQ(moved("star1"), reply.getOr("stype", 0) == 1 ? reply.getOr("star", 0) : 0) << each.command;
    if (moved("level") == 0) EXPECT_EQ(moved("exp"), reply.getOr("exp", 0)) << each.command;
    // The doors' state names the warrior points that a door won brings.
    const bool door = each.command == std::string_view("door.fight");
    EXPECT_EQ(moved("warrior"), door ? reply.getOr("warrior", 0) : 0) << each.command;
    std::map<int, int> gained;
    for (const auto& item : reply.getOr<Array>("item")) {
      const auto thing = item.getOr<Object>();
      gained[thing.getOr("id", 0)] += thing.getOr("num", false) ? thing.getOr("curnum", 1) : 1;
    }
    for (const auto& [id, count] : gained) EXPECT_EQ(held(id), heldBefore[id] + count) << each.command << " " << id;
  }
}

// The honour arena sells challenges as often a day as the VIP level allows, one more than the level: "add" says
// whether another may be bought, and one past them is refused for nothing. The next day they are sold again.
TEST_F(WorldBooks, TheHonourArenaSellsChallengesUpToTheVipAllowance) {
  const int allowed = server->variable("vip").getOr(0) + 1;
  ASSERT_TRUE(ask("arena1.init").getOr("add", false));
  for (int bought = 1; bought <= allowed; ++bought) {
    const Object reply = ask("arena1.addbat");
    ASSERT_EQ(reply.getOr("ret", -1), 0) << bought;
    EXPECT_EQ(reply.getOr("add", true), bought < allowed) << bought;
  }
  EXPECT_FALSE(ask("arena1.init").getOr("add", true));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("arena1.addbat"), 8); }), only({}));
  constexpr int zone = 8 * 60 * 60, day = 24 * 60 * 60;
  pump(day - (startTime + zone) % day);
  EXPECT_TRUE(ask("arena1.init").getOr("add", false));
}

// The pet farm's food and a run's ride are drawn again for a card while one is held, and then for the price that the
// screen quotes, which grows with each draw paid today; the paid draws count again from midnight, and neither is drawn
// past the best. A summon of the best ride takes a card, then its price.
TEST_F(WorldBooks, ADrawAgainTakesACardThenItsGrowingPrice) {
  struct Case {
    const char* command;
    const char* look;
    const char* drawn;  // the food kind or the ride, in the look's "info"
    const char* card;   // the cards held, in "tune"
    int cards, price, step;
  };
  const Case cases[] = {
      {"pet.reffood", "pet.getfarm", "food", "pet1", 2, 5, 5},
      {"risk.explore", "risk.enter", "ride", "risk1", 2, 10, 2},
  };
  for (const Case& each : cases) {
    const auto look = [&] { return ask(each.look); };
    const auto paidToday = [&] { return look().getOr<Object>("info").getOr("refresh", -1); };
    ASSERT_EQ(look().getOr<Object>("tune").getOr(each.card, -1), each.cards) << each.command;
    const int paid = paidToday(), from = look().getOr<Object>("info").getOr(each.drawn, -1);
    for (int card = 0; card < each.cards; ++card) {
      EXPECT_EQ(moves([&] { EXPECT_EQ(ret(each.command), 0); }), only({})) << each.command;
    }
    EXPECT_EQ(look().getOr<Object>("tune").getOr(each.card, -1), 0) << each.command;
    EXPECT_EQ(paidToday(), paid) << each.command;
    for (int drawn = from + each.cards; drawn < 4; ++drawn) {
      const int price = each.price + each.step * (paid + drawn - from - each.cards);
      EXPECT_EQ(moves([&] { EXPECT_EQ(ret(each.command), 0); }), only({{"diamond", -price}})) << each.command;
    }
    EXPECT_EQ(look().getOr<Object>("info").getOr(each.drawn, -1), 4) << each.command;
    const int paidBefore = paidToday();
    EXPECT_GT(paidBefore, paid) << each.command;
    EXPECT_EQ(moves([&] { EXPECT_EQ(ret(each.command), 8); }), only({})) << each.command;
    restart();
    EXPECT_EQ(paidToday(), paidBefore) << each.command;
  }
  EXPECT_EQ(ret("risk.summon"), 8);
  ASSERT_EQ(ret("risk.start"), 0);
  ASSERT_EQ(ret("risk.finish"), 0);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("risk.summon"), 0); }), only({}));
  EXPECT_EQ(ask("risk.enter").getOr<Object>("tune").getOr("risk2", -1), 0);

  constexpr int zone = 8 * 60 * 60, day = 24 * 60 * 60;
  pump(day - (startTime + zone) % day);
  EXPECT_EQ(ask("pet.getfarm").getOr<Object>("info").getOr("refresh", -1), 0);
  EXPECT_EQ(ask("risk.enter").getOr<Object>("info").getOr("refresh", -1), 0);
}

// A dig's changes are free as often a day as the configuration gives the VIP level, then take the change card, then
// cost the dig's "change" price and "add" more for each change past the free ones; the day's changes outlast a
// restart. Only a throw that waits to be taken is changed: a change with none gives nothing and takes nothing.
TEST_F(WorldBooks, ATreasureChangeIsFreeThenTakesItsCardThenItsPrice) {
  const Object dig = ask("lot.getinfo");
  const int base = dig.getOr<Object>("params").getOr("change", 0), step = dig.getOr<Object>("params").getOr("add", 0);
  ASSERT_EQ(dig.getOr<Object>("tune").getOr("lott2", -1), 1);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lot.change"), 5); }), only({}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lot.confirm"), 0); }), only({}));
  ASSERT_EQ(ret("lot.shake"), 0);
  constexpr int free = 10;  // "vipchange", from VIP 4 on
  for (int change = 0; change < free + 1; ++change) {
    EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lot.change"), 0); }), only({})) << change;
  }
  EXPECT_EQ(ask("lot.getinfo").getOr<Object>("tune").getOr("lott2", -1), 0);
  // The price goes by the changes made past the free ones, the card's among them, as the screen reckons it.
  for (int paid = 0; paid < 2; ++paid) {
    EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lot.change"), 0); }), only({{"diamond", -(base + (paid + 1) * step)}}))
        << paid;
  }
  ASSERT_EQ(ret("lot.confirm"), 0);
  EXPECT_EQ(ret("lot.change"), 5) << "the throw was taken";
  restart();
  EXPECT_EQ(ask("lot.getinfo").getOr<Object>("info").getOr("change", -1), free + 3);
  ASSERT_EQ(ret("lot.shake"), 0);
  server->setVariables({{"diamond", base + 3 * step - 1}});
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("lot.change"), 14); }), only({}));
}

// A try spent at the manor starts a rest that its map counts down, also after a restart, and exploring waits for its
// end; ending it early costs two diamonds for each minute begun of what is left, and ending none costs nothing.
TEST_F(WorldBooks, TheManorsRestIsKeptAndEndingItCostsWhatIsLeft) {
  const auto rest = [&] { return ask("manor.getinfo").getOr("cdtime", -1); };
  ASSERT_EQ(rest(), 0);
  ASSERT_EQ(ret("manor.explore"), 0);
  ASSERT_EQ(ret("manor.exit"), 0);
  EXPECT_EQ(rest(), 5 * 60);
  pump(100);
  restart();
  EXPECT_EQ(rest(), 200);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("manor.explore"), 11); }), only({}));
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("manor.clearcd"), 0); }), only({{"diamond", -2 * 4}}));
  EXPECT_EQ(rest(), 0);
  EXPECT_EQ(moves([&] { EXPECT_EQ(ret("manor.clearcd"), 0); }), only({}));
  EXPECT_EQ(ret("manor.explore"), 0);
}

}  // namespace
