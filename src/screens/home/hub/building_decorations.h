#pragma once

#include <string_view>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// What the server's switches put on the home screen's buildings. Each call replaces what the last one showed.
class BuildingDecorations {
 public:
  explicit BuildingDecorations(UILayer& screen) : screen_(screen) {}

  void refresh();
  /// What the decorations draw beyond their action files, as the model stands: the leader's plate and figure.
  static void preload(PreloadList& list);

  static constexpr std::string_view riskBoost = "home-foguangpuzhao.act", championFlag = "home-FT-qizi.act",
                                    teamChampionFlag = "home-FT-qizi2.act";
  /// All that the decorations play.
  static constexpr std::string_view actionFiles[] = {riskBoost, championFlag, teamChampionFlag};

 private:
  void event_refresh_riskinfo();
  void event_refreshTourInfo();
  void event_refreshTourServerInfo();
  void refreshTopRankRole();
  void showTopRankRole();

  UILayer& screen_;
};
