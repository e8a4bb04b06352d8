#pragma once

// How one screen opens another: by id, without knowing its class. An id that has no route, and an argument that is not
// what the pop-up declares, are logged and open nothing.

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

// A pop-up appears in the next frame; until then the waiting overlay keeps touches away. The pop-up's `father()` is the
// screen that is named here, if any.

/// Opens a pop-up on the running scene.
void openPopup(LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Opens a pop-up as a child of `father`: another screen, or a scene that is not running yet.
void openPopupOn(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Opens a pop-up beside `father`, in its scene, where it may cover its father without hiding itself.
void openPopupOver(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain, RouteArgument argument = {});
/// Opens a pop-up on the running scene in place of `father`, which goes as it is built; the screen that `father` was
/// opened over, if any, becomes the pop-up's father, and stays hidden when both cover it.
void openPopupInsteadOf(Node& father, LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain,
                        RouteArgument argument = {});
