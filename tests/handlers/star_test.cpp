/*
 * Sends star replies to the client and checks how partial data is merged into the stars, signs and
 * achievements already held. A star or sign entry is matched by its type, an achievement by its
 * index, and one that matches nothing is ignored. Later replies are meaningful only after
 * star.init or star.initrec has filled the lists.
 */
#include "client/star/star.h"

#include "client/player/system_buff.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class StarReplies : public SignedIn {
 protected:
  const StarState& sky = client().star;
};

TEST_F(StarReplies, AFirePatchesItsSignAndMarksOnlyTheStarsThatItBrought) {
  receive("star.init", R"({"stars": [{"type": 0, "lv": 1}, {"type": 1, "lv": 4, "odds": 60}],
                           "props": [{"prop": 2, "stars": [{"type": 0, "arrive": true}, {"type": 1}, {"type": 2}]}]})");
  receive("star.add", R"({"succ": true, "stars": [{"type": -1, "lv": 9}, {"lv": 9}, {"type": 1, "lv": 5}, {"type": 8}],
      "props": [{"prop": 2, "stars": [{"type": 1, "arrive": true}, {"type": 0, "arrive": true}, {"type": 2}]}]})");
  // Only the entry of type 1 takes effect. Types -1 and 8 are out of range, and the entry without
  // a type is not taken for type 0, whose level stays 1.
  ASSERT_THAT(sky.stars, ElementsAre(Field(&StarInfo::lv, 1), Field(&StarInfo::lv, 5)));
  // The patch left the odds out, so the 60 from star.init is kept.
  EXPECT_EQ(sky.stars[1].odds, 60);
  const auto marked = [](StarMark mark) { return Field(&StarPropsStarInfo::mark, mark); };
  // Marks follow the type, not the place in the list: type 1 had not arrived before, type 0 had,
  // and type 2 still has not.
  EXPECT_THAT(sky.props.at(0).stars,
              ElementsAre(marked(StarMark::JustArrived), marked(StarMark::Known), marked(StarMark::NotArrived)));

  receive("star.add", R"({"succ": false})");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_starinfo", "fire_star:1", "fire_star"));
}

TEST_F(StarReplies, TheHomeScreensFlagGoesWithTheLastWaitingAchievement) {
  model().star.isOpenStarAchieve = model().systemBuff.recdust = true;
  receive("star.initrec", R"({"dust": 20, "hp": [{"up": 5, "rec": 1}, {"up": 9}]})");
  EXPECT_FALSE(sky.isOpenStarAchieve);
  receive("star.gethp", R"({"hp": [{"val": 5}, {"rec": 1}, {"rec": 1}]})");
  // The third entry has no achievement to go to and is dropped; up stays 5 because the patch does
  // not carry it.
  EXPECT_THAT(sky.achieves, ElementsAre(Field(&StarAchieve::up, 5), Field(&StarAchieve::rec, 1)));
  firedEvents();

  // Index 2 is past the end of two achievements, so this reply changes nothing and fires nothing.
  receive("star.recdust", R"({"idx": 2, "rec": 2, "prop": 1})");
  receive("star.recdust", R"({"idx": 1, "rec": 2, "prop": 1})");
  // The achievement at index 0 is still waiting, so the flag must outlast the one at index 1.
  EXPECT_TRUE(client().systemBuff.recdust);
  receive("star.recdust", R"({"idx": 0, "rec": 2, "prop": 4})");
  EXPECT_FALSE(client().systemBuff.recdust);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_starrecdust:1", "refresh_starrecdust"));
}

TEST_F(StarReplies, Refusals) {
  expectRefusals({{"star.add", 27, "no_star"},
                  {"star.add", 8, "cant_fire2"},
                  {"star.init", 8, "error0"},
                  {"star.initrec", 8, ""},
                  {"star.gethp", 8, ""},
                  {"star.recdust", 8, ""}});
}

}  // namespace
