#pragma once

#include "ui/screen/ui_layer.h"

class PreloadList;
struct ActivityItem;
struct LevelupInfo;

/// Shows the oldest level that the player has not yet confirmed, with what it brought. There is never more than one:
/// it fails to open while another is up, and each confirmation opens the next.
class LevelUpLayer : public UILayer {
 public:
  /// The digits, the frames, the layout that the first level's gains choose, its master's picture and the reward's
  /// effect.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void showLevel(int level);
  void showGains(const LevelupInfo& info);
  void handleConfirm();

  static Owned<Sprite> createNewSkillIcon(int skill);
  static Owned<Sprite> createNewMasterIcon(int number);
  static Owned<Sprite> createItemIcon(const ActivityItem& item);
};
