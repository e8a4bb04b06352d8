/*
 * Sells goods for curios on tabs 1 to 5, each tab taking the curio kind of its own number, and
 * upgrades curios on tab 6. handleTabChange records the tab and either draws what the client keeps
 * or sends a request, whose event then draws the list. Both drawing methods clear the list and
 * build it again from the client's state. tab_ ties it together: it picks the goods, the curio
 * that pays and the kind of list, so it must be set before anything is drawn.
 */
#include "screens/adventure/tomb/arch_shop_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item.h"
#include "client/items/item_parsers.h"
#include "client/player/offers.h"
#include "client/player/system_buff.h"
#include "client/player/variables.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/shop_goods.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";
constexpr int upgradeSlots = 3;
constexpr float goodsGap = 5;
/// The curios that an upgrade takes, and that it gives, follow these.
constexpr int firstUpgradedCurio = 90012, firstUpgradeStone = 10052;

/// The curios of a kind, 1 to 5, that the player holds.
int curiosOf(int kind) { return client().getMyIntVar(fmt::format("curio{}", kind)); }

Owned<Sprite> currencyIcon(int id) { return Utility::createItemIconEx(id); }

}  // namespace

bool ArchShopLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchShop))) return false;
  onTap("btn_close", &ArchShopLayer::handleClose);
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  // Button names count from 0 and tabs from 1: tab 1 is btn_shop0, and the upgrade tab, 6, is
  // btn_shop5.
  for (int tab = 1; tab <= upgradeTab; ++tab) {
    addTab(fmt::format("btn_shop{}", tab - 1), look, [this, tab] { handleTabChange(tab); });
  }
  setVisible(fmt::format("btn_shop{}", upgradeTab - 1), client().systemBuff.reveal);
  Node* placeholder = node("scroll_bg");
  placeholder->setVisible(false);
  // The placeholder only lends its place. The list is added beside it, since as a child of the
  // hidden node it would be hidden as well.
  goods_ = addListOver(placeholder, {.parent = placeholder->parent()});

  listen(event::eventKeyArchShopGot, &ArchShopLayer::eventShopDataGot);
  listen(event::eventKeyArchCurioReveal, &ArchShopLayer::eventShopUpCurio);
  listen(event::eventKeyArchItemGot, &ArchShopLayer::eventShopItemGot);
  selectedInTouchGroup("btn_shop0");
  handleTabChange(1);
  showCounts();
  // Counting once a frame lets a purchase or an upgrade show in the labels without an event of its
  // own.
  everyFrame("counts", [this](float) { showCounts(); });
  Utility::checkTeach(*this);
  return true;
}

void ArchShopLayer::eventShopDataGot() { handleRefreshCurio(); }

void ArchShopLayer::eventShopUpCurio() { createShopCurioList(); }

/// Details that had to be fetched come later, and only those of the good that was touched here open.
void ArchShopLayer::eventShopItemGot(const ItemRef& item) {
  // The ask is cleared in the same step that compares it, so the same details arriving a second
  // time open nothing.
  if (!item || askedItemId_ == 0 || item->iItemId != std::exchange(askedItemId_, 0)) return;
  Utility::createItemInfoLayer(this, item);
}

void ArchShopLayer::showCounts() {
  for (int kind = 1; kind <= 5; ++kind) {
    // A shop without the upgrades may show fewer counts.
    if (Node* label = find(fmt::format("lab_curio{}", kind - 1))) setText(label, curiosOf(kind));
  }
}

/// A tab's goods are asked for once; later they come from what is kept.
void ArchShopLayer::handleTabChange(int tab) {
  // Answers are drawn by this field and not by the tab that was asked for. An answer for tab 2
  // that comes while tab 3 is open therefore draws nothing of tab 2. Until a new tab's answer
  // comes, the rows of the former tab stay on screen.
  tab_ = tab;
  const ArchState& arch = client().arch;
  if (tab == upgradeTab) return ArchRequests::sendArchGetCurioReveal(arch.archCurios.empty());
  if (arch.archShop.contains(tab)) return handleRefreshCurio();
  ArchRequests::sendArchShop(tab);
}

void ArchShopLayer::handleRefreshCurio() {
  if (!goods_) return;
  goods_->removeAllSubNode(true);
  if (tab_ == upgradeTab) return createShopCurioList();
  const std::vector<ArchShopData>* goods = findAt(client().arch.archShop, tab_);
  if (!goods) return;
  fillGoodsRows(
      *goods_, static_cast<int>(goods->size()), [this, goods](int index) { return createItem((*goods)[index], index); },
      goodsGap);
}

/// The good's own button answers over itself; anywhere else on the good shows its details.
Owned<UILayer> ArchShopLayer::createItem(const ArchShopData& good, int index) {
  auto [item, icon] = Utility::tombGoodsCell(good, curiosOf(tab_) >= good.price);
  Label* price = item->node<Label>("lab_name");
  constexpr float curioScale = 0.4f, gap = 5, shift = 36;
  if (Owned<Sprite> curio = currencyIcon(Utility::getCurioId(tab_))) {
    curio->setScale(curioScale);
    // The curio's left edge lands 5 - 36 = -31 points from the price's x, so a price at 100 has
    // its curio starting at 69.
    const Point at{price->x() + gap - shift, price->y()};
    piece::put(*price->parent(), std::move(curio), {0, 0.5f}, at);
  }
  item->onTap("btn_exchange", [this, index] { handleExchange(index); });
  item->addTouchRect(item.get()).setCallFunc([this, id = good.id] {
    // The id has to be noted before the details are requested, because eventShopItemGot drops what
    // arrives while no id is noted.
    askedItemId_ = id;
    Utility::preShowItemInfo(id, this);
  });
  // A structured binding is not moved on return by itself, so the move has to be spelt out.
  return std::move(item);
}

// The row hands over its index alone, and the good is looked up again at the tap. A row left from
// the former tab finds no goods while the new tab's are still on their way, and the tap does
// nothing.
void ArchShopLayer::handleExchange(int index) {
  const std::vector<ArchShopData>* goods = findAt(client().arch.archShop, tab_);
  const ArchShopData* good = goods ? findAt(*goods, index) : nullptr;
  if (!good) return;
  const std::string curio = Utility::getItemName(Utility::getCurioId(tab_));
  if (curiosOf(tab_) < good->price) return Utility::showWarning(word(archWords, "no_enough_curio", curio));
  // Tab and id are copied because the prompt outlives this call, and tab_ may change before the
  // player confirms. The callback holds nothing of the layer.
  const int tab = tab_, id = good->id;
  Utility::confirmPrice("confirm_exchange", Callback::unowned([tab, id] { ArchRequests::sendArchBuy(tab, id); }),
                        good->price, curio, Utility::getItemName(good->id));
}

/// An upgrade turns curios of one kind into the next kind, for stones and gold, or diamonds for the last.
void ArchShopLayer::createShopCurioList() {
  // An upgrade answer can come after the player has moved to another tab, whose goods must not be
  // replaced.
  if (!goods_ || tab_ != upgradeTab) return;
  goods_->removeAllSubNode(true);
  const auto& upgrades = client().arch.archCurios;
  for (int slot = 0; slot < std::min<int>(upgradeSlots, std::ssize(upgrades)); ++slot) {
    const ArchShopCurioUpData& upgrade = upgrades[slot];
    UILayer* row = goods_->addRow(routeTable().layoutOf(LayoutId::ArchShopGood));
    // Slot 0 turns 90012 into 90013 with stone 10052; slot 2 turns 90014 into 90015 with stone
    // 10054.
    const int from = firstUpgradedCurio + slot, to = from + 1, stone = firstUpgradeStone + slot;
    const bool inDiamonds = slot == 2;
    const int currency = inDiamonds ? itemId::diamond : itemId::gold;
    constexpr float iconScale = 0.7f;
    const auto put = [row](std::string_view holder, Owned<Sprite> icon) {
      if (Sprite* shown = Utility::addChildInCenterPos(row->node(holder), std::move(icon))) shown->setScale(iconScale);
    };
    put("icon_bg1", currencyIcon(from));
    put("icon_bg2", Utility::createItemIcon(ItemKind::Prop, stone));
    put("icon_bg4", currencyIcon(to));
    put("icon_bg3", currencyIcon(currency));
    // The upgrades begin at the second kind: slot 0 spends "curio2" and slot 2 spends "curio4".
    const int held = curiosOf(slot + 2);
    row->setText("lab_1", fmt::format("{} {}/{}", Utility::getItemName(from), held, upgrade.curio));
    // reveal2 is what the player has and reveal1 what is needed: 3 and 5 read as "3/5" and keep
    // the button off below.
    row->setText("lab_2", fmt::format("{} {}/{}", Utility::getItemName(stone), upgrade.reveal2, upgrade.reveal1));
    row->setText("lab_3", fmt::format("{} x{}", Utility::getItemName(currency), upgrade.gold));
    row->setText("lab_4", Utility::getItemName(to));
    const int funds = inDiamonds ? Utility::getCurDia() : Utility::getCurGlod();
    const bool affordable = held >= upgrade.curio && upgrade.reveal2 >= upgrade.reveal1 && funds >= upgrade.gold;
    row->setEnabled("btn_ex", affordable);
    row->onTap("btn_ex", [slot] { ArchRequests::sendArchCurioReveal(slot); });
  }
}
