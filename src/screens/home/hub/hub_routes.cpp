#include "screens/home/hub/hub_routes.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <span>

#include "client/client.h"
#include "client/player/player.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "screens/home/details/info_window.h"
#include "screens/home/hub/building_decorations.h"
#include "screens/home/hub/home_layer.h"
#include "screens/home/hub/home_ui_layer.h"
#include "screens/home/hub/level_up_layer.h"
#include "screens/home/hub/scenery.h"
#include "screens/home/hub/unlock_info_layer.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/action/animations.h"
#include "ui/figure/preload.h"
#include "ui/router/load_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/chat_lines.h"
#include "widgets/notice_texts.h"

namespace {

constexpr float fadeSeconds = 0.5f;

/// The home scene with a pop-up already open on it.
struct HomeWithPopup {
  SceneId scene;
  LayerId popup;
  /// The pop-up is entered as this feature, past its gate, and covers the home screen. Without one it just opens.
  std::optional<Feature> feature = {};
  /// Whose pictures the loading scene reads; none for most.
  std::string_view layout = {};
};

constexpr std::string_view homeLayout = "home.map";

constexpr HomeWithPopup homesWithPopups[] = {
    {SceneId::Bag, LayerId::Bag, Feature::Bag},
    {SceneId::Skill, LayerId::Skill, Feature::Skill},
    {SceneId::Forge, LayerId::Forge, Feature::Forge},
    {SceneId::Shop, LayerId::Shop, Feature::Shop},
    {SceneId::Soul, LayerId::SoulCreate, Feature::Soul},
    {SceneId::Pet, LayerId::Pet, Feature::Pet},
    {SceneId::Mercenary, LayerId::Mercenary, Feature::Mercenary, homeLayout},
    {SceneId::MercenaryFight, LayerId::Mercenary, Feature::Mercenary},
    {.scene = SceneId::TrainRoom, .popup = LayerId::TrainRoom, .layout = homeLayout},
    {.scene = SceneId::Slave, .popup = LayerId::Slave, .layout = homeLayout},
    {.scene = SceneId::Friend, .popup = LayerId::Friend, .layout = homeLayout},
    {.scene = SceneId::Door, .popup = LayerId::Door, .layout = "door.map"},
};

constexpr std::string_view homeAnimations = "home/ani/homeAni.plist";

Owned<Scene> buildHome() {
  Utility::createAniWithFile(Utility::getImagePath(homeAnimations));
  return HomeLayer::scene();
}

HomeLayer* homeIn(Scene& scene) {
  for (Node* child : scene.children()) {
    if (auto* home = dynamic_cast<HomeLayer*>(child)) return home;
  }
  return nullptr;
}

Owned<Scene> buildHomeWith(const HomeWithPopup& route) {
  Owned<Scene> scene = buildHome();
  if (!scene) return nullptr;
  HomeLayer* home = homeIn(*scene);
  // The pop-up's father is the home screen, as if that had opened it; a scene is no father to cover.
  // Its pictures were read with the scene's.
  if (!home) {
    LoadLayer::picturesReadFor(route.popup);
    openPopupOn(*scene, route.popup);
  } else if (!route.feature || admitTo(*route.feature)) {
    LoadLayer::picturesReadFor(route.popup);
    openPopupOver(*home, route.popup);
  }
  return scene;
}

void addEffectSheets(PreloadList& list, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) list.addSheets({Utility::getAniImagesPath(name)});
}

/// What home draws beyond its layouts: the sea's frames, the marks on its buttons and the decorations of its buildings.
void preloadHomePictures(PreloadList& list) {
  list.addImages(Utility::aniPictures(Utility::getImagePath(homeAnimations)));
  Utility::preloadAlerts(list);
  list.addActionFile(HomeUILayer::taskBadge);
  FunctionBar::preload(list);
  BuildingDecorations::preload(list);
}

/// What home builds in the frames after its own layout: the status bar, the chat strip, its own pictures, and each
/// animation of its scenery, one part for each.
constexpr std::size_t chatStripPart = 1;
constexpr std::size_t firstSceneryPart = 3;
std::size_t homePartCount() { return firstSceneryPart + Scenery::actionFiles().size(); }

void preloadHomePart(PreloadList& list, std::size_t part) {
  if (part == 0) return list.addLayout(routeTable().layoutOf(LayoutId::HomeUi));
  if (part == chatStripPart) return preloadChatStrip(list);
  if (part == 2) return preloadHomePictures(list);
  list.addActionFile(Scenery::actionFiles()[part - firstSceneryPart]);
}

/// Home's later parts are read while the loading scene plays, as many a frame as its share allows, and what they draw
/// is read with home's pictures, rather than all in the frames that build home.
void preloadHomeParts(PreloadList& list) {
  // The bag, the forge and the shops open an item's details on a tap, without a loader of their own.
  preloadItemDetails(list);
  // Home's chat, and every chat after it, may show an arena report.
  list.addImages({std::string(Utility::chatReportButton)});
  std::vector<std::string> layouts = chatStripLayouts();
  layouts.push_back(routeTable().layoutOf(LayoutId::HomeUi));
  PreloadList::parseAhead(layouts, {Scenery::actionFiles().begin(), Scenery::actionFiles().end()});
  // And the words of the chat's lines, whose texts the strip's part makes to find the faces in them.
  readWordsAhead(Utility::chatWordFiles());
  list.addStep([&list, next = std::size_t{0}]() mutable {
    const auto deadline = PreloadList::stepDeadline();
    for (bool first = true; next < homePartCount() && (first || std::chrono::steady_clock::now() < deadline);
         ++next, first = false) {
      // The thread may still be busy with the files named before those words, and a frame may wait for it.
      if (next == chatStripPart && readingWordsAhead(Utility::chatWordFiles())) break;
      preloadHomePart(list, next);
    }
    return next == homePartCount();
  });
}

}  // namespace

void preloadCommonSheets(PreloadList& list) {
  addEffectSheets(list, {"ui-haimian.png", "ui-huangseguangxian.png"});
  for (const int coat : {10, 26, 20, 25, 5, 16, 1, 6, 8, 9, 14, 29, 4}) {
    list.addSheets({fmt::format("coatImages/coat{}.png", coat)});
  }
}

void preloadHomeSheets(PreloadList& list) {
  list.addSheets({"home/ani/home_ani1.png", "home/ani/home_sea_ani.png", "home/ani/home_trial_ani.png"});
  addEffectSheets(list, {"bianzi.png", "home_lianhun.png", "ui-shouchonglibao-guang.png", "13mabi.png"});
  list.addSheets({"home/ani/35tianguang.png"});
  preloadCommonSheets(list);
}

void addHubRoutes(RouteTable& routes) {
  routes.add(SceneId::Home, [](SceneId) { return buildHome(); })
      .layout(homeLayout)
      .preloads([](PreloadList& list, SceneId, const RouteArgument&) {
        preloadHomeSheets(list);
        preloadHomeParts(list);
      })
      .fades(fadeSeconds);
  for (const HomeWithPopup& route : homesWithPopups) {
    const auto preload = [&route](PreloadList& list, SceneId, const RouteArgument&) {
      preloadHomeSheets(list);
      preloadHomeParts(list);
      // Home is built under the pop-up: its pictures are read while the loading scene plays, not in that frame.
      list.addLayout(homeLayout);
      preloadPopupSteps(list, route.popup);
    };
    SceneRoute& added = routes.add(route.scene, [&route](SceneId) { return buildHomeWith(route); })
                            .preloads(preload)
                            .fades(fadeSeconds);
    if (!route.layout.empty()) added.layout(route.layout);
  }

  routes.add<HomeLayer>(LayerId::Home).layout(homeLayout).readsAhead([](PreloadList& list) {
    for (std::size_t part = 0; part < homePartCount(); ++part) preloadHomePart(list, part);
  });
  routes.add<LevelUpLayer>(LayerId::LevelUp)
      .layout("levelup1.map")
      .readsAhead(LevelUpLayer::preload)
      .sample({.prepare = [] {
        model().player.levelUpRewards = {{.level = 76, .learn = 12, .master = 3, .reward = {.id = 10001, .qty = 5}}};
      }});
  routes.add<UnLockInfoLayer>(LayerId::UnlockInfo)
      .layout("unlock_function.map")
      // From the corner of the home screen, in whose space it lays itself out.
      .onceAttached([](UILayer& notice) { notice.setPosition({}); })
      .sample({.argument = [] { return UnlockNotice(); }});
  routes.addLayout(LayoutId::HomeUi, [](const RouteSwitches&) { return "home_ui.map"; });
}
