#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

class ScrollLayer;

/// The players' ladders. From the honour arena: the honour ranking, of this week or of all time, beside the renown
/// ranking, with the player's own standing. From the older arena: the renown ranking alone.
class RankListLayer : public UILayer {
 public:
  /// 1 for honour and renown, 0 for renown alone.
  using Argument = int;
  explicit RankListLayer(int kind) : kind_(kind) {}
  /// Every line's pictures, and both values' marks.
  static void preload(PreloadList& list);
  bool init() override;

  void showHonourRank();
  void showRenownRank();
  void handleHonourWeekRank();
  void handleHonourAllRank();

 private:
  void event_refresh_ranks();
  void event_refresh_ranklist();
  /// Renown, or with `honour` set honour, beside the player's line.
  void createRenownInfo(int rank, int icon, const std::string& name, int level, int value, bool honour);
  void showOwn(std::string_view caption, int value, int rank);

  int kind_;
  bool honourShown_ = false;
  bool weekShown_ = false;
  /// The honour ranking of this week, and of all time.
  Choice periods_;
  ScrollLayer* list_ = nullptr;
};
