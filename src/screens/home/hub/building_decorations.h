#pragma once

#include "ui/screen/ui_layer.h"

/// What the server's switches put on the home screen's buildings. Each call replaces what the last one showed.
class BuildingDecorations {
 public:
  explicit BuildingDecorations(UILayer& screen) : screen_(screen) {}

  void refresh();

 private:
  void event_refresh_riskinfo();
  void event_refreshTourInfo();
  void event_refreshTourServerInfo();
  void refreshTopRankRole();

  UILayer& screen_;
};
