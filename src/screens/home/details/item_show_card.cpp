/*
 * Builds the panel of one offer: an optional buy button with the price beside it, the description
 * above them and, on request, what is worn for comparison on the left. The button is made before
 * the prices, which take their x from its right edge. A touch on the card first takes the
 * comparison away, and the compare button brings up a new one.
 */
#include "screens/home/details/item_show_card.h"

#include "client/client.h"
#include "client/items/item.h"
#include "client/shop/shop.h"
#include "client/tutorial/tutorial_openers.h"
#include "platform/engine/drawable/color_layer.h"
#include "screens/home/details/comparison.h"
#include "screens/home/details/detail_column.h"
#include "screens/home/details/info_window.h"
#include "screens/home/details/item_info_content_layer.h"
#include "ui/prompt/prompts.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int inDiamonds = 1, inGold = 2;
constexpr float buttonY = 30;

struct PriceTag {
  Sprite* icon;
  float width;
};

PriceTag addPriceTag(Node& card, int currency, int amount, Point place) {
  auto picture = piece::image(currency == inDiamonds ? diamondPrice : goldPrice);
  Sprite* icon = piece::put(card, std::move(picture), anchor::left, place);
  const Label* digits =
      Utility::refreshNodeWithString(icon, std::to_string(amount), 0, engine::color::white, piece::textSize);
  // The digits hang on the icon, so the tag's width is the sum of both.
  return {icon, icon->width() + digits->width()};
}

void strikeThrough(const PriceTag& tag) {
  constexpr float overhang = 10;
  // The line is a child of the icon and sticks out 10 at either end: a tag 80 wide gets a line of
  // 100 that starts at -10.
  ColorLayer* line = tag.icon->addChild(ColorLayer::create({255, 0, 0, 255}, {tag.width + 2 * overhang, 2}));
  line->setPosition(-overhang, tag.icon->height() / 2);
  line->setRotation(5);
}

}  // namespace

bool ItemShowCard::init() {
  setSize({340, 550});
  setSwallowTouches(false);
  addPrices(options_.buttons == ItemButtons::Buy ? addBuyButton() : nullptr);
  addDescription();
  Utility::checkTeach(*this);
  return true;
}

Node* ItemShowCard::addBuyButton() {
  Node* button =
      piece::put(*this, createDetailButton(detailButton::buy, "btn_buy"), anchor::centre, {width() / 2 - 50, buttonY});
  nameNode("btn_buy", button);
  setButton(Slot::Left, button);
  return button;
}

void ItemShowCard::addPrices(const Node* buyButton) {
  const int currency = item_->iPriceType;
  // Offers in another currency show no price here.
  if (currency != inDiamonds && currency != inGold) return;
  const int percentCharged = client().shop.itemShop.discount;
  // The discount is the percentage still charged, and below 1 there is none. This also keeps zero
  // out of the division below.
  const bool reduced = percentCharged >= 1;

  const float x = buyButton ? buyButton->boundingBox().maxX() + 15 : 0;
  // A reduced price moves down to 15, to leave room for the struck one at 55.
  addPriceTag(*this, currency, item_->iPrice, {x, reduced ? 15 : buttonY});
  if (!reduced) return;
  // Works back from the charged price: 400 at 80 percent was 500. The sum is done in floating
  // point, so a large price doesn't overflow before it is clamped.
  const int fullPrice = clampToInt(item_->iPrice * 100.0 / percentCharged);
  strikeThrough(addPriceTag(*this, currency, fullPrice, {x, 55}));
}

void ItemShowCard::addDescription() {
  // Other kinds get no compare button; the handler set below is then ignored.
  const bool comparable = item_->iKind == ItemKind::Equipment || item_->iKind == ItemKind::Coat;
  ItemInfoContentLayer* description = addChild(
      ItemInfoContentLayer::layerWithItem(*item_, {width(), 370}, {.compareButton = options_.compare && comparable}));
  description->setPosition(-10, 80);
  description->setBtnCompare([this] { handleBtnCompare(); });
}

void ItemShowCard::onTouchBegan(const Touch& touch) {
  removeCompareLayer();
  InfoPopup::onTouchBegan(touch);
}

void ItemShowCard::handleBtnCompare() {
  const ItemRef worn = wornCounterpart(*item_, options_.equipmentSet);
  if (!worn) return Utility::showInfoWithKey("no_compare_equ");
  // Clears the last comparison, so that two never stand on top of each other.
  removeCompareLayer();
  comparison_ = addChild(createBodyEquInfoLayer(*worn));
  comparison_->setPosition(-comparison_->width(), y());
}

void ItemShowCard::removeCompareLayer() {
  if (comparison_) comparison_->removeFromParent();
}
