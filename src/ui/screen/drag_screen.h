#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/screen/ui_layer.h"

/// What a finger has picked up.
struct Cargo {
  /// Follows the finger, from the middle of the source. It may be null. A hidden one shows with the first move.
  Owned<Node> icon;
  /// Hidden for as long as the drag lasts: the picture that the icon stands in for.
  Handle<Node> lifted;
  /// Played with the first move.
  std::string_view sound;
  /// Gets the node of the last touch area that the finger was over, unless that is the source. A reply may have come
  /// since the finger went down, so it must look up again what it carries.
  std::function<void(Node& target)> onDrop;
};

/// A screen on which things are dragged from one touch area to another. A finger that goes down on a source and lifts
/// on another area drops there, and taps nothing.
///
///     onDrag("egg", [this] {
///       return Cargo{.icon = eggIcon(), .onDrop = [this](Node& target) { hatchIn(target); }};
///     });
class DragScreen : public UILayer {
 public:
  /// Answers nothing when the source is empty.
  using PickUp = std::function<std::optional<Cargo>()>;

  void onDrag(NodeRef source, PickUp pickUp);

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  struct Source {
    Handle<Node> node;
    PickUp pickUp;
  };

  /// One finger's way from a source.
  struct Journey {
    int finger = 0;
    Handle<Node> source;
    Handle<Node> icon;
    Handle<Node> lifted;
    std::string_view sound;
    std::function<void(Node&)> onDrop;
  };

  void setOut(int finger, const Source& source);
  /// Takes the icon away and shows the source as it was.
  Journey endJourney();
  bool isTravelling(const Touch& touch) const { return journey_ && journey_->finger == touch.id; }

  std::vector<Source> sources_;
  std::optional<Journey> journey_;
};
