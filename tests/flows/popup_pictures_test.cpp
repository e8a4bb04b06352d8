#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/texture_cache.h"
#include "sandbox/host/shortcuts/route_preparation.h"
#include "screens/shop/day_task/achieve_layer.h"
#include "tests/flows/route_samples.h"
#include "ui/router/load_layer.h"
#include "ui/router/router.h"

namespace {

class PopupPictures : public RouteSamples {
 protected:
  /// The pictures that opening the pop-up as its sample says read on the main thread, up to the frame that shows
  /// it with every picture in, and for so many seconds after, as the answers to what it asks come.
  /// `given` in place of the sample's argument, as another screen that shows it hands over.
  std::vector<std::string> readInOpening(LayerId id, std::size_t sample, double after = 0,
                                         std::optional<RouteArgument> given = std::nullopt) {
    // A sample that another screen shows is readied as that screen's, and opened here on its own, as its route does.
    const Opening opening = prepare(id, sample);
    const sandbox::BuildWatch watch(id);
    const std::size_t before = engine::textureCache().filesReadInPlace();
    openPopupOn(opening.father ? *opening.father : scene(), id, PopupOpenStyle::Plain,
                given ? *given : opening.argument);
    EXPECT_TRUE(waitUntil([&] { return watch.built() && !LoadLayer::anyPending(); }));
    wait(after);
    const std::size_t read = engine::textureCache().filesReadInPlace() - before;
    const std::vector<std::string>& names = engine::textureCache().namesReadInPlace();
    std::vector<std::string> files(names.end() - std::min(names.size(), read), names.end());
    if (UILayer* shown = watch.screen()) shown->handleClose();
    settle();
    return files;
  }
};

// Each of these draws pictures that its layout does not list, rows' layouts, icons that an answer names, marks and
// frames: its loader reads them ahead, or a decoder thread reads the icons, and the opening reads none itself.
TEST_F(PopupPictures, PopUpsThatDrawMoreThanTheirLayoutReadNoPictureAsTheyOpen) {
  signIn();
  engine::textureCache().keepNamesReadInPlace();
  struct Case {
    LayerId id;
    std::size_t sample = 0;
  };
  // clang-format off
  const std::vector<Case> cases{
      {LayerId::Activity},         {LayerId::FirstCharge},  {LayerId::ArchShop},       {LayerId::AtlasServerBoss},
      {LayerId::AuctionLastInfo},  {LayerId::DefCoastShop}, {LayerId::RankList},       {LayerId::LoserList},
      {LayerId::LevelUp},          {LayerId::Achieve, 1},   {LayerId::Mail},           {LayerId::ExchangeShop},
      {LayerId::LeagueWeeklyRank}, {LayerId::LoginReward},  {LayerId::SoulExchange},   {LayerId::ArenaNewBuff},
      {LayerId::Helper},           {LayerId::ItemShop},     {LayerId::TrainProtect},   {LayerId::LeagueRefine},
      {LayerId::CoatEvoAttr},      {LayerId::TotemSkill},   {LayerId::CouponExchange}, {LayerId::Vip},
      {LayerId::Teach},            {LayerId::Help},         {LayerId::Turn},           {LayerId::TourBet},
      {LayerId::ArenaChallenge},   {LayerId::Convert},      {LayerId::LeagueSpring},   {LayerId::LeagueCreate},
      {LayerId::ArenaNewRankBox},  {LayerId::ChalTourBox},  {LayerId::Charge},         {LayerId::ChalTourRank},
      {LayerId::SkillInfo},        {LayerId::RiskDetail},   {LayerId::MainTask},       {LayerId::WishingTree},
      {LayerId::Achieve},          {LayerId::ManorAll},     {LayerId::SoulRefine},     {LayerId::TourServerRace, 1}};
  // clang-format on
  for (const Case& each : cases) {
    EXPECT_EQ(readInOpening(each.id, each.sample), std::vector<std::string>())
        << "pop-up " << static_cast<int>(each.id);
  }
}

// These build what only their answers name, rows, offers and goods that share no picture with the screens above, an
// edit box's background and a sign's flashing light: each is opened first, as nothing else has read its pictures.
TEST_F(PopupPictures, PopUpsThatBuildRowsOfTheirAnswersReadNoPictureAsTheyOpen) {
  signIn();
  engine::textureCache().keepNamesReadInPlace();
  for (const LayerId id : {LayerId::Forge, LayerId::SlaveFriendList, LayerId::ExchangeShop, LayerId::Vip,
                           LayerId::WriteMail, LayerId::PetFood, LayerId::TourServerMain, LayerId::Carnival}) {
    EXPECT_EQ(readInOpening(id, 0, 1), std::vector<std::string>()) << "pop-up " << static_cast<int>(id);
  }
  // The daily tasks as the events screen shows them, in its page's layout.
  EXPECT_EQ(readInOpening(LayerId::Achieve, 1, 1, DayTasksOpening{.opneDayStar = true}), std::vector<std::string>());
}

}  // namespace
