#pragma once

#include "ui/list/paged_scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class AlertBtnModel;
class GoldLayer;
struct HenshinActInfo;

/// Transformations: the acts on offer, the chosen one's description and cost, and the hero in the costume that it
/// gives for as long as it lasts.
class HenshinBubbleLayer : public UILayer {
 public:
  bool init() override;
  /// The sea's bubbles, the list's marks and the player's own figure; the acts are read as their answer names them.
  static void preload(PreloadList& list);
  void handleClose() override;
  void handleHelp() override;

 private:
  void showActList();
  Owned<Node> createActIcon(const HenshinActInfo& act) const;
  void onBtnAct(int index);
  void showHenshinInfo();
  void showUseIcon(const HenshinActInfo& act);

  void event_getActList();
  void event_henshinInit();
  void showInit();
  void event_henshinCreate();
  void event_henshinCancel();

  void showCoat(int coat);
  void showOwnCoat();
  void createHenshinCoat();
  void cancelHenshinCoat();
  void showHenshinTime();
  void onTimeRun();
  void handleCreate();
  void handleCancel();
  /// The bubble hides the hero while the costume changes, and `then` runs when it has.
  void playBubble(void (HenshinBubbleLayer::*then)());

  PagedScrollLayer* actList_ = nullptr;
  PagedScrollLayer* infoList_ = nullptr;
  Handle<Node> actGlow_;
  GoldLayer* goldBar_ = nullptr;
  AlertBtnModel* bubble_ = nullptr;
  int chosenAct_ = -1;
  /// The next to show; below 0 once zero has shown.
  int secondsLeft_ = -1;
  bool counting_ = false;
};
