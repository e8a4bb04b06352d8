/*
 * Draws counts, glows and numbers onto nodes that the caller owns. The functions that refresh a
 * node take away what an earlier call left, by tag or by clearing the children, before they add
 * the new drawing, so they can be called again whenever a value changes. Numbers that stand to the
 * right of a picture go through `showBeside`, and both glows end in `addGlow`. The preload
 * functions name the same picture constants as the drawing code, so a changed picture is read
 * ahead as well.
 */
#include "widgets/badges.h"

#include <string>

#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/figures.h"
#include "ui/router/preload_list.h"
#include "ui/text/color_words.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

// The two cells lie side by side in the picture: the round end starts at x 0, the middle at x 14.
constexpr Size alertCell{14, 27};
constexpr std::string_view alertPicture = "public/alert_bg.png", glowPicture = "effect/other/UI-beiguang.png";

/// The picture's first cell is the badge's round end, and its second the straight middle.
Owned<Sprite> alertPiece(bool isEnd) {
  auto cell = piece::image(alertPicture);
  cell->setTextureRect({{isEnd ? 0 : alertCell.width, 0}, alertCell});
  return cell;
}

// Without a tag nothing is removed, so repeated calls add glow upon glow, unlike `createAlertNum`,
// which then clears all the children. The z of -1 puts the glow behind the node's own picture.
void addGlow(Node& node, Owned<Sprite> glow, Point at, int tag, float scale) {
  if (tag != Node::noTag) node.removeChildByTag(tag);
  glow->setScale(scale);
  glow->setPosition(node.size().at(at));
  node.addChild(std::move(glow), -1, tag);
}

// Clears the node, then stands the child just past its right edge at half its height. With a node
// 40 wide and a gap of 3, the child's left edge is at x 43.
template <class T>
T* showBeside(Node& node, Owned<T> child, float gap) {
  node.removeAllChildren();
  T* shown = piece::put(node, std::move(child), anchor::left, {});
  placeBySize(node, *shown, [gap](Node& by, Node& placed) { placed.setPosition(by.width() + gap, by.height() / 2); });
  return shown;
}

}  // namespace

void createAlertNum(Node* node, int count, Point at, int tag) {
  if (!node) return;
  // This comes before the test of the count, so a count that falls to 0 or below takes the old
  // badge away.
  tag == Node::noTag ? node->removeAllChildren() : node->removeChildByTag(tag);
  if (count <= 0) return;

  const std::string digits = std::to_string(count);
  const int lastCell = static_cast<int>(digits.size());
  auto badge = alertPiece(true);
  // The badge is its own left end, and one more cell follows for each digit, the last one a
  // mirrored end. So 7 takes two ends, and 123 takes an end, two middles and an end.
  for (int cell = 1; cell <= lastCell; ++cell) {
    const bool isEnd = cell == lastCell;
    piece::put(*badge, alertPiece(isEnd), anchor::bottomLeft, {cell * alertCell.width, 0})->setFlipX(isEnd);
  }
  // The middle of the whole strip, measured from the first cell's lower left corner. Three digits
  // make four cells, so x is 14 * 4 / 2 = 28.
  const Point centre{alertCell.width * (lastCell + 1) / 2, alertCell.height / 2};
  piece::put(*badge, piece::text(digits), anchor::centre, centre);
  // The badge node is only as large as its first cell, so an anchor could not centre the strip.
  // Taking `centre` off the target point does.
  piece::put(*node, std::move(badge), anchor::bottomLeft, node->size().at(at) - centre)->setTag(tag);
}

void createAlertLight(Node* node, Point at, int tag, float scale) {
  if (!node) return;
  auto glow = piece::image(glowPicture);
  // One pulse lasts four seconds: two to appear and two to fade.
  glow->runAction(act::forever(act::sequence(act::fadeIn(2), act::fadeOut(2))));
  addGlow(*node, std::move(glow), at, tag, scale);
}

void createAlertLightAct(Node* node, Point at, int tag, float scale) {
  if (!node) return;
  auto glow = ActionSprite::spriteWithActionFile(alertLightAnimation);
  glow->playAni(PlayMode::Loop);
  addGlow(*node, std::move(glow), at, tag, scale);
}

void preloadAlerts(PreloadList& list) {
  list.addImages({std::string(alertPicture), std::string(glowPicture)});
  list.addActionFile(alertLightAnimation);
}

void refreshRiskUserBoost(Node* node, bool on) {
  if (!node) return;
  // The old mark goes whether `on` is true or false, so switching off is this removal alone.
  node->removeChildByTag(speedGlowTag);
  if (on) addSpeedGlow(*node, node->size().at(anchor::top) + Point{0, 30});
}

Owned<Sprite> createIconWithNum(std::string_view path, int number, Color color, int fontSize) {
  auto icon = Sprite::createOrEmpty(path);
  icon->setAnchor(anchor::left);
  showBeside(*icon, piece::text(std::to_string(number), fontSize, color), 3);
  return icon;
}

namespace {

constexpr std::string_view raceDigits = "world-vs/s-num.png";
constexpr std::string_view pressedTourTab = "world-vs/aniu1.png", releasedTourTab = "world-vs/anniu.png";

// Clears nothing itself; `createRaceNum` empties the node before it calls this.
Sprite* addRaceNum(Node* node, int number) {
  return addChildInCenterPos(node, getNumSprite(getImagePath(raceDigits), 42, 30, number, -10));
}

}  // namespace

void createLeagueRaceNum(Node* node, int number) { addRaceNum(node, number); }

void preloadRaceNum(PreloadList& list) { list.addImages({std::string(raceDigits)}); }

void createRaceNum(Node* node, int number) {
  if (!node) return;
  node->removeAllChildren();
  // The digits shrink as the number grows longer: 7 keeps full size, 42 gets 0.9 and 100 gets
  // 0.65.
  if (Sprite* digits = addRaceNum(node, number)) digits->setScale(number >= 100 ? 0.65f : number >= 10 ? 0.9f : 1);
}

void refreshIconWithNum(Node* node, int number, std::string_view digitImage, int digitWidth, int digitHeight) {
  if (node) showBeside(*node, getNumSprite(getImagePath(digitImage), digitWidth, digitHeight, number, -3), 10);
}

// The next refresh of the same node removes this label, so a caller must not use the pointer after
// that.
Label* refreshNodeWithString(Node* node, std::string_view text, float gap, Color color, int fontSize) {
  return node ? showBeside(*node, piece::text(text, fontSize, color), gap) : nullptr;
}

Label* refreshLabWithNum(Node* node, int number, Color color) {
  return refreshNodeWithString(node, std::to_string(number), 5, color, piece::textSize);
}

PressLook tourTabLook() {
  const auto show = [](std::string_view picture, bool mirrored) {
    // The captured view points at a constant that lives as long as the program, so the look may
    // outlive this call. The full path is worked out at each change of look, not when the look is
    // made.
    return [picture, mirrored](Node* tab) {
      auto* sprite = dynamic_cast<Sprite*>(tab);
      if (!sprite) return;
      resetSpriteTexture(sprite, getImagePath(picture));
      sprite->setFlipX(mirrored);
    };
  };
  return {.pressed = show(pressedTourTab, false), .released = show(releasedTourTab, true)};
}

void preloadTourTabLook(PreloadList& list) {
  list.addImages({std::string(pressedTourTab), std::string(releasedTourTab)});
}

}  // namespace Utility
