// Scenes and pop-ups that draw more than their layouts list open, as the route sweep readies them, without reading a
// picture file on the main thread: what they show is read ahead by their loaders, or read by a decoder thread and shown
// once in. Each opens in a process of its own, after the sign-in alone, so that no screen before it has read its
// pictures.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>
#include <type_traits>

#include "platform/engine/render/texture_cache.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "tests/support/game/game.h"

namespace {

class SceneWatch : public SignedIn {
 protected:
  /// Opens the scene as the sweep readies it, watches it for so long, and fails with the names of the picture files
  /// that were read on the main thread meanwhile.
  /// A scene from `origin` when one is named, as its opener there would open it.
  template <class Id>
  void watchWithoutReadingAPicture(Id id, double seconds, SceneId origin = SceneId::None) {
    engine::TextureCache& pictures = engine::textureCache();
    pictures.keepNamesReadInPlace();
    const std::size_t before = pictures.filesReadInPlace();
    if constexpr (std::is_same_v<Id, SceneId>) {
      const std::optional<RouteArgument> argument = sandbox::prepareRoute(driver, server, id);
      ASSERT_TRUE(argument);
      openScene(id, origin, *argument);
    } else {
      ASSERT_TRUE(sandbox::openPrepared(driver, server, id));
    }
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

// Pop-ups whose answers, or the screens that show them, draw what their layouts don't list: the tabs as they are
// chosen, the panels of a page, the sparks of a seat that an answer fills.
class PopupsAlone : public SceneWatch, public testing::WithParamInterface<LayerId> {};

TEST_P(PopupsAlone, OpenAloneWithoutReadingAPictureOnTheMainThread) { watchWithoutReadingAPicture(GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(Mended, PopupsAlone,
                         testing::Values(LayerId::ExchangeShop, LayerId::Vip, LayerId::Achieve, LayerId::LeagueRefine),
                         [](const testing::TestParamInfo<LayerId>& info) {
                           return fmt::format("PopUp{}", static_cast<int>(info.param));
                         });

using enum SceneId;
INSTANTIATE_TEST_SUITE_P(Mended, ScenePictures,
                         testing::Values(ChangeRole, AtlasMercenary, Mercenary, Henshin, LeagueWarRace, Risk,
                                         DefCoastMechaInfo, Opening, DefCoastBatReport, ArchMain, Manor, Carnival, Tour,
                                         Atlas, TrialTower, TrainRoom, Slave, MainLogin, AtlasWipe, CarnivalLevel, Door,
                                         ArchRoomList, ArchRoom, Forge, ChalTour, TourServer),
                         [](const testing::TestParamInfo<SceneId>& info) {
                           return fmt::format("Scene{}", static_cast<int>(info.param));
                         });

}  // namespace
