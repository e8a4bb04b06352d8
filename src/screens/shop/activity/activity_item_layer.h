#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "client/activity/activity.h"
#include "ui/router/preload_list.h"
#include "ui/screen/content_panel.h"

/// How the rows of one type of activity differ.
struct RowKind {
  enum class Title { None, Price, Money };
  enum class Enabling { Claimable, Affordable, GoalReached, InStock, Reservable };
  enum class Signs { None, BeforeReward, AfterPrice };
  enum class Labels { Plain, Exchange, Collection, Goal };
  enum class Animates { Every, Last, Goods, Nothing };

  int type = 0;
  std::string_view titleKey;  ///< with `title` filling its "@"
  Title title = Title::None;
  std::string_view heading;
  std::string_view buttonWord;  ///< empty: the layout's own
  Enabling enabling = Enabling::Claimable;
  Signs signs = Signs::None;
  /// The last item is the reward, in a frame of its own.
  bool rewardFrame = false;
  Labels labels = Labels::Plain;
  Animates animates = Animates::Every;
  /// The count goes against the reservations needed, not the limit.
  bool countsReservations = false;
  int spacing = 126;
};

/// Null for a type whose content is not rows of the common layout.
const RowKind* rowKindOf(int type);

/// One line of an activity: what it offers, its count against its limit, and the button that claims, buys, exchanges
/// or reserves it. The server decides every claim; the row shows the line and asks.
class ActivityItemLayer : public ContentPanel {
 public:
  explicit ActivityItemLayer(const RowKind& kind) : kind_(kind) {}
  bool init() override;

  virtual void initLayer(const ActivityDetail& detail, int activityId);
  /// Draws the line anew, and plays its rewards when the player's granted claim names this row.
  virtual void refreshLayer(const ActivityDetail& detail);
  int detailId() const { return detail_.detid; }

  /// The details of a box, or of any other item, as a touch on its picture asks for them.
  static void handleBox(int boxId);
  /// The cells and signs of any row, and the badge of an item's level, by their names in the picture folder.
  static std::vector<std::string> pictures();
  /// What a line draws of its items beyond those, for it to be built once they are in.
  static void preload(PreloadList& list, const ActivityDetail& detail);
  static constexpr std::string_view rewardCell = "ui-zhuzao/zhu-3di1.png", itemCell = "ui_bag/skill-kuang2.png",
                                    equalsSign = "notice/denghao.png", plusSign = "notice/jiahao.png";
  static void showItemInfo(int itemId);

 protected:
  /// Whether the player's granted claim names this row; the claim stays for the screen to end.
  bool claimGranted() const;
  void handleGet();
  void sendGet();
  void animate(std::size_t from, std::size_t to) const;

  RowKind kind_;
  ActivityDetail detail_;
  int activityId_ = 0;

 private:
  void buildTitle();
  void refreshState();
  bool enabled() const;
  void showItems();
  void addItem(Node& strip, std::size_t index, Point centre);
  std::string labelOf(std::size_t index) const;

  Label* progress_ = nullptr;
};

/// A line whose price drops as more players vote for it; it has a layout of its own.
class ActivityDropItemLayer : public ActivityItemLayer {
 public:
  ActivityDropItemLayer();
  bool init() override;
  void initLayer(const ActivityDetail& detail, int activityId) override;
  void refreshLayer(const ActivityDetail& detail) override;

 private:
  void handleDrop();
  void refreshState();
};

/// A picture of an activity's item that shows its details when touched: a box's contents, or the item's card.
void addTouchableItem(UILayer& screen, Node& frame, const ActivityItem& item, Owned<Sprite> icon);
