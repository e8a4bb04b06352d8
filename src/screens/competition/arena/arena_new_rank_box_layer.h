#pragma once

#include "client/arena/arena_new.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// The rank boxes of the honour arena. The box of the last settled rank is offered for claiming; with nothing to
/// claim, every range of ranks is listed with its box and the player's own range is marked. Both count down to the
/// next settlement, and a tap on a box shows what it holds.
class ArenaNewRankBoxLayer : public UILayer {
 public:
  /// The ranges' rows and every range's box, as the model lists them.
  static void preload(PreloadList& list);
  bool init() override;

  /// Whether the last settlement left a box to claim, which chooses the claim view over the list.
  static bool offersClaim(const ArenaNewInfo& arena);
  /// The first range that holds the rank; else the last range; with no ranges, one with no box.
  static ArenaNewRankBoxInfo getRankBox(int rank);
  /// The place of the first range that holds the rank, -1 for none.
  static int getRankBoxIndex(int rank);

 private:
  void showRanges();
  void showClaim();
  void createItem(const ArenaNewRankBoxInfo& info, int index);
  void setRankBox(const ArenaNewRankBoxInfo& info, Node* box, UILayer& owner);
  void event_getRankBox();

  PagedScrollLayer* list_ = nullptr;
  int currentRange_ = -1;
};
