#pragma once

#include <string>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// The tomb's entrance: the two tombs to pick from, the finest find so far and a ticker of what others have found.
class ArchMainLayer : public UILayer {
 public:
  bool init() override;
  /// The sparks and the tombs' glows.
  static void preload(PreloadList& list);
  void handleClose() override;
  void handleHelp() override;

  /// A notice's line, with its "@" marks filled and its item coloured by quality.
  static std::string noticeText(int index);

 private:
  void eventInitDataGot();
  void eventFirstDataGot();
  void showFirst();
  void tickNotices(float seconds);
  void handleEnter(int tomb);
  void handleShowAmulet();

  PagedScrollLayer* notices_ = nullptr;
  int noticesShown_ = 0;
  float gatheredMs_ = 0;
};
