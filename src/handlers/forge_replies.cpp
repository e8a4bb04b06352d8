/*
 * Applies the forge's answers to the piece of equipment that was worked on. Most replies carry the
 * changed piece, which forgedPiece reads; the handler puts it in place, takes the used materials
 * out of the bag and then has the bag and forge drawn again. Work on a piece ends with an event
 * for its outcome, and a refusal can end with one too, because the forge screen stays closed to
 * touches until it hears one. Entering the forge loads the parameters, items and prices that this
 * work builds on.
 */
#include "handlers/forge_replies.h"

#include <string_view>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/forge.h"
#include "client/items/item_parsers.h"
#include "client/player/player_parsers.h"
#include "core/bridge/middle.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/bag_updates.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

ItemRef forgedPiece(const Reply& reply) { return receivedItem(reply.object(key::equ), getEquFromObj); }

// A reply without "tuneId" used no stone, so the bag is left alone.
void useStoneIfNamed(const Reply& reply) {
  if (reply.has(key::tuneId)) model().bag.useOneItem(reply.integer(key::tuneId));
}

// The slot prices keep the order of their keys: the first element is the price under slot1, the
// fifth the one under slot5.
ForgeInfo readPrices(const Reply& price) {
  return {.discount = price.integer(key::dis),
          .crystalPrice = price.integer(key::cry),
          .blueGemPrice = price.integer(key::bGem),
          .redGemPrice = price.integer(key::rGem),
          .yellowGemPrice = price.integer(key::yGem),
          .purpleGemPrice = price.integer(key::pGem),
          .orangeGemPrice = price.integer(key::oGem),
          .greenGemPrice = price.integer(key::gGem),
          .slotPrices = {price.integer(key::slot1), price.integer(key::slot2), price.integer(key::slot3),
                         price.integer(key::slot4), price.integer(key::slot5)}};
}

void dealEquEnterForge(const Reply& reply) {
  updateEquParams(reply.object(key::params));
  // The bag and the status are refreshed only if the reply brought a list of items.
  if (reply.update(key::list, model().bag.bagItems, getItemFromObj)) {
    fire(event::refreshBag);
    fire(event::refreshStatus);
  }
  if (const Reply info = reply.object(key::info)) {
    updateSystemInfo(info);
    fire(event::homeInfo);
  }
  reply.update(key::price, model().forge.forgeInfo, readPrices);
}

void dealEquReinforce1(const Reply& reply) {
  const bool succeeded = reply.flag(key::suc);
  // Read on a failure too, because the report at the end takes the level from it.
  const ItemRef piece = forgedPiece(reply);
  // The stone is spent whether the attempt succeeded or not, so this stands outside the test.
  useStoneIfNamed(reply);
  if (succeeded) placeItem(piece);
  fire(event::refreshBag);
  if (!succeeded) {
    fire(event::reinforceFail);
  } else if (piece) {
    fire(event::reinforceSucceed);
  }
  // The piece may be null, and level 0 is then reported.
  Middle::setFlurryEvent("equ_reinforce_result", "upgrade_lv", piece ? piece->iUpLevel : 0, "suc", succeeded);
}

void dealEquReset1(const Reply& reply) {
  placeItem(forgedPiece(reply));
  useStoneIfNamed(reply);
  fire(event::refreshBag);
  fire(event::resetSucceed);
}

void dealEquEngrave1(const Reply& reply) {
  const bool succeeded = reply.flag(key::suc);
  // After a failure the piece stays as it was, but the crystals are still taken, as many as the
  // reply counts.
  if (succeeded) model().bag.updateOneEqu(forgedPiece(reply));
  model().bag.useItems(itemId::engraveCrystal, reply.integer(key::count));
  fire(event::refreshBagExt);
  fire(event::refreshBag);
  fire(event::refreshForge);
  Utility::showInfoWithKey(succeeded ? "engrave_suc" : "engrave_fail");
  if (succeeded) fire(event::engraveSucceed);
}

void dealEquClear1(const Reply& reply) {
  model().bag.updateOneEqu(forgedPiece(reply));
  Utility::showInfoWithKey("clear_ok");
  fire(event::refreshBagExt);
  fire(event::refreshForge);
  // Clearing ends with the same event as a successful engraving, so a listener can't tell the two
  // apart by it.
  fire(event::engraveSucceed);
}

/// Opening a slot and filling it each use up a whole bag item.
void finishSlotWork(const Reply& reply, std::string_view usedPositionKey, std::string_view notice) {
  // The used item is named by its position: pos2 when a slot is opened, gemPos when a gem is set.
  removeFromBag(reply, usedPositionKey);
  model().bag.updateOneEqu(forgedPiece(reply));
  Utility::showInfoWithKey(notice);
  fire(event::refreshBagExt);
  fire(event::refreshForge);
  fire(event::refreshBag);
  fire(event::gemSucceed);
}

void dealEquSlot1(const Reply& reply) { finishSlotWork(reply, key::pos2, "slot_ok"); }
void dealEquEmbed1(const Reply& reply) { finishSlotWork(reply, key::gemPos, "embed_ok"); }

void dealEquRemove1(const Reply& reply) {
  model().bag.updateOneEqu(forgedPiece(reply));
  // The gem comes back as a whole item in the reply; it isn't worked out from the piece it was in.
  addToBag(receivedItem(reply.object(key::gem), getPropFromObj));
  Utility::showInfoWithKey("remove_ok");
  fire(event::refreshBag);
  fire(event::refreshBagExt);
  fire(event::refreshForge);
  fire(event::gemSucceed);
}

void dealEquCraftGem(const Reply& reply) {
  const bool succeeded = reply.flag(key::success);
  const ItemRef piece = forgedPiece(reply);
  // Only a success touches the piece, while the info below is taken over in both cases.
  if (succeeded) {
    placeItem(piece);
    fire(event::refreshForge);
  } else {
    Utility::showInfoWithKey("craft_fail");
  }
  updateSystemInfo(reply.object(key::info));
  fire(event::homeInfo);
  fire(event::refreshBagExt);
  // Needs both: a success whose piece could not be read doesn't count as finished gem work.
  if (succeeded && piece) fire(event::gemSucceed);
}

/// The forge screen waits for an event before it takes touches again.
void warnAndReleaseForge(const Refusal& refusal) {
  // The event is resetFail for engraving, clearing and gem removal as well, so a listener must not
  // take it to mean that a reset was refused.
  showCommonWarning(refusal.code);
  fire(event::resetFail);
}

}  // namespace
}  // namespace NetPort

void addForgeReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::equEnterForge, dealEquEnterForge);
  table.add(cmd::equReinforce1, dealEquReinforce1).warns({{8, "reinforce_full"}});
  // This row and the next list no wording of their own, so their refusals are left to the common
  // warning.
  table.add(cmd::equReset1, dealEquReset1).otherwise(warnAndReleaseForge);
  table.add(cmd::equEngrave1, dealEquEngrave1).otherwise(warnAndReleaseForge);
  table.add(cmd::equClear1, dealEquClear1).warns({{26, "clear_not_engrave"}}).otherwise(warnAndReleaseForge);
  table.add(cmd::equSlot1, dealEquSlot1)
      .warns({{8, "slot_full"},
              {11, "slot_invalid"},
              {5, "slot_wrong_tune"},
              {10, "slot_not_tune"},
              {12, "slot_not_equ"}});
  // The same code has another wording than for opening a slot: 5 means a wrong type here and a
  // wrong tune there. Wordings therefore belong to their row and can't be shared.
  table.add(cmd::equEmbed1, dealEquEmbed1)
      .warns({{8, "embed_full"},
              {11, "embed_invalid"},
              {5, "embed_wrong_type"},
              {10, "embed_not_gem"},
              {12, "embed_not_equ"},
              {13, "embed_wrong_level"}});
  table.add(cmd::equRemove1, dealEquRemove1).warns({{8, "use_fullbag"}}).otherwise(warnAndReleaseForge);
  table.add(cmd::equCraftGem, dealEquCraftGem)
      .warns({{11, "syn_0"}, {8, "craft_full_level"}, {13, "craft_gem_max_level"}});
  table.add(cmd::equRecast).silent();
}
