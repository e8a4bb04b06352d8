/*
 * Applies the server's answers about equipment and items to model().bag and asks the views to
 * refresh. Replies bring either a range of cells, which replaces the held one, or only positions,
 * from which the move is repeated locally. Many keys are optional, and a missing one means that
 * its step is skipped while the refresh events still go out. The rows are added in two groups, and
 * many of them show unlisted refusals through codeNotice.
 */
#include "handlers/bag_replies.h"

#include <string_view>

#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/forge/forge_parsers.h"
#include "client/items/item_parsers.h"
#include "client/player/player_parsers.h"
#include "client/player/player_queries.h"
#include "core/checked.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/event_bus.h"
#include "handlers/bag_updates.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"
#include "widgets/rewards.h"

namespace NetPort {
namespace {

// Also serves the sort command, whose reply has the same form as a page of the bag.
void dealEquBag(const Reply& page) {
  replaceBagRange(page, getItemFromObj);
  fire(event::refreshBag);
}

void dealEquBagExtra(const Reply& bench) {
  replaceBagRange(bench, getExtraItemFromObj);
  updateTuneIfSent(bench);
  fire(event::refreshBagExt);
  fire(event::refreshStatus);
}

void dealEquBody(const Reply& reply) {
  reply.update(key::list, model().bag.bodyItems, getBodyItemFromObj);
  fire(event::refreshStatus);
}

void dealEquEnter(const Reply& reply) {
  updateEquParams(reply.object(key::params));
  updateDisenchantInfo(reply.object(key::disen));
  // Both parts are optional, and each goes through the handler of its own command, which fires its
  // own events. A reply without them updates only the parameters and the disenchant info.
  if (const Reply page = reply.object(key::bag)) dealEquBag(page);
  if (const Reply bench = reply.object(key::bagExt)) dealEquBagExtra(bench);
}

// Without "bpos" nothing is moved, but the views are refreshed all the same.
void dealEquEquip(const Reply& reply) {
  if (reply.has(key::bPos)) model().bag.equipFromBag(positionIn(reply, key::pos), reply.integer(key::bPos));
  fire(event::refreshBag);
  fire(event::refreshBagExt);
  fire(event::refreshStatus);
  if (Utility::isCheckTeach()) fire(event::refreshTeach);
}

/// What already lies in the cell that a piece is taken off into goes to "despos".
void makeRoom(const Reply& reply) {
  if (!reply.has(key::desPos)) return;
  model().bag.edit(positionIn(reply, key::pos), [&](EmhItem& item) { item.iPos = reply.integer(key::desPos); });
}

void announceUnequip() {
  fire(event::refreshBagExt);
  fire(event::refreshBag);
  fire(event::refreshStatus);
  if (Utility::isCheckTeach()) fire(event::refreshTeach);
}

void dealEquUnequip(const Reply& reply) {
  // Must run before the unequip: it finds the old occupant by the cell that the piece is about to
  // enter. For "pos" 12 and "despos" 30, the occupant moves to 30 first, and then 12 takes the
  // piece. In the other order, the edit could hit the piece that has just arrived.
  makeRoom(reply);
  if (reply.has(key::pos)) model().bag.unequip(reply.integer(key::id), reply.integer(key::pos));
  announceUnequip();
}

// Differs from dealEquUnequip in naming the piece by its place on the body instead of by its id.
void dealEquUnequip1(const Reply& reply) {
  makeRoom(reply);
  if (reply.has(key::pos)) model().bag.unequip1(reply.integer(key::bPos), reply.integer(key::pos));
  announceUnequip();
}

void announceBagAndBench() {
  fire(event::refreshBag);
  fire(event::refreshBagExt);
}

void dealEquExchange(const Reply& reply) {
  if (reply.has(key::pos2)) {
    model().bag.exchangeEquPos(reply.integer(key::type), positionIn(reply, key::pos1), reply.integer(key::pos2));
  }
  // Read even when no positions were exchanged.
  updateDisenchantInfo(reply.object(key::disen));
  announceBagAndBench();
}

void dealEquSell(const Reply& reply) {
  removeFromBag(reply, key::pos);
  announceBagAndBench();
}

// Unlike the sale of equipment, this one may also bring a new tune state.
void dealItemSell(const Reply& reply) {
  removeFromBag(reply, key::pos);
  updateTuneIfSent(reply);
  announceBagAndBench();
}

void dealItemCount(const Reply& reply) {
  model().bag.itemCount = reply.integer(key::num);
  fire(event::refreshBagExt);
}

/// "prop1" is what is left of the first stack, when the second could not take all of it.
void dealItemMerge(const Reply& reply) {
  BagState& bag = model().bag;
  bag.updateOneBagEqu(receivedItem(reply.object(key::prop2), getPropFromObj));
  // With "prop1" sent, both stacks are updated; without it the first stack is used up, so its cell
  // has to be emptied or the item would show twice.
  if (const Reply rest = reply.object(key::prop1)) {
    bag.updateOneBagEqu(receivedItem(rest, getPropFromObj));
  } else {
    removeFromBag(reply, key::pos1);
  }
  fire(event::refreshBag);
}

// The reply gives the energy gained, not the new total, so it is added to the pet of the current
// set: 40 held and 10 gained make 50.
void feedWornPet(int energy) {
  const int pos = position::pet(Utility::getCurSet());
  model().bag.edit<EmhPet>(pos, [&](EmhPet& pet) { pet.iEnergy = safeAdd(pet.iEnergy, energy); });
}

void dealItemUse(const Reply& reply) {
  replaceBagRange(reply, getItemFromObj);
  // Stored before the window below is opened, so that the window can show the items of this reply
  // and not those of an earlier box.
  model().bag.openedBoxItems = reply.list(key::open, getBoxItemFromObj);
  if (reply.has(key::open)) Utility::showOpenBoxItem();
  fire(event::refreshBag);
  fire(event::refreshRoleInfo);
  if (reply.has(key::petEng)) feedWornPet(reply.integer(key::petEng));
  if (reply.has(key::changeName)) Utility::showWarningWithKey("changename_ok");
  if (reply.has(key::openPop)) Utility::showWarningWithKey("openpop_ok");
}

/// A banner with the word and the code, where others would open a warning.
RefusalHandler codeNotice(std::string_view wordKey) {
  // The handler keeps a view, not a copy, so the word key must live as long as the table's row
  // does. The string literals passed below meet this.
  return [wordKey](const Refusal& refusal) { Utility::showInfoNotify(wordKey, refusal.code); };
}

void addEquipmentRows(ReplyTable& table) {
  table.add(cmd::equEnter, dealEquEnter);
  table.add(cmd::equBag, dealEquBag);
  // Code 11 is given an empty handler, so a sort refused with it shows nothing from this row.
  table.add(cmd::equSort1, dealEquBag).onCode(11, [] {});
  table.add(cmd::equBagExt, dealEquBagExtra);
  table.add(cmd::equBody, dealEquBody);
  table.add(cmd::equBuyBag).fires(event::refreshBag);
  table.add(cmd::equChange).fires(event::equChangeSuccceed);
  table.add(cmd::equEquip, dealEquEquip).otherwise(codeNotice("error1"));
  table.add(cmd::equUnequip, dealEquUnequip)
      .warns({{8, "use_fullbag"}})
      .informs({{26, "unequip_notnull"}})
      .otherwise(codeNotice("error2"));
  // Code 11 has a word of its own here, which the row above lacks, so there it goes to codeNotice.
  table.add(cmd::equUnequip1, dealEquUnequip1)
      .warns({{8, "use_fullbag"}})
      .informs({{26, "unequip_notnull"}, {11, "unequip_invalid"}})
      .otherwise(codeNotice("error2"));
  table.add(cmd::equExc, dealEquExchange).otherwise(codeNotice("error0"));
  table.add(cmd::equSell, dealEquSell).otherwise(codeNotice("error3"));
}

void addItemRows(ReplyTable& table) {
  table.add(cmd::itemSell, dealItemSell).otherwise(codeNotice("error5"));
  table.add(cmd::itemCount, dealItemCount);
  // A full stack is reported as information, while code 8 is passed over in silence.
  table.add(cmd::itemMerge, dealItemMerge).informs({{26, "item_merge_full"}}).onCode(8, [] {});
  table.add(cmd::itemUse, dealItemUse)
      .warns({{8, "use_fullbag"},
              {26, "box_used"},
              {5, "box_expired"},
              {13, "box_level"},
              {10, "box_not_data"},
              {9, "box_not_apply"}});
}

}  // namespace
}  // namespace NetPort

void addBagReplies(ReplyTable& table) {
  NetPort::addEquipmentRows(table);
  NetPort::addItemRows(table);
}
