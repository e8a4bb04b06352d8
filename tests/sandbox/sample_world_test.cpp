// The sample world tells one story: what one answer says, the others say too.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "tests/platform/sfs/wired_client.h"

namespace {

using sfs::Array;
using sfs::Object;

class SampleWorld : public WiredClient {
 protected:
  SampleWorld() { logIn(); }

  static std::vector<int> membersOf(const Object& reply) {
    std::vector<int> ids;
    for (const auto& member : reply.getOr<Array>("list")) ids.push_back(member.getOr<Object>().getOr("uid", 0));
    return ids;
  }

  using Moves = std::map<std::string, int>;
  /// How far doing it moves each of those variables of the player.
  template <class Action>
  Moves moves(std::initializer_list<const char*> variables, Action action) {
    Moves moved;
    for (const char* name : variables) moved[name] = -server->variable(name).getOr(0);
    action();
    for (auto& [name, amount] : moved) amount += server->variable(name).getOr(0);
    return moved;
  }
  int held(int id) { return ask("item.getnum", {{"id", id}}).getOr("num", -1); }

  int headcountListed() {
    for (const auto& league : ask("lea.getrank", {{"lastrank", 1}}).getOr<Array>("list")) {
      if (league.getOr<Object>().getOr("id", 0) == 1) return league.getOr<Object>().getOr("cur", 0);
    }
    return -1;
  }
};

// An agreed applicant is a member in the answer that agrees and ever after; an ignored one is gone from the
// applications; the league's own page and the list of leagues count the same members.
TEST_F(SampleWorld, TheLeagueCountsItsMembersAlikeEverywhere) {
  const Object info = ask("lea.getinfo");
  const int headcount = info.getOr<Object>("league").getOr("cur", 0);
  EXPECT_EQ(headcount, membersOf(info).size());
  EXPECT_EQ(headcountListed(), headcount);

  const auto agreed = membersOf(ask("lea.dealapp", {{"uid", 3014}, {"pass", true}}));
  EXPECT_EQ(agreed.size(), headcount + 1);
  EXPECT_EQ(agreed.back(), 3014);
  ask("lea.dealapp", {{"uid", 3016}, {"pass", false}});

  EXPECT_EQ(ask("lea.getapp").getOr<Array>("list"), Array());
  EXPECT_EQ(membersOf(ask("lea.getmember")), agreed);
  const Object after = ask("lea.getinfo");
  EXPECT_EQ(after.getOr<Object>("league").getOr("cur", 0), headcount + 1);
  EXPECT_EQ(headcountListed(), headcount + 1);
}

// The notice board is filled from the sign-in answer, the one the client reads it from.
TEST_F(SampleWorld, TheSignInBringsTheNoticeBoard) {
  EXPECT_THAT(ask("sys.init").getOr<Array>("popuplist"), testing::SizeIs(testing::Ge(2)));
}

// The prize lists start with the champion's, which is the largest; the league war's first entry is what each member of
// the champion league gains, and its places follow.
TEST_F(SampleWorld, PrizesShrinkFromTheChampionDown) {
  const auto config = server->expand(R"("@config")").getOr<Object>();
  const auto listed = [&](const char* section, const char* name, std::size_t from) {
    const auto values = config.getOr<Object>(section).getOr<Array>(name);
    std::vector<int> numbers;
    for (std::size_t place = from; place < values.size(); ++place) numbers.push_back(values[place].getOr(0));
    return numbers;
  };
  const auto descends = [](const std::vector<int>& numbers) {
    return numbers.size() > 2 && std::ranges::is_sorted(numbers, std::ranges::greater());
  };
  EXPECT_TRUE(descends(listed("tour", "coupon", 0)));
  EXPECT_TRUE(descends(listed("tour", "repu", 0)));
  for (const char* name : {"tourrepu", "tourgold", "tourcoupon"})
    EXPECT_TRUE(descends(listed("league", name, 1))) << name;
}

// The veteran's pets can pay to re-roll their skills and to evolve, as the farm prices those; what the work spends
// comes out of the pet and stays out.
TEST_F(SampleWorld, ThePetsSpendTheirOwnEnergy) {
  const auto prices = ask("pet.getfarm").getOr<Object>("params");
  const int perLevel = prices.getOr("energy", 0);
  const int toEvolve = prices.getOr("evoeng", 0);
  const auto worn = [&](int pos) {
    for (const auto& item : ask("sys.init").getOr<Array>("bodylist")) {
      if (item.getOr<Object>().getOr("pos", 0) == pos) return item.getOr<Object>();
    }
    return Object();
  };
  const auto energyAfter = [&](const char* work, int pos) {
    return ask(work, {{"petpos", pos}}).getOr<Object>("pet").getOr("eng", -1);
  };

  const Object fox = worn(-9);
  const int reroll = perLevel * (fox.getOr("uplv", 0) + 1);
  ASSERT_GE(fox.getOr("eng", 0), reroll + toEvolve);
  EXPECT_EQ(energyAfter("pet.refsk", -9), fox.getOr("eng", 0) - reroll);
  EXPECT_EQ(energyAfter("pet1.evolve", -9), fox.getOr("eng", 0) - reroll - toEvolve);
  EXPECT_EQ(worn(-9).getOr("eng", 0), fox.getOr("eng", 0) - reroll - toEvolve);
  EXPECT_TRUE(worn(-9).getOr("evo", false)) << "an evolved pet stays evolved";
  EXPECT_EQ(worn(-9).getOr("evolv", 0), 1);

  const Object lion = worn(-19);
  const int evolvedReroll = perLevel * (lion.getOr("uplv", 0) + 1) + perLevel * (lion.getOr("evolv", 0) + 1);
  ASSERT_GE(lion.getOr("eng", 0), evolvedReroll);
  EXPECT_EQ(energyAfter("pet1.evorefsk", -19), lion.getOr("eng", 0) - evolvedReroll);
}

// The first chapter's stages have a few foes, and its last a boss of its own, a little above the player.
TEST_F(SampleWorld, TheFirstChapterHasFoesAndABossOfItsOwn) {
  const auto foe = [&](int sel) {
    return ask("atlas.fight", {{"sel", sel}}).getOr<Object>("bat").getOr<Array>("hlist2").at(0).getOr<Object>();
  };
  std::set<std::string> foes, others;
  for (int stage = 0; stage < 9; ++stage) foes.insert(foe(stage).getOr<std::string>("name"));
  for (int chapter = 1; chapter < 8; ++chapter) others.insert(foe(chapter * 100).getOr<std::string>("name"));
  EXPECT_GE(foes.size(), 3);

  const int level = server->variable("level").getOr(0);
  const Object boss = foe(9);
  EXPECT_FALSE(foes.contains(boss.getOr<std::string>("name")));
  EXPECT_FALSE(others.contains(boss.getOr<std::string>("name")));
  EXPECT_GT(boss.getOr("lv", 0), level);
}

// The wheel's waiting prizes are the prizes won and not yet collected, which the player's own list of prizes shows.
TEST_F(SampleWorld, TheWheelKeepsThePrizesItGave) {
  EXPECT_EQ(ask("turn.init", {{"type", 0}}).getOr("itcnt", -1), 0);
  int won = 0;
  for (const int idx : {0, 1, 0}) {
    const Object drawn = ask("turn.divine", {{"type", 0}, {"idx", idx}});
    won += static_cast<int>(drawn.getOr<Array>("reward").size());
    EXPECT_EQ(drawn.getOr("itcnt", -1), won) << idx;
  }
  EXPECT_EQ(ask("turn.init", {{"type", 0}}).getOr("itcnt", -1), won);
  EXPECT_EQ(ask("turn.getreward").getOr("rec", -1), won);
  EXPECT_EQ(ask("turn.init", {{"type", 0}}).getOr("itcnt", -1), 0);
}

// A run takes one of the day's three, and none is left after them; finishing one at once takes the finish card first
// and then the price of finishing.
TEST_F(SampleWorld, TheRiskRunsAreCountedAndFinishingPays) {
  const int finish = ask("risk.enter").getOr<Object>("params").getOr("finish", 0);
  ASSERT_GT(finish, 0);
  std::vector<int> cards, paid;
  for (int run = 0; run < 3; ++run) {
    EXPECT_EQ(ask("risk.start").getOr<Object>("info").getOr("risk", -1), 2 - run) << run;
    const int diamonds = server->variable("diamond").getOr(0);
    cards.push_back(ask("risk.finish").getOr<Object>("tune").getOr("risk3", -1));
    paid.push_back(diamonds - server->variable("diamond").getOr(0));
  }
  EXPECT_THAT(cards, testing::ElementsAre(0, 0, 0));
  EXPECT_THAT(paid, testing::ElementsAre(0, finish, finish));
  EXPECT_EQ(ask("risk.start").getOr("ret", -1), 8);
  EXPECT_EQ(ask("risk.getinfo").getOr<Object>("info").getOr("risk", -1), 0);
}

// Evolving the totem at the top of its grade takes the gold and the things of that step, and nothing when one is short.
TEST_F(SampleWorld, TheTotemEvolvesForItsGoldAndThings) {
  for (int feed = 0; feed < 5; ++feed) ask("wizard.addexp", {{"type", 2}});
  const auto held = [&](int id) { return ask("item.getnum", {{"id", id}}).getOr("num", -1); };
  const int whetstones = held(10001), others = held(10002);
  ASSERT_GE(others, 2);
  server->setVariables({{"gold", 39999}});
  EXPECT_EQ(ask("wizard.upgrade").getOr("ret", -1), 14);
  server->setVariables({{"gold", 50000}});
  EXPECT_EQ(ask("wizard.upgrade").getOr("ret", -1), 0);
  EXPECT_EQ(server->variable("gold"), 10000);
  EXPECT_EQ(held(10001), whetstones - 4);
  EXPECT_EQ(held(10002), others - 2);
}

// Decomposing yields the stars that the screen was quoted, twice as many when doubled, in the player's counts.
TEST_F(SampleWorld, DecompositionYieldsTheStarsOfItsQuote) {
  const auto starsHeld = [&] {
    int stars = 0;
    for (const auto grade : {"star1", "star2", "star3", "star4"}) stars += server->variable(grade).getOr(0);
    return stars;
  };
  for (const auto& [from, doubled] :
       std::vector<std::pair<std::vector<int>, bool>>{{{2, 3, 5}, false}, {{16, 17}, true}}) {
    for (std::size_t slot = 0; slot < from.size(); ++slot) {
      ask("equ.exc", {{"pos1", from[slot]}, {"pos2", 1030 + static_cast<int>(slot)}});
    }
    const int quoted = ask("equ.enter", {{"type", 6}}).getOr<Object>("disen").getOr("star", 0);
    const int before = starsHeld();
    const Object yield = ask("equ.disen", {{"double", doubled}});
    int yielded = 0;
    for (const auto grade : {"star1", "star2", "star3", "star4"}) yielded += yield.getOr(grade, 0);
    EXPECT_EQ(yielded, quoted * (doubled ? 2 : 1)) << doubled;
    EXPECT_EQ(starsHeld() - before, yielded) << doubled;
  }
}

// Merging all leaves the best of the free souls, the first of equals, with the experience of all; a locked one stays.
TEST_F(SampleWorld, MergingAllLeavesTheBestWithTheExperienceOfAll) {
  const Array souls = ask("exp.getbag").getOr<Array>("bag");
  int experience = 0, locked = -1;
  for (const auto& soul : souls) {
    const auto record = soul.getOr<Object>();
    record.getOr("lock", false) ? locked = record.getOr("pos", 0) : experience += record.getOr("exp", 0);
  }
  ask("exp.craftall");
  std::vector<std::pair<int, int>> left;
  for (const auto& soul : ask("exp.getbag").getOr<Array>("bag")) {
    left.emplace_back(soul.getOr<Object>().getOr("pos", 0), soul.getOr<Object>().getOr("exp", 0));
  }
  std::ranges::sort(left);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[1].first, locked);
  // Of the two souls of the best kind, the one of the higher level.
  EXPECT_EQ(left[0], std::pair(1002, experience));
}

// A soul of the exchange costs its fragments and lies in the bag; one that the fragments do not cover is refused.
TEST_F(SampleWorld, TheSoulExchangeTakesTheFragmentsOfItsOffer) {
  const int fragments = ask("exp.getbag").getOr("frag", -1);
  const Object bought = ask("exp.exchange", {{"type", 5}, {"attr", 1}});
  EXPECT_EQ(bought.getOr("frag", -1), fragments - 10);
  const Object bag = ask("exp.getbag");
  EXPECT_EQ(bag.getOr("frag", -1), fragments - 10);
  EXPECT_THAT(bag.getOr<Array>("bag"),
              testing::Contains(Object{{"type", 5}, {"lv", 1}, {"attr", 1}, {"val", 40}, {"exp", 0}, {"pos", 1007}}));
  EXPECT_EQ(ask("exp.exchange", {{"type", 6}, {"attr", 1}}).getOr("ret", -1), 27);
  EXPECT_EQ(ask("exp.getbag").getOr("frag", -1), fragments - 10);
}

// What the market sells goes into the bag: a prop onto its stack, a box into a place of its own.
TEST_F(SampleWorld, TheMarketsGoodsReachTheBag) {
  const auto held = [&](int id) { return ask("item.getnum", {{"id", id}}).getOr("num", -1); };
  const int whetstones = held(10001), chests = held(40005);
  ask("item.buy", {{"id", 101}});
  ask("item.buy", {{"id", 302}});
  EXPECT_EQ(held(10001), whetstones + 1);
  EXPECT_EQ(held(40005), chests + 1);

  // No such offer, and a VIP good sold out: neither charges nor gives.
  const auto diamonds = [&] { return server->variable("diamond").getOr(0); };
  const int coats = held(20046);
  EXPECT_EQ(ask("item.buy", {{"id", 110}}).getOr("ret", -1), 12);
  ask("item.buy", {{"id", 301}});
  const int left = diamonds();
  EXPECT_EQ(ask("item.buy", {{"id", 301}}).getOr("ret", -1), 9);
  EXPECT_EQ(diamonds(), left);
  EXPECT_EQ(held(20046), coats + 1);
}

// A soul picked from the row goes to the bag's first free cell, and the place it leaves is the next find's; picking all
// fills the bag and answers a full bag with the souls that stayed.
TEST_F(SampleWorld, PickedSoulsMoveFromTheRowIntoTheBag) {
  const auto places = [&](std::string_view command, std::string_view list) {
    std::vector<int> at;
    for (const auto& soul : ask(command).getOr<Array>(list)) {
      at.push_back(soul.getOr<Object>().getOr("pos", 0));
    }
    std::ranges::sort(at);
    return at;
  };
  const auto row = [&] { return places("exp.getstorage", "list"); };
  const auto bag = [&] { return places("exp.getbag", "bag"); };
  ask("exp.pick", {{"pos", 2001}});
  EXPECT_EQ(row(), (std::vector{2000, 2002, 2003}));
  EXPECT_EQ(bag(), (std::vector{1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007}));
  ask("exp.doonce");
  ask("exp.doonce");
  EXPECT_EQ(row(), (std::vector{2000, 2001, 2002, 2003, 2004}));

  const Object all = ask("exp.pickall");
  EXPECT_EQ(all.getOr("ret", -1), 8);
  EXPECT_THAT(all.getOr<Array>("list"), testing::SizeIs(1));
  EXPECT_EQ(row(), (std::vector{2004}));
  EXPECT_EQ(bag().size(), 12u);
  EXPECT_EQ(ask("exp.pick", {{"pos", 2004}}).getOr("ret", -1), 8);
  EXPECT_EQ(row(), (std::vector{2004}));
}

// The equipment shop's refresh is paid before its offer's time is out, and a look at it does not put the time back;
// an amulet's hole is paid as it opens; a mecha's repair pays the reputation that it shows.
TEST_F(SampleWorld, RefreshesHolesAndRepairsPayWhatTheyShow) {
  const auto variable = [&](const char* name) { return server->variable(name).getOr(0); };
  const int freeIn = ask("equ.shop", {{"refresh", false}}).getOr<Object>("shop").getOr("ltime", -1);
  EXPECT_GT(freeIn, 0);
  const int diamonds = variable("diamond");
  ask("equ.shop", {{"refresh", true}});
  EXPECT_EQ(variable("diamond"), diamonds - 10);
  EXPECT_LE(ask("equ.shop", {{"refresh", false}}).getOr<Object>("shop").getOr("ltime", -1), freeIn);
  EXPECT_EQ(variable("diamond"), diamonds - 10);

  ask("amu.slot", {{"pos", -1}, {"pos2", 2}});
  EXPECT_EQ(variable("diamond"), diamonds - 60);

  const int reputation = variable("repu");
  EXPECT_EQ(ask("coast.repair", {{"mid", 1}}).getOr("repu", -1), 10);
  EXPECT_EQ(variable("repu"), reputation + 10);
}

// A mecha's detail quotes a reveal at its step of diamonds for each reveal so far, and counts on by one for each that
// it sends without asking again; every reveal takes what was quoted for it, and the next detail counts them all.
TEST_F(SampleWorld, ARevealTakesThePriceThatTheDetailQuoted) {
  const Object detail = ask("coast.mechainfo", {{"mid", 1}});
  const int step = detail.getOr("dia", 0), count = detail.getOr("count", 0);
  ASSERT_GT(step * count, 0);
  std::vector<int> paid;
  for (const int part : {101, 103}) {
    const int diamonds = server->variable("diamond").getOr(0);
    ask("coast.reveal", {{"mid", 1}, {"sid", part}});
    paid.push_back(diamonds - server->variable("diamond").getOr(0));
  }
  EXPECT_THAT(paid, testing::ElementsAre(step * count, step * (count + 1)));
  EXPECT_EQ(ask("coast.mechainfo", {{"mid", 1}}).getOr("count", 0), count + 2);
}

// A training takes the price of its difficulty and gives its reputation and league honour; a repair takes the devotion
// that it was quoted, which the next quote has spent; an upgrade takes the league's honour that it was quoted.
TEST_F(SampleWorld, TheMechaFactoryTakesWhatItQuoted) {
  const auto honour = [&] { return ask("coast.leainfo").getOr("hon", 0); };
  const Object terms = ask("coast.inittrain");
  for (const auto& [type, currency, price] :
       {std::tuple{1, "gold", "gold1"}, {2, "diamond", "dia2"}, {3, "diamond", "dia3"}}) {
    const int honourBefore = honour();
    Moves quoted{{"gold", 0}, {"diamond", 0}, {"repu", terms.getOr(fmt::format("repu{}", type), 0)}};
    quoted[currency] = -terms.getOr(price, 0);
    EXPECT_EQ(moves({"gold", "diamond", "repu"},
                    [&] {
                      ask("coast.train", {{"mid", 1}, {"type", type}});
                    }),
              quoted)
        << type;
    EXPECT_EQ(honour() - honourBefore, terms.getOr(fmt::format("hon{}", type), 0)) << type;
    // The mecha trains once a day.
    pump(24 * 60 * 60);
  }

  const Object quote = ask("coast.repairinfo");
  const Object repaired = ask("coast.repair", {{"mid", 1}});
  EXPECT_EQ(repaired.getOr("userval", 0), quote.getOr("userval", 0) - quote.getOr("needval", 0));
  EXPECT_EQ(ask("coast.repairinfo").getOr("userval", 0), repaired.getOr("userval", 0));
  const int durable = repaired.getOr<Object>("mecha").getOr("durable", 0);
  EXPECT_EQ(ask("coast.repair", {{"mid", 1}}).getOr<Object>("mecha").getOr("durable", 0), durable + 1);

  const int price = ask("coast.upgradeinfo", {{"mid", 1}, {"sid", 102}}).getOr("hon", 0);
  const int honourBefore = honour();
  ASSERT_GE(honourBefore, price);
  ask("coast.upgradeskill", {{"mid", 1}, {"sid", 102}});
  EXPECT_EQ(honour(), honourBefore - price);
}

// What a tomb room holds is the player's once it is taken, and the gold and reputation that a room shows on the way
// come with the answer that shows them; a won guess's prize is bought at its price, with the stones of its room.
TEST_F(SampleWorld, WhatATombRoomShowsIsWhatItGives) {
  const std::map<int, std::string> counted{{90002, "gold"}, {90008, "refine"}, {90006, "hp"}, {90010, "curio0"}};
  // A room's rewards as the last answer that showed them listed them, taken.
  const auto take = [&](const Array& reward, int room) {
    ASSERT_FALSE(reward.empty()) << room;
    std::map<int, int> before;
    for (const auto& [id, variable] : counted) before[id] = server->variable(variable).getOr(0);
    for (const sfs::Value& each : reward)
      before.try_emplace(each.getOr<Object>().getOr("id", 0), held(each.getOr<Object>().getOr("id", 0)));
    ask("arch.reward2", {{"no", room}});
    for (const sfs::Value& each : reward) {
      const int id = each.getOr<Object>().getOr("id", 0);
      const int now = counted.contains(id) ? server->variable(counted.at(id)).getOr(0) : held(id);
      EXPECT_EQ(now - before.at(id), each.getOr<Object>().getOr("num", 0)) << room << ": " << id;
    }
  };
  for (const int room : {1, 3, 4, 5, 6}) take(ask("arch.enter", {{"no", room}}).getOr<Array>("reward"), room);

  Object shown;
  for (const auto& [command, room] :
       {std::pair{"arch.enter", 8}, {"arch.goto", 8}, {"arch.fight", 2}, {"arch.fight", 2}}) {
    const Moves moved = moves({"gold", "repu"}, [&] { shown = ask(command, {{"no", room}}); });
    EXPECT_EQ(moved, (Moves{{"gold", shown.getOr("gold", 0)}, {"repu", shown.getOr("repu", 0)}})) << command;
  }
  // The beaten monster's amulet, and what lies behind the deep passage once it has been gone through.
  take(ask("arch.enter", {{"no", 2}}).getOr<Array>("reward"), 2);
  take(ask("arch.goto", {{"no", 8}}).getOr<Array>("reward"), 8);

  const int stones = ask("arch.enter", {{"no", 7}}).getOr<Array>("reward").at(0).getOr<Object>().getOr("num", 0);
  for (const int hand : {3, 2, 1}) {
    const Moves moved = moves({"repu"}, [&] { shown = ask("arch.guess", {{"no", 7}, {"use", hand}}); });
    EXPECT_EQ(moved, (Moves{{"repu", shown.getOr("repu", 0)}})) << hand;
  }
  const int prize = shown.getOr<Object>("reward").getOr("id", 0), boxes = held(prize);
  EXPECT_EQ(moves({"gold", "refine"},
                  [&] {
                    ask("arch.exchange", {{"no", 7}});
                  }),
            (Moves{{"gold", -shown.getOr("gold", 0)}, {"refine", stones}}));
  EXPECT_EQ(held(prize), boxes + 1);
}

// The tomb's check, its captives, its shop and its upgrades take the prices that their screens were told, and give
// what they offer.
TEST_F(SampleWorld, TheTombTakesThePricesThatItQuoted) {
  const std::initializer_list<const char*> purse{"gold", "diamond", "refine", "curio0", "curio1", "curio2", "curio3"};
  const auto only = [&](Moves some) {
    for (const char* name : purse) some.try_emplace(name, 0);
    return some;
  };
  const Object init = ask("arch.init");
  Object shown;
  EXPECT_EQ(moves(purse, [&] { shown = ask("arch.check"); }),
            only({{"gold", -init.getOr("p5", 0)},
                  {"curio0", -1},
                  {fmt::format("curio{}", shown.getOr("type", 0)), shown.getOr("num", 0)}}));

  const Array prices = init.getOr<Array>("p3");
  const Array captives = ask("arch.getrescue").getOr<Array>("teams");
  ASSERT_EQ(captives.size(), prices.size());
  for (std::size_t slot = 0; slot < captives.size(); ++slot) {
    const auto captive = captives[slot].getOr<Object>();
    EXPECT_EQ(moves(purse,
                    [&] {
                      ask("arch.userescue", {{"mid", captive["mid"]}, {"type", captive["type"]}});
                    }),
              only({{slot == 0 ? "gold" : "diamond", -prices[slot].getOr(0)}}))
        << slot;
  }

  server->setVariables({{"curio2", 100}});  // enough for both goods
  const Array goods = ask("arch.getshop", {{"type", 2}}).getOr<Array>("list");
  ASSERT_EQ(goods.size(), 4u);
  const auto stones = goods[2].getOr<Object>(), box = goods[3].getOr<Object>();
  EXPECT_EQ(moves(purse,
                  [&] {
                    ask("arch.buy", {{"type", 2}, {"id", stones["id"]}});
                  }),
            only({{"curio2", -stones.getOr("price", 0)}, {"refine", stones.getOr("num", 0)}}));
  const int boxes = held(box.getOr("id", 0));
  EXPECT_EQ(moves(purse,
                  [&] {
                    ask("arch.buy", {{"type", 2}, {"id", box["id"]}});
                  }),
            only({{"curio2", -box.getOr("price", 0)}}));
  EXPECT_EQ(held(box.getOr("id", 0)), boxes + 1);

  const auto upgrade = ask("arch.getcurioreveal", {{"first", true}}).getOr<Array>("list").at(0).getOr<Object>();
  EXPECT_EQ(moves(purse,
                  [&] {
                    ask("arch.curioreveal", {{"index", 0}});
                  }),
            only({{"gold", -upgrade.getOr("gold", 0)}, {"curio2", -upgrade.getOr("curio", 0)}, {"curio3", 1}}));
  const auto after = ask("arch.getcurioreveal", {{"first", false}}).getOr<Array>("list").at(0).getOr<Object>();
  EXPECT_EQ(after.getOr("reveal2", 0), upgrade.getOr("reveal2", 0) - upgrade.getOr("reveal1", 0));
}

// A price that grows with what was done before is the one that its screen works out from what it was told last: the
// soul bag's cells, energy, a run's blessings, a coat's locks, which a new roll lets go of, and the places of
// exploring.
TEST_F(SampleWorld, GrowingPricesAreThoseThatTheScreensWorkOut) {
  const auto number = [&](const char* name) { return server->variable(name).getOr(0); };
  const auto lockedCells = [&] {
    for (const auto& item : ask("sys.init").getOr<Array>("bodylist")) {
      if (item.getOr<Object>().getOr("pos", 0) == -20) return item.getOr<Object>().getOr<sfs::Bytes>("evosklk");
    }
    return sfs::Bytes();
  };
  const auto energyPrices = server->expand(R"("@systemParams")").getOr<Object>().getOr<Array>("hppr");
  const Object blessing = ask("risk.enter").getOr<Object>("params");
  const int lockPrice = server->expand(R"("@coatEvoPrices")").getOr<Object>().getOr("lockdia", 0);
  struct Case {
    const char* what;
    const char* currency;
    int rounds;
    std::function<int()> quote;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"two more soul cells", "diamond", 3,
       [&] {
         const Object terms = ask("exp.getpara");
         const int open = number("soulcnt");
         return (open + 1 - terms.getOr("init", 0) + open + 2 - terms.getOr("init", 0)) * terms.getOr("dia", 0);
       },
       [&] {
         ask("exp.addbag", {{"pos", 1000 + number("soulcnt") + 1}});
       }},
      {"energy", "diamond", 8,
       [&] {
         const int bought = ask("sys.getinfo").getOr<Object>("info").getOr("bcount", 0);
         return energyPrices.at(bought < 1 ? 0 : bought < 6 ? 1 : bought < 21 ? 2 : 3).getOr(0);
       },
       [&] { ask("sys.buyhp"); }},
      {"a blessing", "diamond", 5,
       [&] {
         const int blessed = ask("risk.getinfo").getOr<Object>("info").getOr("bless", 0);
         return blessing.getOr("bless", 0) + blessing.getOr("bladd", 0) * blessed;
       },
       [&] { ask("risk.bless"); }},
      {"a coat's lock", "diamond", 3,
       [&] { return lockPrice * static_cast<int>(1 + std::ranges::count(lockedCells(), 1)); },
       [&] {
         ask("coat.evolocksk", {{"pos", -20}, {"skpos", static_cast<int>(std::ranges::count(lockedCells(), 1))}});
       }},
      {"exploring", "gold", 3,
       [&] {
         const Object row = ask("exp.getstorage");
         return row.getOr<Object>("params")
             .getOr<Array>("price")
             .at(row.getOr<Object>("info").getOr("step", 0))
             .getOr(0);
       },
       [&] { ask("exp.doonce"); }},
  };
  for (const Case& each : cases) {
    for (int round = 0; round < each.rounds; ++round) {
      const int quoted = each.quote(), before = number(each.currency);
      ASSERT_GT(quoted, 0) << each.what;
      each.act();
      EXPECT_EQ(before - number(each.currency), quoted) << each.what << " " << round;
    }
  }
  EXPECT_EQ(lockedCells(), (sfs::Bytes{1, 1, 1, 1, 0}));
  const int diamonds = number("diamond");
  ask("coat.evounlocksk", {{"pos", -20}, {"skpos", 1}});
  EXPECT_EQ(lockedCells(), (sfs::Bytes{1, 0, 1, 1, 0}));
  EXPECT_EQ(number("diamond"), diamonds);
  ask("coat.reset", {{"pos", -20}});
  EXPECT_EQ(lockedCells(), (sfs::Bytes{0, 0, 0, 0, 0})) << "a new roll lets go of the locks";
  ask("coat.evolocksk", {{"pos", -20}, {"skpos", 0}});
  EXPECT_EQ(number("diamond"), diamonds - lockPrice);
  ask("coat.evolocksk", {{"pos", -20}, {"skpos", 1 << 30}});
  EXPECT_EQ(lockedCells(), (sfs::Bytes{1, 0, 0, 0, 0})) << "a cell past any coat's locks nothing";
  EXPECT_EQ(number("diamond"), diamonds - lockPrice);
  EXPECT_EQ(ask("risk.bless").getOr("ret", 0), 8) << "a run takes five blessings at most";
}

// Ending a plot's rest costs a diamond for each half hour begun of what the farm last told was left of it, and ending
// them all the sum of those.
TEST_F(SampleWorld, EndingARestCostsWhatIsLeftOfIt) {
  const auto quote = [&](std::initializer_list<int> plots) {
    const Object farm = ask("pet.getfarm");
    const Array land = farm.getOr<Object>("info").getOr<Array>("land");
    int price = 0;
    for (const int plot : plots) {
      const int left = land.at(static_cast<std::size_t>(plot)).getOr<Object>().getOr("time", 0);
      price += (left + 1799) / 1800 * farm.getOr<Object>("params").getOr("clear", 0);
    }
    return price;
  };
  const auto paid = [&](auto act) { return -moves({"diamond"}, act).at("diamond"); };
  ask("pet.feed", {{"petpos", -9}, {"landidx", 0}});
  const int fed = quote({0});
  EXPECT_EQ(fed, 16);
  EXPECT_EQ(paid([&] { ask("pet.clearcd", {{"index", 0}}); }), fed);
  EXPECT_EQ(quote({0}), 0);
  ask("pet.feed", {{"petpos", -9}, {"landidx", 2}});
  const int all = quote({0, 1, 2});
  EXPECT_EQ(all, 17);
  EXPECT_EQ(paid([&] { ask("pet1.clearallcd"); }), all);
  EXPECT_EQ(paid([&] { ask("pet1.clearallcd"); }), 0);
}

// A good of the gate's shop and a trade of the fair take the price that their lines show and give the item that they
// offer; the fair's trade gives up its materials.
TEST_F(SampleWorld, ShopsAndTradesGiveWhatTheirLinesOffer) {
  server->setVariables({{"warrior", 500}});
  for (const auto& each : ask("door.getshop").getOr<Array>("list")) {
    const auto good = each.getOr<Object>();
    const int id = good.getOr("id", 0);
    if (id >= 50000) continue;  // not a thing of the bag
    const int before = held(id);
    EXPECT_EQ(moves({"warrior"}, [&] { ask("door.buy", {{"id", id}}); }).at("warrior"), -good.getOr("price", 0)) << id;
    EXPECT_EQ(held(id), before + good.getOr("num", 0)) << id;
  }
  EXPECT_EQ(ask("door.buy", {{"id", 10001}}).getOr("ret", 0), 12);

  const auto line = ask("act.getinfo4", {{"id", 4}}).getOr<Array>("det").at(0).getOr<Object>();
  const Array items = line.getOr<Array>("items");
  const auto material = items.at(0).getOr<Object>(), gold = items.at(1).getOr<Object>(),
             made = items.back().getOr<Object>();
  ASSERT_EQ(gold.getOr("id", 0), 90002);
  const int materials = held(material.getOr("id", 0)), makes = held(made.getOr("id", 0));
  EXPECT_EQ(moves({"gold"},
                  [&] {
                    ask("act.rec4", {{"id", 4}, {"detid", line["detid"]}});
                  })
                .at("gold"),
            -gold.getOr("qty", 0));
  EXPECT_EQ(held(made.getOr("id", 0)), makes + made.getOr("qty", 0));
  EXPECT_EQ(held(material.getOr("id", 0)), std::max(0, materials - material.getOr("qty", 0)));
}

}  // namespace
