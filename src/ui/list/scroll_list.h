#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/list/clip_layer.h"
#include "ui/screen/ui_layer.h"

/// A finger that goes no further than this from where it came down taps; further, it drags the items. A move shorter
/// than this, between one report of the finger and the next, leaves the speed at which the items coast as it was.
inline constexpr int g_iScrollMoveDis = 5;

enum class ScrollDirection { Vertical = 0, Horizontal = 1 };
enum class ScrollOrder { TopDown = 0, BottomUp = 1 };
enum class ScrollEnd { Start = 0, End = 1 };

/// What `ScrollLayer` and `PagedScrollLayer` share: items stacked in a window, which the finger drags, which coast
/// after it lifts, and which spring back from beyond their ends.
///
///     list_->removeAllSubNode(false);
///     for (const auto& mail : mails) {
///       UILayer* row = list_->addRow("mail_item.map");
///       row->setText("lab_title", mail.title);
///       row->onTap("btn_read", [this, id = mail.id] { read(id); });
///     }
///
/// A `UILayer` that is an item, or is inside one when that is added, gets its touches from the list: so its buttons
/// work only inside the window, and a drag may begin on one without firing it.
class ScrollList : public ClipLayer {
 public:
  static constexpr float itemSpacing = 4;

  // Items

  /// Appends the item and answers it; null is passed over. Its tag becomes its index.
  template <class T>
  T* addSubNode(Owned<T> item) {
    T* added = item.get();
    append(std::move(item));
    return added;
  }
  /// Appends a row made from a layout file. Never null.
  UILayer* addRow(std::string_view layoutFile) { return addSubNode(UILayer::layerWithMapFile(layoutFile)); }
  /// Also forgets the items' touch areas, the choice and every call-back of the list.
  void removeAllSubNode(bool resetPosition);

  int getSubNodeCount() const { return static_cast<int>(content_->childCount()); }
  Node* getSubNodeByIndex(int index) const { return index < 0 ? nullptr : content_->childByTag(index); }
  /// The layer that moves, and holds the items and the touch areas added for them.
  UILayer* getScrollLayer() const { return content_; }
  /// The length of the items along the list, each with the spacing after it.
  float contentLength() const { return horizontal() ? contentSize_.width : contentSize_.height; }
  /// Whether the items run sideways.
  bool horizontal() const { return rules_.direction == ScrollDirection::Horizontal; }

  /// Where the next item goes.
  Point getChildPos() const { return nextPosition_; }
  void setChildPos(Point position) { nextPosition_ = position; }

  /// Makes an item, or a node inside one, tappable. The item must be in the list by now.
  void addTouchCallFunc(Node* target, TapHandler handler, TouchOptions options = {});
  /// For an area of `addTouchCallFunc`.
  void setTouchNodeIsEnable(Node* target, bool enabled, bool grey = true);

  /// The item that was tapped last, and the one before; -1 for none.
  int chosenIndex() const { return chosenIndex_; }
  int previousChosenIndex() const { return previousChosenIndex_; }

  // Scrolling

  /// Only a vertical top-down list has an end to go to.
  void resetScrollLayerPos(ScrollEnd end);
  /// Leaves room below the last row of a top-down list, less than a row, so that at its end the window's top edge
  /// falls where a row, or a part of one that no other part straddles, begins, rather than through its text. Until
  /// the rows change.
  void endOnWholeRows();
  /// Slides the items back into range, if they are beyond an end.
  void scrollBack();

  /// These run when coasting carries the items past the first one, or past the last.
  void setMoveUpBorderCallBack(std::function<void()> callback) { callbacks_.upperBorder = std::move(callback); }
  void setMoveDownBorderCallBack(std::function<void()> callback) { callbacks_.lowerBorder = std::move(callback); }

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 protected:
  /// Where the kinds of list differ.
  struct Rules {
    ScrollDirection direction = ScrollDirection::Vertical;
    ScrollOrder order = ScrollOrder::TopDown;
    bool touchEnabled = true;
    /// A drag moves the items even when they fit the window.
    bool scrollsAlways = false;
    /// The overshoot is limited already while the finger is down.
    bool limitsDrag = false;
    /// The items of a horizontal list have their origins on the window's top edge, not on its bottom edge.
    bool hangsFromTop = false;
    bool emptyingStopsMotion = false;
  };
  struct Callbacks {
    std::function<void()> chosen;
    std::function<void()> upperBorder;
    std::function<void()> lowerBorder;
  };

  ScrollList(Size window, Rules rules, Owned<UILayer> content = nullptr);

  Rules& rules() { return rules_; }
  Callbacks& callbacks() { return callbacks_; }

 private:
  static constexpr std::string_view inertiaTimer = "inertia";

  /// The content's positions, along the list, between which it is at rest. `low` exceeds `high` when the items fit.
  struct Range {
    float low;
    float high;
  };

  void append(Owned<Node> item);
  /// Keeps the items that the window does not reach out of sight, and those that it does in it.
  void followSight(std::pair<std::size_t, std::size_t> inSight);
  /// The items, by index, whose place along the list the window reaches, with all that they may draw around it.
  std::pair<std::size_t, std::size_t> itemsInSight() const;
  void adoptRows(Node& item);
  bool hangsDown(const Node& item) const;

  Range range() const;
  float offset() const { return horizontal() ? content_->x() : content_->y(); }
  Point along(float distance) const { return horizontal() ? Point{distance, 0} : Point{0, distance}; }
  void setOffset(float offset);
  float nearestOffsetWithin(float margin) const;
  void preventScrollOutBorder();
  void coast();

  UILayer* layerUnder(Point world) const;
  /// The row, or the content, that a touch which begins here would press; null for one that the list leaves to others.
  UILayer* layerPressedBy(const Touch& touch) const;
  void takePressBack(const Touch& touch);
  void chooseItemAt(Point world);

  Rules rules_;
  Callbacks callbacks_;
  UILayer* content_;
  std::vector<Handle<UILayer>> rows_;
  /// The items in the order added, with their places along the list, which go one way, and the furthest that any of
  /// them reaches from its place. Those from `inSight_.first` to before `inSight_.second` are in sight, the rest not.
  std::vector<Handle<Node>> items_;
  std::vector<float> places_;
  float reach_ = 0;
  std::pair<std::size_t, std::size_t> inSight_;
  Point nextPosition_;
  Size contentSize_;
  /// How far below the content's top each row of a top-down list begins, in the order added.
  std::vector<float> rowTops_;
  /// Room below the last row, which the end of the list includes.
  float endRoom_ = 0;
  int chosenIndex_ = -1;
  int previousChosenIndex_ = -1;

  std::optional<int> finger_;
  Stroke stroke_{g_iScrollMoveDis};
  /// The content, or the row whose area the finger came down on.
  Handle<UILayer> pressedLayer_;
  /// The items have moved with the finger.
  bool dragged_ = false;
  /// Points a frame, and whether the content's position grows by them.
  float speed_ = 0;
  bool rising_ = false;
};
