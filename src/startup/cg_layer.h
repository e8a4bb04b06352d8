#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The opening cut-scene: a scripted animation with music and subtitles, which any touch skips.
class CGLayer : public UILayer {
 public:
  bool init() override;
  /// The script's pictures and the skip hint.
  static void preload(PreloadList& list);

 private:
  void addSkipping();
  /// Lines count from 1.
  void showSubtitle(int line);
  void enterGame();

  bool entered_ = false;
};
