/*
 * Turns each action at the forge into a command for the server, with positions, slots, ids or
 * amounts as its named parameters. Most actions log an analytics event first; entering the forge,
 * buying a prop, listing conversions and disenchanting do not. The two synthesis commands share a
 * helper that looks into the bag before it sends, while the others pass their arguments on as they
 * come. The functions return nothing, so a caller learns the outcome elsewhere.
 */
#include "client/forge/forge_requests.h"

#include <string_view>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "ui/prompt/prompts.h"

namespace {

// All three positions must hold an item. With items at 3 and 4 but none at 5, the player gets a
// message, and neither the event nor the command goes out.
void craft(std::string_view command, int pos0, int pos1, int pos2) {
  constexpr int noSuchItem = 12;
  const BagState& bag = model().bag;
  if (!bag.getItemByPos(pos0) || !bag.getItemByPos(pos1) || !bag.getItemByPos(pos2)) {
    Utility::showInfo("common", noSuchItem);
    return;
  }
  // Logged after the check, so that a refused attempt does not count as a synthesis.
  Middle::setFlurryEvent("equ_craft");
  send(command, {{key::pos0, pos0}, {key::pos1, pos1}, {key::pos2, pos2}});
}

}  // namespace

void ForgeRequests::sendEquEnterForge() { send(cmd::equEnterForge); }

void ForgeRequests::sendEquReinforce1(int pos) {
  Middle::setFlurryEvent("equ_reinforce");
  send(cmd::equReinforce1, {{key::pos, pos}});
}

void ForgeRequests::sendEquReset1(int pos) {
  Middle::setFlurryEvent("equ_reset");
  send(cmd::equReset1, {{key::pos, pos}});
}

// The attribute and the number of crystals go into the event as well; the position goes only into
// the command.
void ForgeRequests::sendEquEngrave1(int attributeId, int crystals, int pos) {
  Middle::setFlurryEvent("equ_engrave", "attr", attributeId, "num", crystals);
  send(cmd::equEngrave1, {{key::attrId, attributeId}, {key::num, crystals}, {key::pos, pos}});
}

void ForgeRequests::sendEquClear1(int pos) {
  Middle::setFlurryEvent("equ_clear");
  send(cmd::equClear1, {{key::pos, pos}});
}

void ForgeRequests::sendEquRecast() {
  Middle::setFlurryEvent("equ_recast");
  send(cmd::equRecast);
}

void ForgeRequests::sendEquSlot1(int pos, int pos2) {
  Middle::setFlurryEvent("equ_slot");
  send(cmd::equSlot1, {{key::pos, pos}, {key::pos2, pos2}});
}

// All three arguments are plain integers, so a swapped pair would still compile. The order here
// also differs from that of the command, where the slot comes first; the keys tell them apart.
void ForgeRequests::sendEquEmbed1(int equipmentPos, int gemPos, int slot) {
  Middle::setFlurryEvent("equ_embed");
  send(cmd::equEmbed1, {{key::slot, slot}, {key::equPos, equipmentPos}, {key::gemPos, gemPos}});
}

void ForgeRequests::sendEquRemove1(int pos, int slot) {
  Middle::setFlurryEvent("equ_remove");
  send(cmd::equRemove1, {{key::pos, pos}, {key::slot, slot}});
}

void ForgeRequests::sendEquCraftGem(int pos, int slot) {
  Middle::setFlurryEvent("equ_craft_gem");
  send(cmd::equCraftGem, {{key::pos, pos}, {key::slot, slot}});
}

void ForgeRequests::sendItemBuyProp(int itemId) { send(cmd::itemBuyProp, {{key::itemId, itemId}}); }
void ForgeRequests::sendEquCraft1(int pos0, int pos1, int pos2) { craft(cmd::equCraft1, pos0, pos1, pos2); }
void ForgeRequests::sendEquCraftNew(int pos0, int pos1, int pos2) { craft(cmd::equCraftNew, pos0, pos1, pos2); }

void ForgeRequests::sendEquConvert(int targetId) {
  Middle::setFlurryEvent("equ_convert");
  send(cmd::equConvert, {{key::id, targetId}});
}

// The gold travels under `key::num`, the key that carries the crystals when engraving.
void ForgeRequests::sendEquSetStock(int gold) {
  Middle::setFlurryEvent("equ_set_stock");
  send(cmd::equSetStock, {{key::num, gold}});
}

void ForgeRequests::sendItemConvertList(int type) { send(cmd::itemConvList, {{key::type, type}}); }
void ForgeRequests::sendEquDisenchant(bool doubled) { send(cmd::equDisen, {{key::doubled, doubled}}); }
