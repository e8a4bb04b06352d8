#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/router/global_scene.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

/// What the routers need to know of the server's feature switches and the player, both of which lie above them.
struct RouteSwitches {
  bool skillResist = false;  ///< "skres"
  bool teamSkills = false;   ///< "team" is on, and the player has the level for it
  bool gemFuse = false;
  bool archOpen = false;
  bool serverTour = false;
  bool chargeEnabled = false;
  bool newLeague = false;
  bool present = false;         ///< diamonds can be bought for friends
  bool newMercenaries = false;  ///< "mer": a cross-server boss room takes hired mercenaries
};

/// A screen's layout file; a few depend on the server's switches, which lets the server give a feature a new look
/// without a new client.
using LayoutChoice = std::function<std::string(const RouteSwitches& switches)>;

/// What the route sweep needs before it opens a screen: answers that the server sends first (a command, and the text
/// of its answer or else its sample answer), a change to the model that no answer makes, and the argument, which is
/// asked for once the rest is done.
struct RouteSample {
  struct Answer {
    std::string_view command;
    std::string_view json = {};
  };

  std::vector<Answer> answers = {};
  std::function<void()> prepare = {};
  std::function<RouteArgument()> argument = {};
  /// The pop-up is opened on this one, which the sweep opens first.
  std::optional<LayerId> over = {};
  /// The pop-up is one that this screen shows in its own place, as a player meets it: a page of the events screen, a
  /// panel of a scene. The sweep opens that screen, readied by its own sample and then by this one, and sweeps the
  /// pop-up that it shows.
  std::optional<std::variant<SceneId, LayerId>> shownBy = {};
  /// The argument that the screen of `shownBy` is opened with to show this one; that of its own sample when none.
  std::function<RouteArgument()> shownWith = {};
};

/// The ways in which the sweep opens a screen, each swept on its own. A screen that shows other things for another
/// argument declares a sample for each, calling `sample` once for each; without any, it is opened once with nothing.
struct SweepSamples {
  std::vector<RouteSample> declared;

  /// The sample of that opening; the empty one past those declared.
  const RouteSample& at(std::size_t index) const;
  /// At least one.
  std::size_t count() const { return std::max<std::size_t>(declared.size(), 1); }
};

/// How one scene id is opened.
struct SceneRoute {
  /// Answers the scene, or null when it can't be made. `origin` is the scene that asked for it.
  using Build = std::function<Owned<Scene>(SceneId origin, const RouteArgument& argument)>;
  /// For a scene that is opened with nothing.
  using PlainBuild = std::function<Owned<Scene>(SceneId origin)>;
  using Preload = std::function<void(PreloadList& list, SceneId origin, const RouteArgument& argument)>;

  Build build;
  /// What an opener must hand over: nothing, when the type has no tag. Unset, the build itself looks.
  std::optional<ArgumentType> wants;
  /// For a scene that is opened with a number or an enumerator: makes it from a number, as a script gives it.
  std::function<RouteArgument(int number)> fromNumber;
  /// Runs in place of `build`, for an id that only starts something which changes the scene later.
  std::function<void()> start;
  /// Opened in place of this id, which names a pop-up that lies on that scene.
  std::optional<SceneId> below;
  /// Adds to the pictures of the scene's own layout, and may load other things at once.
  Preload preload;
  float fadeSeconds = 0.2f;
  LayoutChoice layoutFile;
  SweepSamples sweepSamples;

  SceneRoute& preloads(Preload step);
  SceneRoute& fades(float seconds);
  SceneRoute& layout(std::string_view file);
  SceneRoute& layout(LayoutChoice choose);
  /// Each call adds a way for the sweep to open it.
  SceneRoute& sample(RouteSample given);
};

/// How one pop-up id is opened.
struct PopupRoute {
  /// Answers the screen, or null when it can't be made. `father` is the screen that it is opened over, if any.
  using Build = std::function<Owned<UILayer>(const RouteArgument& argument, Node* father)>;

  Build build;
  /// What an opener must hand over: nothing, when the type has no tag. Unset, the build itself looks.
  std::optional<ArgumentType> wants;
  /// For a screen that is opened with a number or an enumerator: makes it from a number, as a script gives it.
  std::function<RouteArgument(int number)> fromNumber;
  std::function<void()> preload;
  /// Adds to the pictures of the screen's own layout, which the loader reads ahead in the frame that opens it. It is
  /// handed the argument that the screen is opened with, which is empty for an opener that hands none.
  std::function<void(PreloadList& list, const RouteArgument& argument)> readAhead;
  /// Runs once the screen has its place under a father node.
  std::function<void(UILayer& screen)> afterAttach;
  int z = 0;
  LayoutChoice layoutFile;
  SweepSamples sweepSamples;

  PopupRoute& preloads(std::function<void()> step);
  /// For the pictures that the screen builds beyond its layout's list: the layouts of its panels, its icons, its
  /// sheets, as cheap to name as the screen finds them.
  PopupRoute& readsAhead(std::function<void(PreloadList&)> add);
  /// For a screen whose pictures depend on what it is opened with, as a step of the tutorial or a page of help.
  PopupRoute& readsAhead(std::function<void(PreloadList&, const RouteArgument&)> add);
  /// The same for the layouts of the rows and panels that it builds, and nothing more.
  PopupRoute& readsAhead(std::initializer_list<LayoutId> rows);
  PopupRoute& onceAttached(std::function<void(UILayer&)> step);
  PopupRoute& atZ(int order);
  PopupRoute& layout(std::string_view file);
  PopupRoute& layout(LayoutChoice choose);
  /// Each call adds a way for the sweep to open it.
  PopupRoute& sample(RouteSample given);
};

/// The argument that a screen declares with `using Argument = GemQuestion;`, and takes in its constructor.
template <class Screen>
concept TakesArgument = requires { typename Screen::Argument; };

/// Every screen that can be opened by id, each declared once. Each feature fills in its own with an `add...Routes`
/// function; an id that is added twice is a mistake, and stops the program where checks are on.
///
///     routes.add<WellLayer>(LayerId::Well).layout("well.map");
///     routes.add<BucketLayer>(LayerId::Bucket).layout("bucket.map").sample({.argument = [] { return Pail{3}; }});
///
/// A screen is built with its argument, if it declares one; a pop-up's screen knows its `father()` in `init`. A scene
/// whose screen takes an argument is opened with it, as a pop-up is:
///
///     routes.add<MapEntry>(SceneId::Atlas, [](SceneId origin, const MapEntry& entry) { ... });
///     openScene(SceneId::Atlas, SceneId::Battle, MapEntry{.afterFight = true});
class RouteTable {
 public:
  SceneRoute& add(SceneId id, SceneRoute::PlainBuild build);
  /// A scene built with an argument of that type, which every opener hands over.
  template <class Argument, std::invocable<SceneId, const Argument&> Build>
  SceneRoute& add(SceneId id, Build build) {
    SceneRoute& route = add(id, SceneRoute::PlainBuild{});
    route.build = [build = std::move(build)](SceneId origin, const RouteArgument& argument) -> Owned<Scene> {
      const auto* value = argument.get<Argument>();
      return value ? build(origin, *value) : nullptr;
    };
    route.wants = ArgumentType::of<Argument>();
    if constexpr (std::is_integral_v<Argument> || std::is_enum_v<Argument>) {
      route.fromNumber = [](int number) { return RouteArgument(static_cast<Argument>(number)); };
    }
    return route;
  }
  /// A scene that holds just this screen.
  template <class Screen>
  SceneRoute& add(SceneId id) {
    if constexpr (TakesArgument<Screen>) {
      return add<typename Screen::Argument>(id, [](SceneId, const typename Screen::Argument& argument) {
        return Utility::createScene(createScreen<Screen>(argument));
      });
    } else {
      return add(id, [](SceneId) { return Utility::createScene(createScreen<Screen>()); });
    }
  }
  /// An id that opens no scene itself; the loading scene stays until `start` has led somewhere.
  void addStep(SceneId id, std::function<void()> start);
  /// An id that names a pop-up of the scene `below`, as a fight started there does, which the battle returns to: it
  /// opens that scene.
  void addSceneBelow(SceneId id, SceneId below);

  template <class Screen>
  PopupRoute& add(LayerId id) {
    PopupRoute& route = add(id, build<Screen>);
    if constexpr (TakesArgument<Screen>) {
      using Argument = typename Screen::Argument;
      route.wants = ArgumentType::of<Argument>();
      if constexpr (std::is_integral_v<Argument> || std::is_enum_v<Argument>) {
        route.fromNumber = [](int number) { return RouteArgument(static_cast<Argument>(number)); };
      }
    }
    return route;
  }
  /// For a route that chooses between screens, which the opener hands nothing; each is built with `build`.
  PopupRoute& add(LayerId id, PopupRoute::Build build);

  /// Builds the screen with the argument that it declares, and its father; null when the argument is not of that
  /// type, or when the screen fails to initialise.
  template <class Screen>
  static Owned<UILayer> build(const RouteArgument& argument, Node* father) {
    Owned<Screen> screen;
    if constexpr (TakesArgument<Screen>) {
      const auto* value = argument.get<typename Screen::Argument>();
      if (!value) return nullptr;
      screen = make<Screen>(*value);
    } else {
      screen = make<Screen>();
    }
    screen->father_ = father;
    if (!screen->init()) return nullptr;
    return screen;
  }

  void addLayout(LayoutId id, LayoutChoice choose);

  /// For a test's stand-in, which takes the place of the route if there is one, and takes any argument. The layout and
  /// the sample that the route declares stay.
  SceneRoute& replace(SceneId id, SceneRoute::Build build);
  SceneRoute& replace(SceneId id, SceneRoute::PlainBuild build);
  PopupRoute& replace(LayerId id, PopupRoute::Build build);
  PopupRoute& replace(LayerId id, std::function<Owned<UILayer>(const RouteArgument&)> build);

  /// Null for an id without a route.
  const SceneRoute* find(SceneId id) const;
  const PopupRoute* find(LayerId id) const;
  std::vector<SceneId> sceneIds() const;
  std::vector<LayerId> layerIds() const;

  /// The layout file that the id declares, as the switches choose it now; empty for one that declares none.
  std::string layoutOf(SceneId id) const;
  std::string layoutOf(LayerId id) const;
  std::string layoutOf(LayoutId id) const;

  /// Asked anew whenever a switch matters. All are off until this is set.
  void readSwitchesWith(std::function<RouteSwitches()> read) { readSwitches_ = std::move(read); }
  RouteSwitches switches() const { return readSwitches_ ? readSwitches_() : RouteSwitches{}; }

 private:
  std::map<SceneId, SceneRoute> scenes_;
  std::map<LayerId, PopupRoute> popups_;
  std::map<LayoutId, LayoutChoice> layouts_;
  std::function<RouteSwitches()> readSwitches_;
};

RouteTable& routeTable();

/// For a scene that opens a pop-up as it is built: the pop-up's layout, and what its loader would read ahead, each
/// read in a frame of its own behind the loading scene, so that neither that frame nor the loader's first one takes
/// the parse of a layout as large as a scene's.
void preloadPopupSteps(PreloadList& list, LayerId popup, RouteArgument argument = {});
