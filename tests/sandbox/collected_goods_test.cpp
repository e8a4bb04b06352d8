// What a screen says the player was given, received or exchanged is in the bag afterwards, and what was collected once
// stays collected across a restart.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "tests/platform/sfs/wired_client.h"

namespace {

using sfs::Object;

// Rows and steps share one server, so what an earlier request gave is still there for the next;
// counts are therefore compared with a reading taken just before.
class CollectedGoods : public KeptWorld {
 protected:
  // A reply without a number gives -1, so a missing answer cannot pass for an empty bag. Each call
  // is a round trip that clears the recorded events.
  int held(int id) { return ask("item.getnum", {{"id", id}}).getOr("num", -1); }
};

TEST_F(CollectedGoods, EachGoodThatAnAnswerSaysWasHadIsInTheBag) {
  struct Case {
    std::string_view command;
    Object params;
    int id;
    int qty;
  };
  const Case cases[] = {
      {"item.exrepu", {{"sid", 501}}, 20006, 1},
      {"item.exrepu", {{"sid", 503}}, 30002, 1},
      {"item.excoupon", {{"sid", 401}}, 10001, 1},
      {"item.excoupon", {{"sid", 411}}, 40001, 1},
      {"act.rec7", {{"id", 7}, {"detid", 1}}, 10005, 5},
      {"item.getgift", {{"id", 501}}, 40001, 1},
      {"item.getgift", {{"id", 540}}, 40017, 1},
      {"arena1.rechonbox", {{"boxid", 40002}}, 40002, 1},
      {"auc.getreward", {}, 10049, 5},
      {"arena1.recrankbox", {}, 40003, 1},
      {"chaltour.recbox", {}, 40001, 1},
      {"sig.recrew", {{"id", 40002}}, 40002, 1},
  };
  // The fourth check-in readies the check-in box of four.
  ASSERT_EQ(ask("sig.sign").getOr("ret", -1), 0);
  for (const Case& row : cases) {
    SCOPED_TRACE(fmt::format("{} {}", row.command, row.id));
    // Read anew for each row, because several rows give the same good: 40001 comes from a coupon,
    // a gift and the chaltour box.
    const int before = held(row.id);
    ASSERT_EQ(ask(row.command, row.params).getOr("ret", -1), 0);
    EXPECT_EQ(held(row.id), before + row.qty);
  }
}

TEST_F(CollectedGoods, RefiningStonesOfTheGatesShopAreCountedAmongThePlayersVariables) {
  const int stones = server->variable("refine").getOr(0);
  ASSERT_EQ(ask("door.buy", {{"id", 90008}}).getOr("ret", -1), 0);
  EXPECT_EQ(server->variable("refine").getOr(0), stones + 10);
  // The ten stones go to the variable alone. Were they also put in the bag, they would be counted
  // twice.
  EXPECT_EQ(held(90008), 0);
}

TEST_F(CollectedGoods, AnHonourBoxIsOnlyOneOfThoseThatTheListShows) {
  const int before = held(40009);
  ask("arena1.rechonbox", {{"boxid", 40009}});
  EXPECT_EQ(held(40009), before);
}

// A box of the check-ins is ahead until they reach its count, and the check-in that reaches it says that it is ready.
TEST_F(CollectedGoods, ACheckInBoxIsReadyOnceTheCheckInsReachIt) {
  // Asks the server each time, so a reading shows the state after the latest check-in. The index
  // counts from zero: 1 is the box of four check-ins.
  const auto box = [&](std::size_t index) {
    return ask("sig.getinfo").getOr<sfs::Array>("boxes").at(index).getOr<Object>();
  };
  ASSERT_EQ(ask("sig.getinfo").getOr("signcnt", 0), 3);
  EXPECT_EQ(box(1).getOr("cnt", 0), 4);
  // Here 1 means still ahead and 2 ready to collect; the restart test below finds 3 once the box
  // is collected.
  EXPECT_EQ(box(1).getOr("rec", 0), 1);
  // Collecting too early answers 13, while a box already collected answers 8.
  EXPECT_EQ(ask("sig.recrew", {{"id", 40002}}).getOr("ret", -1), 13);
  const Object signed4 = ask("sig.sign");
  EXPECT_EQ(signed4.getOr("id", 0), 40002);
  EXPECT_EQ(signed4.getOr("rec", 0), 2);
  EXPECT_EQ(box(1).getOr("rec", 0), 2);
  EXPECT_EQ(box(2).getOr("rec", 0), 1);
  EXPECT_EQ(ask("sig.recrew", {{"id", 40003}}).getOr("ret", -1), 13);
  // This other kind of check-in counts as well: it is the fifth, and makes box 40003 ready.
  const Object signed5 = ask("sig.agsign");
  EXPECT_EQ(signed5.getOr("id", 0), 40003);
  EXPECT_EQ(box(2).getOr("rec", 0), 2);
  EXPECT_EQ(ask("sig.recrew", {{"id", 40003}}).getOr("ret", -1), 0);
}

TEST_F(CollectedGoods, ACheckInBoxIsCollectedOnceAlsoAfterARestart) {
  const int boxes = held(40002);
  ASSERT_EQ(ask("sig.sign").getOr("ret", -1), 0);
  ASSERT_EQ(ask("sig.recrew", {{"id", 40002}}).getOr("ret", -1), 0);
  // Client and server are both replaced, so whatever is read from here on has come back from the
  // data folder.
  restart();
  EXPECT_EQ(ask("sig.getinfo").getOr<sfs::Array>("boxes").at(1).getOr<Object>().getOr("rec", 0), 3);
  EXPECT_EQ(ask("sig.recrew", {{"id", 40002}}).getOr("ret", -1), 8);
  EXPECT_EQ(held(40002), boxes + 1);
}

TEST_F(CollectedGoods, WhatTheAuctionLeftIsCollectedOnceAlsoAfterARestart) {
  EXPECT_EQ(ask("auc.getinfo").getOr("num", -1), 2);
  ASSERT_EQ(ask("auc.getreward").getOr("ret", -1), 0);
  const int lot = held(10049);
  restart();
  EXPECT_EQ(ask("auc.getinfo").getOr("num", -1), 0);
  // The reply is left open; what matters is that the count read after the first collection does
  // not grow.
  ask("auc.getreward");
  EXPECT_EQ(held(10049), lot);
}

}  // namespace
