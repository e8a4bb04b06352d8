#include "ui/screen/staged_build.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/engine/running_scene.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StagedBuild : public RunningScene {
 protected:
  void addParts(engine::Node& screen, std::initializer_list<std::string> names) {
    for (const std::string& name : names) staged::buildLater(screen, [this, name] { built.push_back(name); });
  }

  std::vector<std::string> built;
};

TEST_F(StagedBuild, AScreenOnStageBuildsAPartAFrameInOrderAndTheFrameOfTheLastHasHadItsShare) {
  engine::Node& screen = add();
  addParts(screen, {"status", "buttons", "scenery"});
  EXPECT_FALSE(staged::buildNext(screen)) << "the frame that made it";
  EXPECT_THAT(built, IsEmpty());

  frames(1);
  EXPECT_THAT(built, ElementsAre("status"));
  frames(2);
  EXPECT_THAT(built, ElementsAre("status", "buttons", "scenery"));
  // Its own timer built the last part in this frame, before whoever waits to show it asks.
  EXPECT_FALSE(staged::buildNext(screen));
  frames(1);
  EXPECT_TRUE(staged::buildNext(screen));
  EXPECT_THAT(built, ElementsAre("status", "buttons", "scenery"));
}

TEST_F(StagedBuild, AFrameHeldOverBuildsNoPart) {
  engine::Node& screen = add();
  int frame = 0;
  // Before the parts' timer in each frame, as a reply is heard.
  screen.everyFrame("reply", [&] {
    if (++frame == 2) staged::holdOver();
  });
  addParts(screen, {"status", "buttons"});
  frames(2);
  EXPECT_THAT(built, ElementsAre("status"));
  frames(1);
  EXPECT_THAT(built, ElementsAre("status", "buttons"));
}

// As a scene that the loading scene holds while it gets ready: nothing of it runs until it is shown.
TEST_F(StagedBuild, AScreenOffStageIsBuiltByWhoeverWaitsForItWithThePartsOfTheScreensInside) {
  const engine::Owned<engine::Node> scene = engine::make<engine::Node>();
  engine::Node& inside = *scene->addChild(engine::make<engine::Node>());
  addParts(*scene, {"layout"});
  addParts(inside, {"pictures"});

  // Asked twice a frame: one part a frame, and the frame after the last is the first to find none left.
  std::vector<bool> answers;
  for (int frame = 0; frame < 3; ++frame) {
    frames(1);
    answers.push_back(staged::buildNext(*scene));
    answers.push_back(staged::buildNext(*scene));
  }
  EXPECT_THAT(built, ElementsAre("layout", "pictures"));
  EXPECT_THAT(answers, ElementsAre(false, false, false, false, true, true));
}

TEST_F(StagedBuild, ThePartsOfAScreenThatGoesAreDroppedAndHoldNoOtherBack) {
  engine::Node& kept = add();
  {
    engine::Node& gone = add();
    addParts(gone, {"gone"});
    gone.removeFromParent();
  }
  addParts(kept, {"kept"});
  frames(3);
  EXPECT_THAT(built, ElementsAre("kept"));
  EXPECT_TRUE(staged::buildNext(kept));
}

}  // namespace
