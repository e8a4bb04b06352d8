#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/content_panel.h"

class ScrollList;
struct ActivityItem;
struct TreeNotice;

/// The wishing tree: first it is watered, and grows a stage with each watering; then it grants wishes, the first
/// free and the others for diamonds, each of up to two rewards, the second for VIP players only. The events screen
/// shows it as one of its pages.
class WishingTreeLayer : public ContentPanel {
 public:
  /// The paths that the rewards fly along, and the parts of the tree that come out as it grows.
  static void preload(PreloadList& list);
  bool init() override;
  void handleHelp() override;

 private:
  void handleWaterWish();
  void handleGet(int reward);

  void event_refresh_tree();
  void event_tree_water();
  void event_refresh_tree_info();
  void event_refresh_tree_reward();
  void event_tree_wish();

  void startTipMarquee();
  void run(float dt);
  void addNotice(const TreeNotice& notice);
  void showRewardSlot(int slot, const ActivityItem& reward);
  void flyReward(const ActivityItem& reward, std::string_view path);
  /// The parts of a new stage appear one by one.
  void grow(int stage);

  ScrollList* notices_ = nullptr;
  float noticeTimer_ = 0;
  std::size_t noticesShown_ = 0;
};

/// Somebody's wish, as the notice list tells it.
std::string createNoticeContent(const TreeNotice& notice);
/// The name of a reward, with its quantity from 2 on.
std::string treeRewardText(const ActivityItem& reward);
