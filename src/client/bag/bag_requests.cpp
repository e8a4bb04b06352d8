/*
 * Sends the commands for the bag and the worn equipment, many of them after an analytics event.
 * These functions leave the item lists as they are and only ask the server. Putting an item on is
 * the one request checked here first, against the bag, the player's level and the coat worn in the
 * set; a refusal shows a banner and sends nothing.
 */
#include "client/bag/bag_requests.h"

#include <string_view>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/constants/player_vars.h"
#include "ui/prompt/prompts.h"

namespace {

// The server's own result codes, whose words the banners borrow.
constexpr int wrongWeapon = 5, notWearable = 11, levelTooLow = 13;

// Always answers false, so that a check can show its banner and fail in one return statement.
bool refuse(std::string_view wordKey, int code) {
  Utility::showInfo(wordKey, code);
  return false;
}

// The checks run from the general to the particular, and the first that fails decides the banner.
// An empty place or a box passes, which leaves the answer to the server.
bool mayWear(const ItemRef& item, int set) {
  if (!item || item->iKind == ItemKind::Box) return true;
  if (item->iKind == ItemKind::Prop) return refuse(cmd::equEquip, notWearable);
  if (model().getMyIntVar(var::level) < item->requiredLevel()) return refuse("common", levelTooLow);
  const auto equipment = itemAs<EmhEquipment>(item);
  const bool isWeapon = equipment && equipment->iType == EmhEquipment::weaponType;
  // The weapon is measured against the coat of the set it is meant for, which need not be the
  // current set. A set without a coat refuses every weapon.
  if (isWeapon && !Utility::isSuitCoatInBody(*equipment, set)) return refuse(cmd::equEquip, wrongWeapon);
  return true;
}

void reportItem(std::string_view event, int pos) {
  // The event names the item's id, while the callers know only its position, so the item is looked
  // up. An empty place drops the event, but the caller still sends its command.
  if (const ItemRef item = model().bag.getItemByPos(pos)) Middle::setFlurryEvent(event, "itemid", item->iItemId);
}

}  // namespace

void BagRequests::sendEquBag(int page) {
  Middle::setFlurryEvent("equ_get_bag");
  send(cmd::equBag, {{key::page, page}});
}

void BagRequests::sendEquSort1(int page) {
  Middle::setFlurryEvent("equ_sort_bag");
  send(cmd::equSort1, {{key::page, page}});
}

void BagRequests::sendEquBagExtra(int firstPos, int lastPos) {
  send(cmd::equBagExt, {{key::start, firstPos}, {key::end, lastPos}});
}

void BagRequests::sendEquBody() { send(cmd::equBody); }
void BagRequests::sendEquEnter(int type) { send(cmd::equEnter, {{key::type, type}}); }

void BagRequests::sendEquBuyBag() {
  // The page count is read before the purchase is sent, so the event carries the count from before
  // it.
  Middle::setFlurryEvent("equ_buy_bag", "page", model().getMyIntVar(var::bagPage));
  send(cmd::equBuyBag);
}

void BagRequests::sendEquChange(int set) { send(cmd::equChange, {{key::idx, set}}); }

void BagRequests::sendEquEquip(int pos, int set) {
  Middle::setFlurryEvent("equ_equip");
  // The event above is recorded even when this check refuses the item.
  if (mayWear(model().bag.getItemByPos(pos), set)) send(cmd::equEquip, {{key::pos, pos}, {key::idx, set}});
}

void BagRequests::sendEquUnequip1(int bodyPos, int bagPos) {
  Middle::setFlurryEvent("equ_unequip");
  send(cmd::equUnequip1, {{key::bPos, bodyPos}, {key::pos, bagPos}});
}

void BagRequests::sendEquUnequip(int itemId, int bagPos) {
  Middle::setFlurryEvent("equ_unequip");
  send(cmd::equUnequip, {{key::pos, bagPos}, {key::id, itemId}});
}

void BagRequests::sendEquExchange(int pos1, int pos2) {
  Middle::setFlurryEvent("equ_exchange_pos");
  send(cmd::equExc, {{key::pos1, pos1}, {key::pos2, pos2}});
}

void BagRequests::sendEquSell(int pos) {
  Middle::setFlurryEvent("equ_sell");
  send(cmd::equSell, {{key::pos, pos}});
}

void BagRequests::sendItemMerge(int pos1, int pos2) {
  Middle::setFlurryEvent("item_merge");
  send(cmd::itemMerge, {{key::pos1, pos1}, {key::pos2, pos2}});
}

void BagRequests::sendItemUse(int pos, int page) {
  // Reported before the command goes out, while the item is still in the list to be looked up.
  reportItem("item_use", pos);
  send(cmd::itemUse, {{key::pos, pos}, {key::page, page}});
}

void BagRequests::sendItemSell(int pos) {
  reportItem("item_sell", pos);
  send(cmd::itemSell, {{key::pos, pos}});
}

void BagRequests::sendItemGetBox(int boxId) { send(cmd::itemGetBox, {{key::id, boxId}}); }
void BagRequests::sendItemCheck(int itemId) { send(cmd::itemCheck, {{key::id, itemId}}); }
void BagRequests::sendItemCount(int type) { sendWithoutWaiting(cmd::itemCount, {{key::type, type}}); }
