/*
 * Gives a touch area its pressed look and runs its tap. `selected` and `unselected` both lead to
 * `showPressed`, which records the state and picks the effect. Scaling and darkening save the
 * node's own look on the press and put it back on the release. A group drives its members through
 * the same two calls, so that one stays pressed.
 */
#include "ui/screen/touch_rect.h"

#include <algorithm>
#include <utility>

#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/nine_slice.h"

namespace {

constexpr int scaleActionTag = 0;
constexpr float scaleSeconds = 0.1f;
constexpr float grownScale = 1.2f;
constexpr float shrunkScale = 0.8f;
constexpr Color darkened{128, 128, 128};

void show(Node* picture, bool visible) {
  if (picture) picture->setVisible(visible);
}

}  // namespace

TouchRect::TouchRect(Node* node, int tag, const Rect& rect, TapEffect effect)
    : rect(rect), tag(tag), tapEffectType(effect), node_(node) {}

// Null as well when the node has gone, as a cast of null gives null; callers test the result.
Sprite* TouchRect::convertToSprite() const {
  return dynamic_cast<Label*>(node()) ? nullptr : dynamic_cast<Sprite*>(node());
}

TouchRect::Extras& TouchRect::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

void TouchRect::setStatePictures(Node* selected, Node* disabled) {
  // Clearing pictures that were never set allocates nothing, while extras that exist do have
  // theirs overwritten.
  if (!selected && !disabled && !extras_) return;
  extras().selectedImage = selected;
  extras().disabledImage = disabled;
}

const std::string& TouchRect::groupName() const {
  static const std::string none;
  return extras_ ? extras_->groupName : none;
}

bool TouchRect::touchable() const { return enabled_ && node_ && node_->visibleInTree(); }

void TouchRect::setIsEnabled(bool enabled, bool grey) {
  // A disabled area would not hear the finger lift, and so would look pressed for good.
  if (!enabled && pressed_ && !grouped()) unselected();
  // Changed only after the release above, because `showPressed` ignores a disabled area.
  enabled_ = enabled;
  if (tapEffectType == TapEffect::SwapPictures) {
    show(disabledImage(), !enabled);
  } else if (Sprite* picture = convertToSprite(); picture && grey) {
    // Without `grey` the texture stays as it is in both directions, so an area that was greyed
    // needs `grey` again when it is enabled.
    enabled ? Utility::setSpriteNormalTexture(picture) : Utility::setSpriteGrayTexture(picture);
  }
}

void TouchRect::setCallFunc(TapHandler handler, std::string_view sound) {
  handler_ = std::move(handler);
  sound_ = sound;
}

void TouchRect::selected() { showPressed(true); }

void TouchRect::unselected() { showPressed(false); }

void TouchRect::callfun() const {
  if (!sound_.empty()) Utility::playSoundEffect(sound_);
  // The copy keeps the handler alive while it runs, even if it destroys this area and `handler_`
  // with it.
  if (const TapHandler handler = handler_) handler();
}

void TouchRect::showPressed(bool pressed) {
  if (!enabled_ || !node_) return;
  // The effects that save the node's look must not save the pressed one, as pressing the chosen tab again would.
  const bool changes = std::exchange(pressed_, pressed) != pressed;
  // Scaling and darkening act on a change alone; swapped pictures and call-backs are applied again
  // at each call.
  switch (tapEffectType) {
    case TapEffect::Grow:
    case TapEffect::Shrink:
      if (changes) showScaled(pressed, tapEffectType == TapEffect::Grow ? grownScale : shrunkScale);
      break;
    case TapEffect::Darken:
      if (changes) showDarkened(pressed);
      break;
    case TapEffect::SwapPictures: showSwapped(pressed); break;
    case TapEffect::CallBacks:
      if (!extras_) break;
      if (const auto callback = pressed ? extras_->look.pressed : extras_->look.released) callback(node());
      break;
    case TapEffect::None: break;
  }
}

// A scaling still under way means that the node is between sizes, so its scale is not saved then.
// With `Grow` at scale 1, a press saves 1 and heads for 1.2; a release at 1.1 heads back to 1, and
// a new press on the way still aims at 1.2.
void TouchRect::showScaled(bool pressed, float factor) {
  if (node_->hasAction(scaleActionTag)) {
    node_->stopAction(scaleActionTag);
  } else if (pressed) {
    savedScale_ = {node_->scaleX(), node_->scaleY()};
  }
  const Point goal = pressed ? savedScale_ * factor : savedScale_;
  node_->runAction(act::scaleTo(scaleSeconds, goal.x, goal.y), scaleActionTag);
}

void TouchRect::showDarkened(bool pressed) {
  // A nine-slice or a picture is darkened; any other node, a label included, keeps its colour.
  Node* picture = dynamic_cast<NineSlice*>(node()) ? node() : convertToSprite();
  if (!picture) return;
  if (pressed) savedColour_ = picture->color();
  picture->setColor(pressed ? darkened : savedColour_);
}

void TouchRect::showSwapped(bool pressed) {
  if (Sprite* picture = convertToSprite()) picture->setVisible(true);
  show(selectedImage(), pressed);
  // Only an enabled area gets this far, so its disabled picture must not show.
  show(disabledImage(), false);
}

void TouchGroup::addTouch(TouchRect* area) {
  if (!area || std::ranges::any_of(members, [area](const auto& member) { return member == area; })) return;
  area->setGroupName(name);
  members.emplace_back(area);
}

// With a null `area` every member is released, and members that have gone are passed over.
void TouchGroup::selectd(TouchRect* area) const {
  // A look's call-back may change the screen's groups, this one included.
  const auto others = members;
  if (area) area->selected();
  for (const auto& member : others) {
    if (member && member != area) member->unselected();
  }
}
