// Scenes that draw more than their layouts list open, as the route sweep readies them, without reading a picture file
// on the main thread: what they show is read ahead by their loaders, or read by a decoder thread and shown once in.
// Each opens in a process of its own, after the sign-in alone, so that no scene before it has read its pictures.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

#include "platform/engine/render/texture_cache.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "tests/support/game/game.h"

namespace {

class SceneWatch : public SignedIn {
 protected:
  /// Opens the scene as the sweep readies it, watches it for so long, and fails with the names of the picture files
  /// that were read on the main thread meanwhile.
  /// From `origin` when one is named, as its opener there would open it.
  void watchWithoutReadingAPicture(SceneId id, double seconds, SceneId origin = SceneId::None) {
    engine::TextureCache& pictures = engine::textureCache();
    pictures.keepNamesReadInPlace();
    const std::size_t before = pictures.filesReadInPlace();
    const std::optional<RouteArgument> argument = sandbox::prepareRoute(driver, server, id);
    ASSERT_TRUE(argument);
    openScene(id, origin, *argument);
    settle();
    wait(seconds);
    const std::size_t read = pictures.filesReadInPlace() - before;
    const std::vector<std::string>& names = pictures.namesReadInPlace();
    EXPECT_EQ(read, 0u) << fmt::format("{}", fmt::join(std::span(names).last(std::min(read, names.size())), ", "));
  }
};

class ScenePictures : public SceneWatch, public testing::WithParamInterface<SceneId> {};

TEST_P(ScenePictures, OpenWithoutReadingAPictureOnTheMainThread) { watchWithoutReadingAPicture(GetParam(), 1); }

// A fight's loading reads what its clips will show, in its fighters' own skeletons and with the numbers that float up
// over them, so that nothing is read as it plays to its end.
using FightPictures = SceneWatch;

TEST_F(FightPictures, AFightPlaysThroughWithoutReadingAPictureOnTheMainThread) {
  watchWithoutReadingAPicture(SceneId::Battle, 30);
}

// A league war's match is played bout by bout: each bout's fighters, clips and card are read while the one before it
// plays, and its card waits for them if they are not in yet.
TEST_F(FightPictures, ATeamFightsLaterBoutsAreReadWhileTheOnesBeforeThemPlay) {
  watchWithoutReadingAPicture(SceneId::Battle, 60, SceneId::LeagueWarRace);
}

using enum SceneId;
INSTANTIATE_TEST_SUITE_P(Mended, ScenePictures,
                         testing::Values(ChangeRole, AtlasMercenary, Mercenary, Henshin, LeagueWarRace, Risk,
                                         DefCoastMechaInfo, Opening, DefCoastBatReport, ArchMain, Manor, Carnival, Tour,
                                         Atlas, TrialTower, TrainRoom, Slave, MainLogin, AtlasWipe, CarnivalLevel, Door,
                                         ArchRoomList, ArchRoom),
                         [](const testing::TestParamInfo<SceneId>& info) {
                           return fmt::format("Scene{}", static_cast<int>(info.param));
                         });

}  // namespace
