#pragma once

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "screens/home/hub/home_layer.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"

/// The veteran on the home screen, where the screens of other features are only noted and never built; its own
/// notices of levels and of unlocked features are.
class HubTest : public SignedIn {
 protected:
  HubTest() {
    for (int id = 0; id <= static_cast<int>(LayerId::WizardSkillInfo); ++id) {
      if (SceneId{id} != SceneId::Home) noteScene(id);
      if (LayerId{id} != LayerId::LevelUp && LayerId{id} != LayerId::UnlockInfo) notePopup(id);
    }
    comeHome();
  }

  /// A new home screen, at rest.
  void comeHome() {
    engine::director().replaceScene(HomeLayer::scene());
    settle();
    wait(0.4);
  }

  static HomeLayer& home() { return *HomeLayer::current(); }
  static Node& globe() { return *home().node("earth_center"); }

  /// What was asked of the router since the last call: "scene 8", "popup 24", or "popup 16 over home" when the home
  /// screen is its father.
  std::string opened() {
    settle();
    return fmt::format("{}", fmt::join(std::exchange(opened_, {}), ", "));
  }

  void tapBuilding(std::string_view name) {
    globe().setRotation(0);
    const Point building = globe().toLocal(home().node(name)->toWorld(home().node(name)->size().centre()));
    globe().setRotation(-std::atan2(building.x, building.y) * 180 / std::numbers::pi_v<float>);
    tap(home().node(name));
  }

  void unfold() {
    tap("btn_functions");
    wait(0.4);
  }

 private:
  void noteScene(int id) {
    routeTable().replace(SceneId{id}, [this, id](SceneId origin) {
      opened_.push_back(origin == SceneId::None ? fmt::format("scene {}", id)
                                                : fmt::format("scene {} from {}", id, static_cast<int>(origin)));
      return HomeLayer::scene();
    });
  }

  void notePopup(int id) {
    routeTable().replace(LayerId{id}, [this, id](const RouteArgument&, Node* father) -> Owned<UILayer> {
      opened_.push_back(fmt::format("popup {}{}", id, dynamic_cast<HomeLayer*>(father) ? " over home" : ""));
      return nullptr;
    });
  }

  std::vector<std::string> opened_;
};
