// Every id that the game declares leads somewhere: a scene or a pop-up to its screen, a scene that names a pop-up to
// the scene below it, a layout to its file. An id joins these tests by being declared.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "game/routes.h"
#include "ui/router/route_table.h"

namespace {

// Fills a route table as the game does and checks the ids declared for it, without opening a
// screen. Three of the tests walk the lists everySceneId, everyLayerId and everyLayoutId, so an id
// is covered as soon as its list holds it; the last compares a fixed list of pop-up numbers and
// file names with what the table answers. googletest makes a new fixture for each test, so each
// has a table of its own. The checks in the loops are non-fatal: one run names each id that fails,
// not just the first.
class RouteTableOfTheGame : public testing::Test {
 protected:
  RouteTableOfTheGame() { addAllRoutes(table); }

  RouteTable table;
};

// Either member is enough: a route may build a scene itself, or only start something and leave
// build empty. A route with neither leads nowhere.
bool opensSomething(const SceneRoute& route) { return route.build || route.start; }

TEST_F(RouteTableOfTheGame, EverySceneOpensAScreen) {
  for (const auto& [id, name] : everySceneId) {
    const SceneRoute* route = table.find(id);
    // Made before the checks because each branch puts it in its failure message. The number is
    // cast out of the enum so that it can be printed beside the name.
    const std::string scene = fmt::format("scene {} {}", static_cast<int>(id), name);
    if (!route) {
      ADD_FAILURE() << scene << " has no route";
    } else if (route->below) {
      // The route names another scene to open beneath it, so the check moves on to that scene's
      // route and asks nothing of this one's own build or start.
      const SceneRoute* below = table.find(*route->below);
      // The order matters: a scene below without a route gives null, and the && stops before
      // reading it. Only one step is allowed. If scene A names B and B names C, A fails here even
      // when C builds a screen.
      EXPECT_TRUE(below && !below->below && opensSomething(*below))
          << scene << " opens scene " << static_cast<int>(*route->below) << ", which opens no screen of its own";
    } else {
      EXPECT_TRUE(opensSomething(*route)) << scene << " has a route that builds nothing";
    }
  }
}

TEST_F(RouteTableOfTheGame, EveryPopupOpensAScreen) {
  for (const auto& [id, name] : everyLayerId) {
    const PopupRoute* route = table.find(id);
    const std::string popup = fmt::format("pop-up {} {}", static_cast<int>(id), name);
    if (!route) {
      ADD_FAILURE() << popup << " has no route";
    } else {
      // Unlike a scene, a pop-up has no other way to pass: its own build must be set.
      EXPECT_TRUE(route->build) << popup << " has a route that builds nothing";
    }
  }
}

TEST_F(RouteTableOfTheGame, EveryLayoutIdNamesAFile) {
  for (const auto& [id, name] : everyLayoutId) {
    // An empty answer is how the table says that an id has no layout. This asks only that a name
    // is given, not that such a file exists or can be read.
    EXPECT_NE(table.layoutOf(id), "") << "layout " << static_cast<int>(id) << " " << name << " names no file";
  }
}

// The game's own resources hold these files under exactly these names, spaces and hyphens included: a pop-up that
// asks for another spelling finds no layout.
TEST_F(RouteTableOfTheGame, PopUpsAskForTheFilesOfTheResourcesByTheirExactNames) {
  // Ties a pop-up's number to its file. The id is a plain int, cast to LayerId where it is used,
  // so renumbering that enum means changing this list too.
  struct Fixed {
    int id;
    std::string_view file;
  };
  constexpr Fixed fixed[] = {{20, "shop.map"},
                             {21, "itemshop.map"},
                             {24, "league_rank.map"},
                             {25, "league_create.map"},
                             {26, "league_egg.map"},
                             {28, "league_war_enter.map"},
                             {29, "league_spring.map"},
                             {30, "league_refine.map"},
                             {31, "league_drum.map"},
                             {32, "league_check.map"},
                             {33, "league_setting.map"},
                             {38, "treasure.map"},
                             {54, "world_race.map"},
                             {55, "world_enter1.map"},
                             {57, "trainroom.map"},
                             {59, "convert.map"},
                             {60, "convert_set_gold.map"},
                             {61, "convert_set_descoat.map"},
                             {62, "slave.map"},
                             {72, "risk_queue.map"},
                             {75, "friend.map"},
                             {76, "mail.map"},
                             {78, "mercenary.map"},
                             {79, "mercenary_team.map"},
                             {93, "vip_new.map"},
                             {94, "levelup1.map"},
                             {95, "firstcharge.map"},
                             {96, "feedback.map"},
                             {97, "login_reward.map"},
                             {100, "unlock_function.map"},
                             {101, "notice-new - big.map"},
                             {102, "helper.map"},
                             {105, "exgold.map"},
                             {106, "exgold_batch.map"},
                             {107, "exchange_shop.map"},
                             {109, "tour_server_main.map"},
                             {110, "tour_server_race.map"},
                             {112, "tour_server_team.map"},
                             {114, "activity_card.map"},
                             {115, "activity_question.map"},
                             {117, "fight16_box.map"},
                             {118, "fight16_buff.map"},
                             {119, "fight16_rank.map"},
                             {122, "forge_choose_gem.map"},
                             {125, "roulette.map"},
                             {127, "star.map"},
                             {128, "star_decompose.map"},
                             {129, "achieve.map"},
                             {130, "activity_main.map"},
                             {131, "activity_qiandao.map"},
                             {132, "renwu.map"},
                             {134, "activity_monthCard.map"},
                             {135, "activity_eat.map"},
                             {136, "activity_renwu2.map"},
                             {139, "arena_chengwei.map"},
                             {140, "paopao.map"},
                             {147, "carnival.map"},
                             {148, "atlas-holiday.map"},
                             {149, "wish.map"},
                             {150, "haian.map"},
                             {151, "tiaozhanxinxi.map"},
                             {152, "zhankuang.map"},
                             {153, "canyujiangli.map"},
                             {154, "haiandiqing.map"},
                             {156, "jixiegongchang.map"},
                             {157, "chejianshangdian.map"},
                             {158, "jijiachejian.map"},
                             {159, "xiufu.map"},
                             {160, "peijianshengji.map"},
                             {161, "xuanlianxuanze.map"},
                             {166, "tomb-1.map"},
                             {167, "tomb-2.map"},
                             {168, "tomb-3.map"},
                             {169, "tom-3-2-xunzhao.map"},
                             {170, "tom-3-2-peizhi.map"},
                             {171, "tom-3-2-chakan.map"},
                             {172, "tomb-4.map"},
                             {173, "tomb_exchange_shop.map"},
                             {176, "auction.map"},
                             {177, "auction_up.map"},
                             {178, "auction_last_info.map"},
                             {180, "manor_all.map"},
                             {181, "manor_league.map"},
                             {182, "manor_userlist.map"},
                             {184, "door_gate.map"},
                             {186, "coatevo_attr.map"}};
  // Gathers the file names that scenes, pop-ups and bare layout ids ask for. A file that several
  // ids share is kept once, and the empty names that get in match no row of the list.
  std::set<std::string> named;
  for (const auto& [id, name] : everySceneId) named.insert(table.layoutOf(id));
  for (const auto& [id, name] : everyLayerId) named.insert(table.layoutOf(id));
  for (const auto& [id, name] : everyLayoutId) named.insert(table.layoutOf(id));
  for (const Fixed& each : fixed) {
    const std::string asked = table.layoutOf(static_cast<LayerId>(each.id));
    // A pop-up whose id has no layout of its own is passed over here, and only the next check
    // holds for its file. When there is a name it must match to the letter: for 101,
    // "notice-new-big.map" would fail against "notice-new - big.map".
    if (!asked.empty()) EXPECT_EQ(asked, each.file) << "pop-up " << each.id;
    // Asks that some id, of whatever kind, names the file. It can't replace the check above: if
    // 166 and 167 swapped their files, both names would still be in the set. The set is searched
    // by std::string, hence the conversion.
    EXPECT_TRUE(named.contains(std::string(each.file))) << "no screen asks for \"" << each.file << "\"";
  }
}

}  // namespace
