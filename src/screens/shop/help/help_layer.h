#pragma once

#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/help_button.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// A page that explains one feature. Its layout holds nearly all of it; a type without one is an empty, dimmed page.
class HelpLayer : public UILayer {
 public:
  using Argument = HelpType;

  explicit HelpLayer(HelpType type) : type_(type) {}
  /// The pictures of the page of the type that it is opened with.
  static void preload(PreloadList& list, const RouteArgument& argument);
  bool init() override;

 private:
  void createHelpContent(ScrollList& list) const;

  HelpType type_;
};
