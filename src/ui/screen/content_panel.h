#pragma once

#include <string_view>

#include "ui/screen/ui_layer.h"

/// A panel that the events screen shows inside its content area, and that may also open on its own: a touch on none
/// of its areas goes on to the list that holds it. Opened over a screen, a panel that covers its father keeps it hidden
/// while it shows; inside the events screen it has none and hides nothing.
///
///     bool CheckinLayer::init() {
///       if (!initPanel(routeTable().layoutOf(LayerId::Checkin), Father::Covered)) return false;
///       ...
///     }
class ContentPanel : public UILayer {
 public:
  /// A panel of the layout alone, which the caller fills. Never null, as `layerWithMapFile`.
  static Owned<ContentPanel> panelWithMapFile(std::string_view file);

  /// Inside the events screen the panel is a part of that screen, which alone closes: its own close button, which it
  /// keeps for opening on its own, goes.
  void embed();

 protected:
  enum class Father { Left, Covered };

  /// Loads the layout; false, after a report, when there is none.
  bool initPanel(std::string_view file, Father father = Father::Left);
};
