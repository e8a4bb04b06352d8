/*
 * Applies the server's answers about coat evolution to the coat at the position the reply names,
 * then fires the events that have the screens redraw. The handlers change the model through
 * editCoat before they fire. A roll of attributes takes two replies: activation stores it beside
 * the coat's own attributes, and a later save or cancel takes only the position from its reply and
 * works on the stored numbers.
 */
#include "handlers/coat_replies.h"

#include <algorithm>
#include <string_view>

#include "client/bag/bag.h"
#include "client/client.h"
#include "core/checked.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/bag_updates.h"
#include "net/reply_table.h"

namespace {

/// Another kind of item at the position counts as none.
template <class Change>
void editCoat(const Reply& reply, std::string_view positionKey, Change change) {
  model().bag.edit<EmhCoat>(NetPort::positionIn(reply, positionKey), change);
}

void announceEvolution() {
  fire(event::refreshBag);
  fire(event::refreshForge);
  fire(event::refreshStatus);
}

void dealCoatEvolve(const Reply& reply) {
  editCoat(reply, key::pos, [&](EmhCoat& coat) {
    coat.isEvolve = true;
    coat.iEvolveLevel = 1;
    coat.vEvoSkillList = reply.bytes(key::evoSk);
  });
  announceEvolution();
}

void dealCoatUpgrade(const Reply& reply) {
  int stonesUsed = 0;
  editCoat(reply, key::pos0, [&](EmhCoat& coat) {
    // The price is the level before the step, so it has to be read before the level rises: going
    // from 3 to 4 uses 3 stones. If the edit never runs, the count stays 0.
    stonesUsed = coat.iEvolveLevel;
    coat.iEvolveLevel = safeAdd(coat.iEvolveLevel, 1);
    coat.vEvoSkillList = reply.bytes(key::evoSk);
  });
  model().bag.useItems(itemId::evolveStone, stonesUsed);
  NetPort::removeFromBag(reply, key::pos1);
  announceEvolution();
}

void dealCoatReset(const Reply& reply) {
  editCoat(reply, key::pos, [&](EmhCoat& coat) {
    coat.vEvoSkillList = reply.bytes(key::evoSk);
    // Unlocks each skill but keeps the list's length.
    std::ranges::fill(coat.vEvoSkillLockList, 0);
  });
  fire(event::coatEvoSkill);
}

// Serves locking and unlocking alike, because the reply brings the whole lock list and not just
// the change.
void dealCoatEvolveLockSkill(const Reply& reply) {
  editCoat(reply, key::pos, [&](EmhCoat& coat) { coat.vEvoSkillLockList = reply.bytes(key::evoSkLk); });
  fire(event::coatEvoSkill);
}

// Overwrites an earlier roll that was neither saved nor dropped; the two don't add up.
void dealCoatActivate(const Reply& reply) {
  editCoat(reply, key::pos, [&](EmhCoat& coat) {
    coat.iStrAdd = reply.integer(key::strength);
    coat.iAgiAdd = reply.integer(key::agility);
    coat.iStaAdd = reply.integer(key::stamina);
  });
  fire(event::coatEvoAttr);
}

void dropRoll(EmhCoat& coat) { coat.iStrAdd = coat.iAgiAdd = coat.iStaAdd = 0; }

// With iCoatStr 10 and iStrAdd 3 the coat ends at 13 and 0. Zeroing the roll last keeps a second
// save from adding it again.
void keepRoll(EmhCoat& coat) {
  coat.iCoatStr = safeAdd(coat.iCoatStr, coat.iStrAdd);
  coat.iCoatAgi = safeAdd(coat.iCoatAgi, coat.iAgiAdd);
  coat.iCoatSta = safeAdd(coat.iCoatSta, coat.iStaAdd);
  dropRoll(coat);
}

void dealCoatAttrSave(const Reply& reply) {
  editCoat(reply, key::pos, keepRoll);
  fire(event::coatEvoAttr);
}

void dealCoatAttrCancel(const Reply& reply) {
  editCoat(reply, key::pos, dropRoll);
  fire(event::coatEvoAttr);
}

}  // namespace

void addCoatReplies(ReplyTable& table) {
  table.add(cmd::coatEvolve, dealCoatEvolve);
  table.add(cmd::coatUpgrade, dealCoatUpgrade).warns({{8, "pet_upgrade_max"}});
  table.add(cmd::coatReset, dealCoatReset);
  table.add(cmd::coatEvoLockSk, dealCoatEvolveLockSkill).warns({{8, "coatevoskill_alllock"}});
  table.add(cmd::coatEvoUnlockSk, dealCoatEvolveLockSkill);
  table.add(cmd::coatActivate, dealCoatActivate).warns({{8, "coatevo_attr_full"}});
  table.add(cmd::coatAttrSave, dealCoatAttrSave);
  table.add(cmd::coatAttrCancel, dealCoatAttrCancel);
}
