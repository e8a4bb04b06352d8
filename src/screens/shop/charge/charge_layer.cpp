/*
 * Shows the products that sell diamonds and, where the layout has tabs, the friends to buy for or
 * to ask. Opening first adjusts the shared product table for the sales channel, then loads the
 * layout, fills in products, money and buttons, and binds the tabs last. A tap on a product goes
 * through the virtual handleBuy, so that the gift screen reuses all of this and merely adds the
 * friend's id and a title. Layouts differ in their number of products and may lack tabs, so
 * optional nodes are looked up with find and tested before use.
 */
#include "screens/shop/charge/charge_layer.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "client/client.h"
#include "client/friends/friends.h"
#include "client/friends/friends_requests.h"
#include "client/player/system_buff.h"
#include "client/player/wallet.h"
#include "client/purchase/purchase_requests.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/config/catalogue.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "screens/shop/charge/charge_products.h"
#include "screens/shop/charge/charge_title.h"
#include "ui/action/tab_looks.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int productCount = 8;
/// The order in which the text-message layout lists the products.
constexpr int smsOrder[productCount] = {0, 6, 7, 1, 2, 3, 4, 5};
// Must match the number of "icon_role", "lab_name" and "lv_bg" rows in the layout, since each row
// is fetched by its index.
constexpr int rowsPerPage = 10;
// Marks the figure within its row, so that a refresh can remove it and leave the row's other
// children.
constexpr int figureTag = 100;
constexpr int tabMargin = 20;
constexpr float figureScale = 0.65f, priceScale = 0.5f, diamondScale = 0.8f;
constexpr int digitWidth = 30, digitHeight = 42, digitSpacing = -3;
constexpr float digitGap = 2;
/// A product's diamonds, a price's digits and its decimal point, laid out by their widths, and the marks of its
/// currency.
constexpr std::string_view diamondDigits = "public/num-1.png", priceDigits = "public/num2-1.png",
                           decimalPoint = "public/num-point.png", pointsMark = "iap/mcoins.png",
                           yuanMark = "iap/yuan.png";

// The values are also the numbers in the names of the tab buttons, "btn_0" to "btn_2".
enum Tab { Products = 0, GiftForFriend = 1, AskFriend = 2 };

int pageCount() {
  const int friends = static_cast<int>(client().friends.buddies.size());
  // Rounds up, and gives one page even without friends: 0 friends make 1 page, 10 make 1, 21 make
  // 3.
  return std::max(1, (friends + rowsPerPage - 1) / rowsPerPage);
}

std::string indexed(std::string_view name, int index) { return fmt::format("{}{}", name, index); }

}  // namespace

void ChargeLayer::preload(PreloadList& list) {
  list.addImages({std::string(diamondDigits), std::string(priceDigits), std::string(decimalPoint),
                  std::string(pointsMark), std::string(yuanMark)});
}

bool ChargeLayer::init() {
  listen(event::refreshBuddy, &ChargeLayer::event_refresh);
  // Virtual, so the gift screen's own version runs here, title included. The strip and the labels
  // below need the layout that it loads.
  if (!event_refreshLayer()) return false;
  setVisible("btn_sdk_freedia", false);
  setVisible("lab_vip_warning", false);
  showOneMobileStrip();
  coverFather();
  Utility::checkTeach(*this);
  return true;
}

// The gift screen sets giftMode_ in its constructor, before init asks for the layout.
std::string ChargeLayer::layoutFile() const {
  if (giftMode_) return routeTable().layoutOf(LayerId::GiftCharge);
  return routeTable().layoutOf(LayerId::Charge);
}

bool ChargeLayer::event_refreshLayer() {
  // Comes before showProducts, which reads prices and diamonds from the table and hides what has a
  // price of 0.
  adjustProducts(salesChannel());
  if (!initLayerWithMapFile(layoutFile())) return false;
  onTap("btn_close", &ChargeLayer::handleClose);
  showProducts();
  event_refreshMoney();
  bindButtons();
  listen(event::refreshRoleInfo, &ChargeLayer::event_refreshMoney);
  listen(event::iapGetProductId, &ChargeLayer::getProductId);
  bindTabs();
  return true;
}

// The products

void ChargeLayer::showProducts() {
  if (hasSmsLayout(salesChannel())) closeUpProducts();
  for (int index = 0; index < productCount; ++index) {
    // "charge.map" and "friend-new-1.map", the layouts of the channels that sell in a store, have six products.
    Node* icon = find(indexed("icon", index));
    Node* button = find(indexed("iap", index));
    if (!icon || !button) continue;
    Utility::refreshIconWithNum(icon, static_cast<int>(s_fPrice.at(index).diamonds), diamondDigits, digitWidth,
                                digitHeight);
    // Scales whichever child is last, so nothing may be added to the icon between the call above
    // and this line.
    icon->children().back()->setScale(diamondScale);
    onTap(button, [this, index] { handleBuy(index); });
    showPrice(index);
  }
}

/// The products that are not offered leave no gaps: each offered one moves up to the next free place.
void ChargeLayer::closeUpProducts() {
  // All places are noted before any product moves, since a moved product would give a wrong place
  // to a later one.
  std::vector<Point> places;
  for (const int index : smsOrder) places.push_back(node(indexed("iap", index))->position());
  std::size_t free = 0;
  for (const int index : smsOrder) {
    Node* product = node(indexed("iap", index));
    // If just products 1, 6 and 7 have a price, 6 takes the place of 0, 7 that of 6, and 1 that of
    // 7; the others are hidden.
    if (s_fPrice.at(index).price == 0) {
      product->setVisible(false);
      continue;
    }
    product->setPosition(places[free++]);
  }
}

/// In digit pictures: the whole part, then the point and the digits after it as the price's shortest text has them.
void ChargeLayer::showPrice(int index) {
  const float price = s_fPrice.at(index).price;
  const int channel = salesChannel();
  Node* label = node(indexed("lab_rmb", index));
  // The label only lends its parent, anchor and position to the number that is drawn in its stead.
  label->setVisible(false);
  // The cast drops the fraction, so 4.99 gives 4 here. A new sprite is added on each call, so this
  // may run once for each loaded layout.
  Sprite* number = piece::put(*label->parent(),
                              Utility::getNumSprite(Utility::getImagePath(priceDigits), digitWidth, digitHeight,
                                                    static_cast<long long>(price), digitSpacing),
                              label->anchor(), label->position());
  number->setScale(priceScale);

  auto* mark = node<Sprite>(indexed("icon_coin_", index));
  if (channel == oneMobileChannel) {
    Utility::resetSpriteTexture(mark, Utility::getImagePath(pointsMark));
    // The shift is relative to the present place; a second call on the same layout would move the
    // mark further. This channel shows the whole part alone.
    mark->setX(mark->x() - 30);
    return;
  }
  if (channel == noPriceChannel) {
    mark->setVisible(false);
    number->setVisible(false);
    return;
  }
  Utility::resetSpriteTexture(mark, Utility::getImagePath(yuanMark));
  // The point and the fraction are children of the number, set off from its right edge. For 4.99
  // the parts are "4", the point and "99"; a price of 5 reads "5.0".
  const float whole = std::floor(number->width());
  Sprite* point = piece::put(*number, piece::image(decimalPoint), {0, 0}, {whole + digitGap, 0});
  piece::put(*number,
             Utility::getDigitsSprite(Utility::getImagePath(priceDigits), digitWidth, digitHeight,
                                      fractionDigits(price), digitSpacing),
             {0, 0}, {std::floor(whole + point->width() + digitGap), 0});
}

void ChargeLayer::bindButtons() {
  const bool charging = client().session.chargeEnabled;
  setVisible("btn_bg", charging);
  auto* vip = node<Sprite>("btn_vip");
  onTap(vip, &ChargeLayer::handleVip);
  vip->setVisible(charging);
  Utility::resetSpriteTexture(vip, Utility::getImagePath("iap/vip-BUTTON2.png"));
  // Bound, but the web top-up is offered by the other button only.
  onTap("btn_more", &ChargeLayer::handleMoreRecharge);
  setVisible("btn_more", false);
  onTap("btn_more_ravo", &ChargeLayer::handleMoreRecharge);
  const int channel = salesChannel();
  // Mode 1 offers the web top-up on channels other than webTopUpChannel, mode 2 on that one alone,
  // and mode 3 on both kinds. Any other mode hides the button, and noWebTopUpChannel hides it in
  // every mode.
  const int web = client().session.iapMode;
  setVisible("btn_more_ravo", channel != noWebTopUpChannel && ((web == 1 && channel != webTopUpChannel) ||
                                                               (web == 2 && channel == webTopUpChannel) || web == 3));
}

void ChargeLayer::showOneMobileStrip() {
  const bool oneMobile = salesChannel() == oneMobileChannel;
  setVisible("lab_1mobile_tips", oneMobile);
  if (!oneMobile) return;
  constexpr int size = 20;
  constexpr float speed = 30;
  Utility::createMarqueeWord(node("layer_1moblie"), word("chargeWord.plist", "1mobile"), "Helvetica", size,
                             engine::color::white, {.speed = speed});
}

void ChargeLayer::handleBuy(int index) { orders_.buy(index); }

void ChargeLayer::handleMoreRecharge() { StoreOrders::buyOnTheWeb(); }

void ChargeLayer::getProductId() { orders_.startStore(); }

/// The VIP screen takes this one's place, and its father; the purchase check of closing is left out.
void ChargeLayer::handleVip() { openPopupInsteadOf(*this, LayerId::Vip); }

void ChargeLayer::event_refreshMoney() {
  setText("lab_gold", Utility::getCurGlod());
  setText("lab_dia", Utility::getCurDia());
}

// The purchase check goes out before the base class closes the screen.
void ChargeLayer::handleClose() {
  PurchaseRequests::sendIapCheckMissPP();
  if (Middle::isMorvexChannel()) PurchaseRequests::sendIapCheckMissPP();
  UILayer::handleClose();
}

// The friends

void ChargeLayer::bindTabs() {
  // "charge.map" and the gift screens' layouts have no tabs.
  if (!find("btn_0")) return;
  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (int tab = Products; tab <= AskFriend; ++tab) {
    Node* button = find(indexed("btn_", tab));
    // The tabs are numbered without gaps, so the first missing button ends the search.
    if (!button) break;
    addTab(
        button, look, [this, tab] { handleSwitchTab(tab); }, "group1");
  }
  // A layout with tabs but no "iap_layer" switches "iap0" in its stead.
  productPanel_ = find("iap_layer") ? node("iap_layer") : node("iap0");
  friendPanel_ = node("friend_layer");
  for (int row = 0; row < rowsPerPage; ++row) onTap(indexed("icon_role", row), [this, row] { handleTapRole(row); });
  friendPages_.bind(*this, {.previous = "btn_up",
                            .next = "btn_down",
                            .label = "lab_page",
                            .margin = tabMargin,
                            .pageCount = pageCount,
                            .onTurn = [this] { event_refresh(); }});
  // No tab has this number, so the switch below is not taken for a repeat and sets up the panels.
  tab_ = -1;
  handleSwitchTab(Products);
}

// The gift tab and the asking tab share the friends' panel; tab_ alone tells them apart when a
// friend is tapped.
void ChargeLayer::handleSwitchTab(int tab) {
  if (tab == tab_) return;
  productPanel_->setVisible(tab == Products);
  friendPanel_->setVisible(tab != Products);
  // The exchange returns the old flag and sets it, so the list is asked for on the first visit to
  // a friends' tab and not again while this screen lives.
  if (tab != Products && !std::exchange(friendsAsked_, true)) FriendsRequests::sendBuddyList();
  tab_ = tab;
  selectedInTouchGroup(indexed("btn_", tab), "group1");
  event_refresh();
}

void ChargeLayer::event_refresh() {
  // Null where the layout has no tabs, though the friends' event may still arrive, since init
  // listens for it in any case.
  if (!friendPanel_) return;
  friendPages_.refresh();
  const std::vector<LUser>& friends = client().friends.buddies;
  // Every row is emptied first, or a short last page would keep friends of the page before.
  for (int row = 0; row < rowsPerPage; ++row) {
    node(indexed("icon_role", row))->removeChildByTag(figureTag);
    setText(indexed("lab_name", row), "");
    setVisible(indexed("lv_bg", row), false);
  }
  // Pages count from 0. With 23 friends, page 2 starts at index 20 and fills rows 0 to 2, and the
  // remaining seven stay empty.
  const int first = friendPages_.page() * rowsPerPage;
  for (int index = first; index < std::min<int>(friends.size(), first + rowsPerPage); ++index) {
    const LUser& buddy = friends[index];
    const int row = index % rowsPerPage;
    Node* holder = node(indexed("icon_role", row));
    auto figure = Utility::getWaitActSpriteWithCoat(1, buddy.icon, true, false);
    if (figure) figure->setScale(figureScale);
    Utility::addChildByAnchorPos(holder, std::move(figure), {0.5f, 0.25f}, {})->setTag(figureTag);
    setText(indexed("lab_name", row), buddy.name);
    setVisible(indexed("lv_bg", row), true);
    Utility::refreshNodeWithString(node(indexed("icon_lv", row)), std::to_string(buddy.level), 0, engine::color::white,
                                   piece::textSize);
  }
}

void ChargeLayer::handleTapRole(int row) {
  const std::vector<LUser>& friends = client().friends.buddies;
  const int index = friendPages_.page() * rowsPerPage + row;
  // An empty row can still be tapped: with 23 friends, row 5 of page 2 means index 25 and is
  // ignored.
  if (index >= static_cast<int>(friends.size())) return;
  // Both screens take an LUser as their argument, so the friend is passed on in the same way to
  // either.
  openPopup(tab_ == GiftForFriend ? LayerId::GiftCharge : LayerId::WantCharge, PopupOpenStyle::Plain, friends[index]);
}

// The gift

GiftChargeLayer::GiftChargeLayer(LUser user) : user_(std::move(user)) { giftMode_ = true; }

// The title can be set only after the base has loaded the layout that holds its label.
bool GiftChargeLayer::event_refreshLayer() {
  if (!ChargeLayer::event_refreshLayer()) return false;
  showFriendTitle(*this, word("chargeWord.plist", "giftChargeTitle", user_.name));
  return true;
}

// Orders the same product index as the base would, with the friend's id added.
void GiftChargeLayer::handleBuy(int index) { orders_.buy(index, user_.id); }
