#pragma once

// How one screen opens another: by id, without knowing its class. An id that has no route, and an argument that is not
// what the pop-up declares, are logged and open nothing.

#include <functional>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "ui/router/ids.h"
#include "ui/router/route_argument.h"

enum class PopupOpenStyle {
  Plain = 0,
  /// Dims what lies below, and grows from the centre.
  Pop = 1,
  /// Dims what lies below, and falls in from the top.
  Drop = 2,
  Dim = 3,
};

/// Fades to the loading scene, which leads on to `next`, built with the argument that its screen declares. A battle
/// returns to its `origin` when it closes.
void openScene(SceneId next, SceneId origin = SceneId::None, RouteArgument argument = {});

/// A scene that was asked for while scenes are held.
struct SceneRequest {
  SceneId next;
  SceneId origin;
  /// Of the argument; empty for none.
  std::string_view argumentType;
  /// Why the scene's route refuses the request, as the log says it, which leaves the running scene; empty when the
  /// request leads somewhere. A battle that is over and asks for a scene that does not open leads home.
  std::string refusal = {};
};

/// While it lives, `openScene` keeps the running scene and hands each request to `heard`, as the checks of the route
/// and its argument leave it, in place of leading to it. The route sweep holds scenes while it taps, since it opens
/// every scene on its own route: what a tap would lead to need not be built again, nor the swept screen after it.
class SceneHold {
 public:
  explicit SceneHold(std::function<void(const SceneRequest& request)> heard);
  ~SceneHold();
  SceneHold(const SceneHold&) = delete;
  SceneHold& operator=(const SceneHold&) = delete;

 private:
  std::function<void(const SceneRequest&)> earlier_;
};

// A pop-up appears in the next frame; until then the waiting overlay keeps touches away. The pop-up's `father()` is the
// screen that is named here, if any.

/// Opens a pop-up on the running scene.
void openPopup(LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Opens a pop-up as a child of `father`: another screen, or a scene that is not running yet.
void openPopupOn(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Whether a pop-up of that id is open on `father`, or on its way there; `father` may be a scene, for the pop-ups of
/// the scene itself. What an answer opens may come again while it is open, and the open one hears the answer itself.
bool isPopupOpenOn(const Node& father, LayerId id);
/// `openPopupOver`, unless such a pop-up is open beside `father` or on its way there.
void openPopupOverOnce(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain,
                       RouteArgument argument = {});
/// Closes such pop-ups, and stops those on their way: before opening one anew that shows what an answer says only as it
/// opens, so that a later answer shows in place of the earlier one.
void closePopupsOn(const Node& father, LayerId id);
/// `openPopupOn` in place of such pop-ups, which close.
void openPopupOnAnew(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain,
                     RouteArgument argument = {});
/// Opens a pop-up beside `father`, in its scene, where it may cover its father without hiding itself.
void openPopupOver(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Opens a pop-up on the running scene in place of `father`, which goes as it is built; the screen that `father` was
/// opened over, if any, becomes the pop-up's father, and stays hidden when both cover it.
void openPopupInsteadOf(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain,
                        RouteArgument argument = {});
