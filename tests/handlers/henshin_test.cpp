/*
 * Checks how replies about transformations merge into the client's henshin state. The replies
 * differ in what a missing field means: phan.init resets it, while phan.create and phan.getinfo
 * leave the earlier value alone. The tests therefore send a full reply first and a partial one
 * after it, then compare several fields at once.
 */
#include "client/henshin/henshin.h"

#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;

class HenshinReplies : public SignedIn {
 protected:
  const HenshinInfo& henshin = client().henshin;
};

TEST_F(HenshinReplies, DetailsForgetWhatIsAbsentWhileATransformationKeepsIt) {
  receive("phan.getlist", R"({"acts": [{"id": 1}, {"id": 2, "name": "Wolf"}]})");
  // An empty list does not clear the two acts received before it.
  receive("phan.getlist", R"({"acts": []})");
  ASSERT_EQ(henshin.acts.size(), 2);
  // The size is asserted first because this index needs a second entry. Being a reference, wolf
  // shows what later replies write into that act.
  const HenshinActInfo& wolf = henshin.acts[1];

  receive("phan.init",
          R"({"id": 2, "usetype": 90001, "usevalue": 50, "icon": 16, "attr": [{"type": 1, "value": 30}]})");
  // This reply names no id, yet userqty reaches act 2, the one opened last. The 50 and 16 from
  // phan.init survive because they are not mentioned here.
  receive("phan.create", R"({"icontime": 60, "userqty": 4})");
  EXPECT_EQ((std::vector{wolf.usevalue, wolf.userqty, henshin.icon, henshin.icontime}), (std::vector{50, 4, 16, 60}));
  EXPECT_EQ(henshin.attrs.size(), 1);

  // The same act is opened again without usevalue, icon, icontime or attr: the numbers fall back
  // to -1 and the attributes are emptied.
  receive("phan.init", R"({"id": 2, "itemid": 10045, "needqty": 3})");
  EXPECT_EQ((std::vector{wolf.usevalue, wolf.needqty, henshin.icon, henshin.icontime}), (std::vector{-1, 3, -1, -1}));
  EXPECT_TRUE(henshin.attrs.empty());

  receive("phan.attr", R"({"attr": [{"type": 3, "value": 25}]})");
  EXPECT_EQ(henshin.attrs.at(0).value, 25);
  // Six replies give five events, since phan.attr changes the attributes without firing one.
  EXPECT_THAT(firedEvents(), ElementsAre("phan.getlist", "phan.getlist", "phan.init", "phan.create", "phan.init"));
}

TEST_F(HenshinReplies, TheCurrentTransformationKeepsWhatAnUpdateLeavesOut) {
  receive("phan.getinfo", R"({"id": 2, "time": 600, "icontime": 60})");
  // The time goes from 600 to 300, while id 2 and icontime 60 stay as they were.
  receive("phan.getinfo", R"({"time": 300})");
  EXPECT_EQ((std::vector{henshin.id, henshin.time, henshin.icontime}), (std::vector{2, 300, 60}));
  receive("phan.cancel");
  EXPECT_EQ(henshin.id, 2);
  EXPECT_THAT(firedEvents(), ElementsAre("phan.getinfo", "phan.getinfo", "phan.cancel"));
}

TEST_F(HenshinReplies, Refusals) {
  expectRefusals({{"phan.create", 11, "activity_not_open"},
                  {"phan.create", 13, "no_enough_prop"},
                  {"phan.create", 27, "no_enough_prop"},
                  {"phan.init", 13, "error0"},
                  {"phan.unknown", 13, "error0"}});
}

}  // namespace
