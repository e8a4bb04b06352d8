// The server's feature switches and the player's level choose some screens' layouts.

#include <fmt/format.h>

#include "core/config/growth.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"

namespace {

using LayoutSwitches = SignedIn;

// Sends the feature switches as a server reply, sets the player's level, then asks the route table
// which layout four screens would get. All five cases run in one signed-in session, so each reply
// states all six switches and leaves none over from the case before. Nothing is opened: only the
// chosen file names are compared.
TEST_F(LayoutSwitches, FollowTheSystemReplyAndTheLevelOfTeamSkills) {
  const auto switchTo = [this](bool on, bool team) {
    receive("sys.getbuff",
            fmt::format(R"({{"client": {{"skres": {0}, "present": {0}, "gemfuse": {0}, "newlea": {0}, "arch": {0},
                                         "team": {1}}}}})",
                        on, team));
  };
  struct Case {
    bool on, team;
    int level;
    std::string_view skill, battle, bag, forge;
  };
  // The skill screen's team layout needs both its switch and the level, and then wins over the
  // other switches' layout. The bag stays on bag.map at the team level even when switched on, and
  // changes in the case at 60.
  const Case cases[] = {
      {false, true, g_team_iReqLevel - 1, "skill.map", "fight.map", "bag.map", "forge_new.map"},
      {true, true, g_team_iReqLevel - 1, "skill -2.map", "fight -2.map", "bag.map", "forge_new2.map"},
      {false, true, g_team_iReqLevel, "skill-3.map", "fight.map", "bag.map", "forge_new.map"},
      {true, false, g_team_iReqLevel, "skill -2.map", "fight -2.map", "bag.map", "forge_new2.map"},
      {true, true, 60, "skill-3.map", "fight -2.map", "bag - 2.map", "forge_new2.map"},
  };
  for (const Case& each : cases) {
    switchTo(each.on, each.team);
    setVariables({{"level", each.level}});
    const std::string row[] = {routeTable().layoutOf(LayerId::Skill), routeTable().layoutOf(SceneId::Battle),
                               routeTable().layoutOf(LayerId::Bag), routeTable().layoutOf(LayerId::Forge)};
    EXPECT_THAT(row, testing::ElementsAre(each.skill, each.battle, each.bag, each.forge))
        << each.on << each.team << each.level;
  }
}

}  // namespace
