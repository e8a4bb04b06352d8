// Scenes that draw more than their layouts list open, as the route sweep readies them, without reading a picture file
// on the main thread: what they show is read ahead by their loaders, or read by a decoder thread and shown once in.
// Each opens in a process of its own, after the sign-in alone, so that no scene before it has read its pictures; a
// fight plays its first clips in the second that it is watched, in its fighters' own skeletons.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

#include "platform/engine/render/texture_cache.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "tests/support/game/game.h"

namespace {

class ScenePictures : public SignedIn, public testing::WithParamInterface<SceneId> {};

TEST_P(ScenePictures, OpenWithoutReadingAPictureOnTheMainThread) {
  engine::TextureCache& pictures = engine::textureCache();
  pictures.keepNamesReadInPlace();
  const std::size_t before = pictures.filesReadInPlace();
  ASSERT_TRUE(sandbox::openPrepared(driver, server, GetParam()));
  settle();
  wait(1);
  const std::size_t read = pictures.filesReadInPlace() - before;
  const std::vector<std::string>& names = pictures.namesReadInPlace();
  EXPECT_EQ(read, 0u) << fmt::format("{}", fmt::join(std::span(names).last(std::min(read, names.size())), ", "));
}

using enum SceneId;
INSTANTIATE_TEST_SUITE_P(Mended, ScenePictures,
                         testing::Values(ChangeRole, AtlasMercenary, Mercenary, Henshin, LeagueWarRace, Risk,
                                         DefCoastMechaInfo, Opening, DefCoastBatReport, ArchMain, Manor, Carnival, Tour,
                                         Atlas, TrialTower, TrainRoom, Slave, MainLogin, AtlasWipe, CarnivalLevel, Door,
                                         ArchRoomList, Battle, ArchRoom),
                         [](const testing::TestParamInfo<SceneId>& info) {
                           return fmt::format("Scene{}", static_cast<int>(info.param));
                         });

}  // namespace
