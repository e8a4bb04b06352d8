#pragma once

#include <functional>
#include <vector>

#include "client/items/item_ref.h"
#include "ui/figure/action_sprite.h"
#include "ui/screen/ui_layer.h"

/// The machine on the conversion screen: the figure that stands in it, and the show of one conversion. It is a member
/// of its screen.
class ConvertMachine {
 public:
  ConvertMachine() = default;
  ConvertMachine(const ConvertMachine&) = delete;
  ConvertMachine& operator=(const ConvertMachine&) = delete;

  void bind(UILayer& screen);
  /// A coat or a pet; anything else leaves the machine empty.
  void showItem(const ItemRef& item);

  /// `reveal` runs when the new item is to appear, and `done` when the machine is at rest again.
  void ani_startConvert(std::function<void()> reveal, std::function<void()> done);
  /// Brings it to rest at once. No call-back runs any more.
  void stop();

 private:
  ActionSprite* addEffect(std::string_view file, PlayMode mode, int z);
  void addFlashes();
  void runOnParts(const Action& action);
  void removeEffects();

  UILayer* screen_ = nullptr;
  /// Those that last until the show ends.
  std::vector<Handle<Node>> effects_;
};
