/*
 * Swaps a button at one side's edge of the screen for a sheet about the current hero, and back
 * again. `showHero` stores the hero and drops the old sheet; a tap on the button runs `open`,
 * which builds a sheet if there is none and slides it in. When the slide is over, a touch area is
 * laid on that half of the screen, and a tap there runs `close`. Both sides share the code,
 * because `xInside` measures distances from the side's own edge.
 */
#include "battle/scene/fighter_panel.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr int sheetZ = 100;
constexpr int sheetWidth = 210;
/// The outer border stays beyond the screen's edge.
constexpr float shownWidth = sheetWidth - 15;
constexpr float plainHeight = 320, extraRowHeight = 48;
constexpr float dropBelowButton = 36;
constexpr float slideSeconds = 0.1f;

// 320 for a plain hero, 368 with one of the two extra rows, 416 with both.
float sheetHeight(const BattleHero& hero) {
  return plainHeight + (client().systemBuff.skres ? extraRowHeight : 0) + (hasCoatSkills(hero) ? extraRowHeight : 0);
}

std::string framePiece(int number) { return fmt::format("fight-UI/kuang{}.png", number); }

Sprite* addPiece(Node& frame, int number, Point centre) {
  Sprite* piece = frame.addChild(Sprite::createOrEmpty(Utility::getImagePath(framePiece(number))));
  piece->setPosition(centre);
  return piece;
}

void stretch(Sprite& piece, Size size) {
  // A piece 10 wide that has to fill 180 gets the x scale 18.
  piece.setScale(safeRatio(size.width, piece.width()), safeRatio(size.height, piece.height()));
}

/// The pictures are the upper left corner, the upper edge, the left edge and the middle.
Owned<Node> createAttLayerBg(Size size) {
  constexpr int corner = 1, upperEdge = 2, leftEdge = 3, middle = 4;
  auto frame = make<Node>();
  frame->setSize(size);

  Size inner = size;
  for (Point end : {anchor::topLeft, anchor::topRight, anchor::bottomLeft, anchor::bottomRight}) {
    Sprite* piece = addPiece(*frame, corner, size.at(end));
    // The anchor is the same point as the place in the frame, so the piece lies inside the frame,
    // flush with its corner. It also tells how to flip the one corner picture: x = 1 is a right
    // end, y = 0 a lower one.
    piece->setAnchor(end);
    piece->setFlipX(end.x == 1);
    piece->setFlipY(end.y == 0);
    // The four corners use one picture, so each pass gives the same result: corners 15 wide leave
    // 210 - 2 * 15 = 180 between them.
    inner = {size.width - 2 * piece->width(), size.height - 2 * piece->height()};
  }
  for (Point end : {anchor::top, anchor::bottom}) {
    Sprite* piece = addPiece(*frame, upperEdge, size.at(end));
    piece->setAnchor(end);
    piece->setFlipY(end.y == 0);
    stretch(*piece, {inner.width, piece->height()});
  }
  for (Point end : {anchor::left, anchor::right}) {
    Sprite* piece = addPiece(*frame, leftEdge, size.at(end));
    piece->setAnchor(end);
    piece->setFlipX(end.x == 1);
    stretch(*piece, {piece->width(), inner.height});
  }
  stretch(*addPiece(*frame, middle, size.centre()), inner);
  return frame;
}

void slide(Node& node, float x, Action afterwards = {}) {
  // Also drops what the last slide was to do at its end. Without this, a `close` during the
  // opening slide would be followed by a new closing area for a sheet that is on its way out.
  node.stopAllActions();
  node.runAction(act::sequence(act::moveTo(slideSeconds, {x, node.y()}), std::move(afterwards)));
}

}  // namespace

FighterPanel::FighterPanel(UILayer& screen, Side side, CoatNaming naming)
    : screen_(screen), side_(side), naming_(naming), button_(screen.node(sidedName("btn_att", side))) {
  button_->setX(xInside(0, *button_->parent()));
  // The callback keeps `this`, so the panel has to stay at its address for as long as the button
  // can be tapped.
  screen.onTap(button_, [this] { open(); });
}

// A negative distance lies outside the screen. On a screen 960 wide, 195 means x = 195 on the left
// and 765 on the right, before the conversion to `parent`.
float FighterPanel::xInside(float distance, const Node& parent) const {
  return parent.toLocal({side_ == Side::Left ? distance : Utility::getScreenSize().width - distance, 0}).x;
}

// The sheet is anchored at its left edge, so on the left its whole width is taken off: 195 shown
// gives 195 - 210 = -15, and 0 shown gives -210, just out of sight.
float FighterPanel::sheetX(float shownWidth) const {
  return xInside(shownWidth, screen_) - (side_ == Side::Left ? sheetWidth : 0);
}

void FighterPanel::showHero(const BattleHero& hero) {
  hero_ = hero;
  if (sheet_) sheet_->removeFromParent();
  screen_.removeTouchRect(closingAreaTag());
  // A slide still under way would move the button off the place it is given below.
  button_->stopAllActions();
  button_->setVisible(true);
  button_->setX(xInside(0, *button_->parent()));
  screen_.setEnabled(button_, true, false);
}

// Most fights end without anybody looking, so the sheet is not made before it is opened.
void FighterPanel::createAttLayer() {
  const float height = sheetHeight(hero_);
  sheet_ = screen_.addChild(createAttLayerBg({sheetWidth, height}), sheetZ);
  sheet_->setAnchor(anchor::topLeft);
  // Starts with nothing shown, so that `open` has a way to slide it in.
  sheet_->setPosition(sheetX(0), Utility::getPositionInDesNode(&screen_, button_, anchor::top).y - dropBelowButton);
  sheet_->addChild(createAttContent(hero_, sheetWidth, naming_))->setPosition(side_ == Side::Left ? 5 : 0, height - 15);
}

void FighterPanel::preload(PreloadList& list) {
  // Matches the four picture numbers that `createAttLayerBg` uses.
  constexpr int pieces = 4;
  for (int number = 1; number <= pieces; ++number) list.addImages({framePiece(number)});
  preloadAttContent(list);
}

void FighterPanel::open() {
  if (!sheet_) createAttLayer();
  // Disabled before the slide, so that a second tap cannot start the opening again.
  screen_.setEnabled(button_, false, false);
  slide(*button_, xInside(-button_->width(), *button_->parent()));
  sheet_->setVisible(true);
  slide(*sheet_, sheetX(shownWidth), act::call([this] { addClosingArea(); }));
}

// Covers the full height of this side's half: on a screen 960 wide, x from 0 to 480 on the left
// and from 480 to 960 on the right. Any area with this tag is removed first, so that repeated
// opening leaves one.
void FighterPanel::addClosingArea() {
  const Size half{Utility::getScreenSize().width / 2, Utility::getScreenSize().height};
  const Point corner = screen_.toLocal({side_ == Side::Left ? 0 : half.width, 0});
  screen_.removeTouchRect(closingAreaTag());
  screen_.addTouchRect({corner, half}, sheet_.get(), {.tag = closingAreaTag()}).setCallFunc([this] { close(); });
}

void FighterPanel::close() {
  if (!sheet_) return;
  screen_.removeTouchRect(closingAreaTag());
  slide(*button_, xInside(0, *button_->parent()));
  // The button takes taps again only once the sheet is out. The sheet is hidden, not removed, so
  // the next `open` for the same hero reuses it.
  slide(*sheet_, sheetX(0),
        act::sequence(act::call([this] { screen_.setEnabled(button_, true, false); }), act::hide()));
}
