/*
 * Shows the gifts the client holds as a grid in a frame, and sends a request for the one that is
 * tapped. A `getGift` event clears the layer and builds it anew in two steps: the pictures go into
 * a hidden grid, and the layout follows once all of them are in. A tap carries only an index,
 * which is looked up in the client's list at that moment.
 */
#include "widgets/gift_reward_layer.h"

#include <algorithm>

#include "client/client.h"
#include "client/shop/shop.h"
#include "client/shop/shop_requests.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/constants/events/inventory.h"
#include "core/constants/resources.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "ui/prompt/frames.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr int columns = 3;
constexpr float cellSize = 80;
constexpr float gap = 16;

Owned<Sprite> giftPicture(const Gift& gift) {
  auto picture = Utility::createItemIcon(ItemKind::Box, gift.iconid);
  // A gift that we have no picture for can still be collected.
  return picture ? std::move(picture) : piece::image("ui_bag/skill-kuang1.png");
}

/// Answers how much room the gift takes downwards, its name hanging under it.
float addName(Node& icon, const Gift& gift) {
  auto name = Utility::createWord(Utility::getBoxName(gift.nameid), {cellSize, 0}, engine::TextAlign::centre,
                                  font::plain, 16, {255, 189, 0});
  const Label* caption = piece::put(icon, std::move(name), anchor::top, icon.size().at(anchor::bottom));
  return icon.height() + caption->height();
}

}  // namespace

bool GiftRewardLayer::init() {
  setCloseOnOutsideTouch(true);
  setAnchor(anchor::top);
  ignoreAnchorForPosition(false);
  listen(event::getGift, &GiftRewardLayer::event_refresh);
  event_refresh();
  return true;
}

void GiftRewardLayer::event_refresh() {
  removeAllChildren();
  removeAllTouchRects();
  setSize({});
  const std::vector<Gift>& gifts = client().shop.giftLists;
  if (gifts.empty()) return;

  // The rows stand on the gifts' pictures, so the grid is laid out once they are all in.
  Node* grid = addChild(make<Node>());
  grid->setVisible(false);
  std::vector<Node*> icons;
  for (const Gift& gift : gifts) icons.push_back(grid->addChild(giftPicture(gift)));
  // Another refresh may remove this grid and its icons before the callback runs. The handle is
  // empty then, so the raw icon pointers are used only while their grid lives. The gifts are
  // captured as a copy, which keeps names and pictures paired if the client's list changes
  // meanwhile.
  piece::whenAllIn(icons, guard([this, grid = Handle<Node>(grid), icons, gifts] {
                     if (grid) layOut(*grid, icons, gifts);
                   }));
}

void GiftRewardLayer::layOut(Node& grid, const std::vector<Node*>& icons, const std::vector<Gift>& gifts) {
  const int count = static_cast<int>(icons.size());
  float depth = 0;
  float rowHeight = 0;
  for (int index = 0; index < count; ++index) {
    const int column = index % columns;
    Node* icon = icons[index];
    icon->setPosition(gap + cellSize / 2 + column * (cellSize + gap), -depth);
    addTouchRect(icon, {.effect = TapEffect::Grow}).setCallFunc([this, index] { handleTapGift(index); });
    rowHeight = std::max(rowHeight, addName(*icon, gifts[index]));
    // A row ends at its third column or at the last gift: five gifts end rows at index 2 and 4.
    // The tallest gift of the row, name included, sets the drop to the next.
    if (column == columns - 1 || index == count - 1) depth += std::exchange(rowHeight, 0) + gap;
  }

  // Three columns are 16 + 3 * 96 = 304 wide, a single gift 112.
  Layer* frame = addChild(Utility::createBg({gap + std::min(count, columns) * (cellSize + gap), depth}, true));
  setSize(frame->size());
  // The rows run from y 0 into the negative, so the origin is lifted to half a cell beneath the
  // frame's top.
  grid.setY(depth - cellSize / 2);
  grid.reparent(*frame);
  grid.setVisible(true);
}

void GiftRewardLayer::handleTapGift(int index) {
  const Gift* gift = findAt(client().shop.giftLists, index);
  if (!gift) return;
  Middle::setFlurryEvent("get_gift", "itemid", gift->itemid);
  ShopRequests::sendItemGetGift(gift->id);
}
