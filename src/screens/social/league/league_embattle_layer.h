#pragma once

#include <vector>

#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// The order in which the league's members fight in the war. The leader, the vice leaders and the holder of the
/// line-up right move members up and down and save it; everyone else reads it.
class PreloadList;

class LeagueEmbattleLayer : public UILayer {
 public:
  /// The rows and their numbers, which its loader reads.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void createItem(int index);
  void handleUp(int index);
  void handleDown(int index);
  void refreshMove();
  void refreshEmbattle();
  void fillMember(UILayer& row, int index);
  static bool isEmbattle();

  PagedScrollLayer* list_ = nullptr;
  std::vector<UILayer*> rows_;  ///< in line-up order; they live as long as the screen
  int selected_ = 0;
  std::vector<int> lineUp_;  ///< the fighting order as the player has moved it, until it is sent
};
