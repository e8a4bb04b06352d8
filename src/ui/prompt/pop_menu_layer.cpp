/*
 * Stacks buttons into a menu and puts a frame with an arrow behind them. `addMenuItem` only
 * creates and collects the buttons; `completeAdd` then sizes the layer by the frame and places
 * them from the top down, so an item added later has no place until it is called again.
 */
#include "ui/prompt/pop_menu_layer.h"

#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/nine_slice.h"
#include "ui/prompt/frames.h"

namespace {

constexpr int itemHeight = 46;
constexpr int itemSpacing = 5;
constexpr int itemPitch = itemHeight + itemSpacing;
constexpr float arrowInset = 4;
constexpr std::string_view itemButton = "public/pop_button0.png", menuFrame = "talk/l-s.png",
                           menuArrow = "talk/l-s3.png";

}  // namespace

std::vector<std::string> PopMenuLayer::pictures() {
  return {std::string(itemButton), std::string(menuFrame), std::string(menuArrow)};
}

bool PopMenuLayer::init() {
  setCloseOnOutsideTouch(true);
  return true;
}

int PopMenuLayer::totalHeight() const { return static_cast<int>(items_.size()) * itemPitch; }

void PopMenuLayer::addMenuItem(std::string_view text, Callback handler) {
  const Size size{static_cast<float>(itemWidth_), itemHeight};
  Node* button = addChild(NineSlice::create(Utility::getImagePath(itemButton), size));
  button->setAnchor(anchor::top);
  Utility::addChildInCenterPos(button, Utility::createWord(text, font::plain, 20, engine::color::black));
  addTouchRect(button, {.effect = TapEffect::Darken}).setCallFunc(std::move(handler));
  items_.push_back(button);
}

void PopMenuLayer::completeAdd(Arrow arrow) {
  // Completed again with another arrow, the menu keeps one frame.
  if (frame_) frame_->removeFromParent();
  frame_ = addChild(createBgLayer(arrow), -1);
  setSize(frame_->size());
  // Positions are the items' top edges: with three items the total is 153, and they hang from 153,
  // 102 and 51. The layer's size is set first because `width()` centres them.
  int top = totalHeight();
  for (Node* item : items_) {
    item->setPosition(width() / 2, top);
    top -= itemPitch;
  }
}

Owned<Layer> PopMenuLayer::createBgLayer(Arrow arrow) const {
  const int total = totalHeight();
  // At the initial item width of 86, three items give a frame of 116 by 173.
  auto frame = Utility::createStretchedBg(menuFrame, {itemWidth_ + 30.f, total + 20.f});
  Sprite* tip = frame->addChild(Sprite::createOrEmpty(Utility::getImagePath(menuArrow)));
  // Anchored by its right edge at x 4, the arrow sticks out to the left of the frame. For the
  // right side it is mirrored and the anchor swapped.
  tip->setAnchor(anchor::right);
  switch (arrow) {
    case Arrow::LeftTop: tip->setPosition(arrowInset, total - 5); break;
    case Arrow::LeftMiddle: tip->setPosition(arrowInset, total / 2); break;
    case Arrow::LeftBottom: tip->setPosition(arrowInset, 5); break;
    case Arrow::RightMiddle:
      tip->setFlipX(true);
      tip->setAnchor(anchor::left);
      tip->setPosition(frame->width() - arrowInset, total / 2);
      break;
  }
  return frame;
}
