#pragma once

#include "ui/list/scroll_layer.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// What the tournament's pop-ups have in common: each is counted when it opens, dims the screen behind it and closes
/// by its close button.
class ChalTourPopup : public UILayer {
 protected:
  bool build(LayerId id);
};

/// The win counts that open the boxes, the ranking of scores and the rules.
class ChalTourRankLayer : public ChalTourPopup {
 public:
  /// The lines and the mark of their score.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void event_refresh_rank();

  Handle<ScrollLayer> rankList_;
};

class ChalTourRuleLayer : public ChalTourPopup {
 public:
  bool init() override;
};
