/*
 * Checks the pop-up where weekly honour unlocks boxes along a track: how far the track fills,
 * which boxes can be claimed, and that drawing it again leaves no touch areas or listeners behind.
 * Answers are either queued before the pop-up opens or pushed to it while it is open. Claims are
 * made by pressing the button of a box by its place and then counting the requests sent.
 */
#include <gmock/gmock.h>

#include <climits>

#include "client/client.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "screens/competition/arena/arena_new_honour_box_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"

namespace {

class ArenaHonourBoxes : public ByHand {
 protected:
  void openBoxes(int honour, std::string_view boxes) {
    server.answerNext("arena1.inithonbox", fmt::format(R"({{"hon": {}, "honbox": [{}]}})", honour, boxes));
    open(LayerId::ArenaNewHonourBox);
  }
  static float barWidth() { return nodeNamed("color_hon")->size().width; }
  /// The claim button of the box at that place.
  static Node* claimOf(std::size_t box) {
    // The track's layer may hold other children than boxes, so only the layers are counted. A
    // place past the last box gives null.
    std::vector<UILayer*> rows;
    for (Node* child : nodeNamed("layer_11")->children()) {
      if (auto* row = dynamic_cast<UILayer*>(child)) rows.push_back(row);
    }
    return box < rows.size() ? rows.at(box)->node("btn_get") : nullptr;
  }
};

TEST_F(ArenaHonourBoxes, TheTrackFillsByStationsAndByTheShareBetweenThem) {
  struct Case {
    int honour;
    std::vector<int> thresholds;
    float width;
  };
  // With two boxes each station is worth 103 of the full 206. Honour 50 is half way to 100 and
  // fills 51.5, and 400 is past the last box and fills it all. Equal thresholds must not divide by
  // zero, and no boxes or honour below zero leave the track empty. With INT_MIN the first station
  // counts as reached with no share of the next, though 0 minus INT_MIN does not fit an int.
  for (const Case& each :
       {Case{150, {100, 300}, 128.5f}, Case{0, {100, 300}, 0}, Case{50, {100, 300}, 51.5f}, Case{400, {100, 300}, 206},
        Case{10, {0, 0}, 206}, Case{5, {}, 0}, Case{-5, {0, 300}, 0}, Case{0, {INT_MIN, 2000}, 103}}) {
    EXPECT_FLOAT_EQ(ArenaNewHonourBoxLayer::trackWidth(each.honour, each.thresholds), each.width) << each.honour;
  }
}

// The boxes come with an answer after the pop-up opens; its loader has read their stations and digits by then.
TEST_F(ArenaHonourBoxes, TheLoaderReadsAheadTheStationsAndTheirDigits) {
  openBoxes(150, R"({"hon": 100, "boxid": 40001, "nid": 40001, "icon": 1, "rec": false},
                    {"hon": 300, "boxid": 40002, "nid": 40002, "icon": 2, "rec": false})");
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::ArenaNewHonourBox, {nodeNamed("layer_11")});
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(ArenaHonourBoxes, OnlyAReachedUnclaimedBoxCanBeClaimedAndStaysClaimed) {
  openBoxes(150, R"({"hon": 100, "boxid": 40001, "nid": 40001, "icon": 1, "rec": false},
                    {"hon": 300, "boxid": 40002, "nid": 40002, "icon": 2, "rec": false})");
  EXPECT_FLOAT_EQ(barWidth(), 128.5f);
  // The second box needs 300 and the honour is 150, so the press must send nothing.
  press(claimOf(1));
  EXPECT_EQ(sent("arena1.rechonbox"), 0u);
  press(claimOf(0));
  EXPECT_EQ(lastRequest("arena1.rechonbox"), (sfs::Object{{"boxid", 40001}}));
  EXPECT_EQ(sent("arena1.rechonbox"), 1u);
  // The box was claimed a moment ago, and the answer must have closed its button: a second press
  // leaves the count at 1.
  press(claimOf(0));
  EXPECT_EQ(sent("arena1.rechonbox"), 1u);
  EXPECT_THAT(texts(), testing::Contains(word("btnWord.plist", "btn_get2")));
}

TEST_F(ArenaHonourBoxes, TheTrackDrawnAgainHoldsTheAreasOfItsStationsOnce) {
  constexpr std::string_view boxes = R"({"hon": 150, "honbox": [
      {"hon": 100, "boxid": 40001, "nid": 40001, "icon": 1, "rec": false},
      {"hon": 300, "boxid": 40002, "nid": 40002, "icon": 2, "rec": false}]})";
  server.answerNext("arena1.inithonbox", boxes);
  open(LayerId::ArenaNewHonourBox);
  const auto* track = shown<ArenaNewHonourBoxLayer>();
  ASSERT_NE(track, nullptr);
  const std::size_t once = track->heldTouchAreaCount();
  // Each answer draws the track anew. Areas kept from earlier rounds would add up over forty of
  // them, and one press could then claim more than once.
  for (int round = 0; round < 40; ++round) receive("arena1.inithonbox", boxes);
  EXPECT_EQ(track->heldTouchAreaCount(), once);
  press(claimOf(0));
  EXPECT_EQ(sent("arena1.rechonbox"), 1u);
}

// The pop-up takes the touches of its stations: however many there are, none of them is one more listener that every
// touch asks, and the last is claimed as the first.
TEST_F(ArenaHonourBoxes, StationsAreNoListenersOfTheirOwn) {
  const auto boxes = [](int count) {
    std::string list;
    // Ids run from 40001, so the box at place 59 has the id 40060. The threshold is the same for
    // all, which makes the last box as claimable as the first.
    for (int box = 1; box <= count; ++box) {
      list += fmt::format(R"({}{{"hon": 100, "boxid": {}, "nid": 40001, "icon": 1, "rec": false}})",
                          box == 1 ? "" : ",", 40000 + box);
    }
    return fmt::format(R"({{"hon": 150, "honbox": [{}]}})", list);
  };
  server.answerNext("arena1.inithonbox", boxes(2));
  open(LayerId::ArenaNewHonourBox);
  // Counted with two boxes shown, so that 58 more must not change the number.
  const std::size_t listeners = engine::touchDispatcher().delegates().size();
  receive("arena1.inithonbox", boxes(60));
  EXPECT_EQ(engine::touchDispatcher().delegates().size(), listeners);
  press(claimOf(59));
  EXPECT_EQ(lastRequest("arena1.rechonbox"), (sfs::Object{{"boxid", 40060}}));
}

}  // namespace

namespace {

// The practice server remembers a claim.
TEST_F(ArenaHonourBoxes, AClaimedBoxComesBackClaimed) {
  // 320 is enough for the second box; the third is left alone to show that the claim marked only
  // the box it was made for.
  setVariables({{"weekhonour", 320}});
  open(LayerId::ArenaNewHonourBox);
  settle();
  press(claimOf(1));
  press("ArenaNewHonourBoxLayer/btn_close");
  open(LayerId::ArenaNewHonourBox);
  settle();
  // The child with tag 100 is the button's label, whose text tells a claimed box from the rest.
  EXPECT_EQ(dynamic_cast<Label*>(claimOf(1)->childByTag(100))->text(), word("btnWord.plist", "btn_get2"));
  EXPECT_NE(dynamic_cast<Label*>(claimOf(2)->childByTag(100))->text(), word("btnWord.plist", "btn_get2"));
}

}  // namespace
