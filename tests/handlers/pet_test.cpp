/*
 * Feeds hand-written pet replies through the handlers and compares the events fired, the bag and
 * the farm with what the reply text says. The pet under test lies in bag cell 3, while position -9
 * takes a second pet or, in one test, a piece of equipment. Replies within a test build on one
 * another, so their order matters.
 */
#include "core/config/pet.h"
#include "client/pet/farm.h"
#include "tests/support/game/with_items.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class PetReplies : public WithItems {
 protected:
  // Returns a copy, so a call shows the pet as it is at that moment and must be repeated after a
  // reply. Cell 3 has to hold a pet, since the result is dereferenced unchecked.
  EmhPet bagPet() const { return *bag.getItemByPos<EmhPet>(3); }
};

TEST_F(PetReplies, TheFarmIsReplacedWholeAndFeedingReplacesThePet) {
  EXPECT_EQ(eventsOf("pet.getfarm",
                     R"({"info": {"food": 3, "land": [{"lv": 1}, {"lv": 2}]}, "tune": {}, "params": {"landpr": 70}})"),
            (Events{"refresh_roleinfo", "refresh_farminfo", "add_enter_helper:5"}));
  EXPECT_EQ(g_pet_iPriceLand, 70);
  EXPECT_EQ(client().farm.food, 3);

  // The farm had two lands and this reply lists one, so a merge by index would leave the second
  // behind.
  EXPECT_EQ(eventsOf("pet.feed",
                     R"({"info": {"land": [{"lv": 3, "time": 120}]}, "pet": {"id": 30002, "pos": -9, "eng": 45}})"),
            (Events{"refresh_farminfo", "refresh_helper:13"}));
  ASSERT_THAT(client().farm.lands, ElementsAre(Field(&FarmLand::lv, 3)));
  // The time runs down from 120 once the reply is read, hence the tolerance of one second.
  EXPECT_NEAR(client().farm.lands[0].time.left(), 120, 1);
  EXPECT_EQ(bag.getItemByPos<EmhPet>(-9)->iEnergy, 45);
  EXPECT_EQ(eventsOf("pet.callfood"), Events{"refresh_foodcall"});
}

TEST_F(PetReplies, EvolvingMovesTheIdOnceAndItsSkillsArePatchedInPlace) {
  const std::string before = bagPet().sName;
  receive("pet1.evolve", R"({"pet": {"pos": 3, "eng": 8}})");
  EXPECT_NE(bagPet().sName, before);
  EXPECT_EQ(bagPet().sName, word("petName.plist", "31001"));
  // The same reply comes a second time: the id has already moved to 31001 and must stay there.
  EXPECT_EQ(eventsOf("pet1.evolve", R"({"pet": {"pos": 3, "eng": 8}})"), Events{"refresh_farminfo"});
  EXPECT_EQ(shownBanner(), info("evolev_ok"));
  EXPECT_EQ(bagPet().iItemId, 31001);
  EXPECT_EQ(bagPet().vEvoSkillList, std::vector<int>(6, 0));

  receive("pet1.evorefsk", R"({"pet": {"pos": 3, "eng": 2, "evosk:bytes": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}})");
  // Ten bytes arrive and eight are kept, while the lock list, absent from this reply, keeps its
  // six entries.
  EXPECT_THAT(bagPet().vEvoSkillList, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(bagPet().vEvoSkillLockList.size(), 6);
  EXPECT_EQ(bagPet().iEnergy, 2);

  EXPECT_EQ(eventsOf("pet1.evolocksk", R"({"pet": {"pos": 3, "evosklk:bytes": [1, 2]}, "tune": {}})"),
            (Events{"refresh_roleinfo", "refresh_farminfo"}));
  // The lock list takes the length of the reply, here two; byte 1 reads as locked and byte 2 as
  // not locked.
  EXPECT_EQ(bagPet().vEvoSkillLockList, (std::vector{true, false}));
}

TEST_F(PetReplies, AnotherKindOfItemIsNeverWrittenToAsAPet) {
  receive("equ.body", R"({"list": [{"id": 1002, "pos": -9}]})");
  const ItemRef worn = bag.getItemByPos(-9);
  for (const char* command : {"pet1.evolve", "pet1.evorefsk", "pet1.evolocksk"}) {
    EXPECT_EQ(eventsOf(command, R"({"pet": {"pos": -9, "eng": 8, "evosklk:bytes": [1]}})"), Events{"refresh_farminfo"});
  }
  // This reply names no position at all, and the equipment at -9 must still be left in place.
  receive("item.use", R"({"peteng": 20})");
  EXPECT_EQ(bag.getItemByPos(-9), worn);

  // A pet without an id is no pet: it takes nobody's place.
  const ItemRef kept = bag.getItemByPos(3);
  for (const char* command : {"pet.learnsk", "pet.feed", "pet1.upgrade", "equ.convert"}) {
    receive(command, R"({"pet": {"id": 0, "pos": 3}, "pos1": 7})");
    EXPECT_EQ(bag.getItemByPos(3), kept) << command;
  }
  receive("equ.craft1", R"({"success": true, "pet": {"id": -4, "pos": -9}})");
  EXPECT_EQ(bag.getItemByPos(-9), worn);
}

TEST_F(PetReplies, AnUpgradeCostsAStoneForEachLevelOfTheMaterial) {
  EXPECT_EQ(eventsOf("pet1.upgrade", R"({"pet": {"id": 30002, "pos": -9, "evo": true, "evolv": 2}, "pos1": 3})"),
            (Events{"refresh_status", "refresh_bagext", "refresh_bag", "craft_succeed"}));
  // The reply says 30002 with evo set, and the stored id is 31002: the evolved form lies 1000
  // above the plain one.
  EXPECT_EQ(idAt(-9), 31002);
  EXPECT_EQ(idAt(3), 0);
  EXPECT_EQ(countAt(5), 2);
}

TEST_F(PetReplies, Refusals) {
  // The wording depends on the command as well as the code: 8 is pet_refresh_full for pet.reffood
  // but error0 for pet.feed.
  expectRefusals({{"pet.clearcd", 26, "pet_clear_cd_fail"},
                  {"pet1.clearallcd", 26, "pet_clear_cd_fail"},
                  {"pet.reffood", 8, "pet_refresh_full"},
                  {"pet.learnsk", 26, "pet_learnskill"},
                  {"pet.locksk", 5, "pet_lock_wrong"},
                  {"pet1.evorefsk", 13, "common_13"},
                  {"pet.feed", 8, "error0"}});
}

}  // namespace
