/*
 * Applies the replies about the pet farm and about pets' skills and evolution. Farm replies
 * replace model().farm as a whole, while pets live in the bag and are changed there. Most skill
 * commands send a complete pet, which replacePet swaps in; the evolution commands other than the
 * upgrade send just the changed fields, which patchPet applies to the pet at the given position.
 * Rows without an event in their handler fire refreshFarmInfo through the table, after the model
 * is up to date.
 */
#include "handlers/pet_replies.h"

#include <algorithm>
#include <cstddef>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/items/item_parsers.h"
#include "client/pet/farm.h"
#include "client/player/player_parsers.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "core/item_ids.h"
#include "handlers/bag_updates.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

// The server's time starts a timer on the plot, so the view can count on from it.
FarmLand readLand(const Reply& plot) {
  FarmLand land{.lv = plot.integer(key::lv)};
  land.time.start(plot.integer(key::time));
  return land;
}

// Assigns the whole struct, so plots and food from the former state do not linger. A reply that
// uses this handler must therefore carry the full farm.
void updateFarmInfo(const Reply& reply) {
  const Reply info = reply.object(key::info);
  model().farm = {
      .food = info.integer(key::food), .refresh = info.integer(key::refresh), .lands = info.list(key::land, readLand)};
}

void replacePet(const Reply& reply) { model().bag.updateOneEqu(receivedItem(reply.object(key::pet), getPetFromObj)); }

void dealPetGetFarm(const Reply& reply) {
  updateFarmInfo(reply);
  updateTuneIfSent(reply);
  updatePetParams(reply.object(key::params));
  fire(event::refreshFarmInfo);
  fire(event::addEnterHelper, HelperGroup::PetFarm);
}

void dealPetRefreshFood(const Reply& reply) {
  updateFarmInfo(reply);
  updateTuneIfSent(reply);
  fire(event::refreshFoodCall);
}

// Feeding uses up food and changes the pet, so both parts of the reply are applied before one
// event announces them.
void dealPetFeed(const Reply& reply) {
  updateFarmInfo(reply);
  replacePet(reply);
  fire(event::refreshFarmInfo);
  fire(event::refreshHelper, HelperEntry::FeedPet);
}

/// The evolution replies send only what changed. Another kind of item at their position counts as none.
void patchPet(const Reply& reply, void (*change)(EmhPet& pet, const Reply& sent)) {
  // The position comes from the sent pet itself. The change gets the pet in the bag together with
  // the sent fields, so each change function decides which keys it reads.
  const Reply sent = reply.object(key::pet);
  model().bag.edit<EmhPet>(positionIn(sent, key::pos), [&](EmhPet& pet) { change(pet, sent); });
}

// Serves locking and unlocking alike, because the reply lists all locks. Without the key the
// former locks stay.
void updateEvolveLocks(EmhPet& pet, const Reply& sent) {
  if (sent.has(key::evoSkLk)) pet.vEvoSkillLockList = getPetEvolveLocksFromObj(sent);
}

void rerollEvolveSkills(EmhPet& pet, const Reply& sent) {
  constexpr std::size_t mostCells = 8;
  sent.update(key::eng, pet.iEnergy);
  // Cut to at most 8 cells and never padded: 10 sent cells become 8, while 6 stay 6.
  if (sent.updateBytes(key::evoSk, pet.vEvoSkillList))
    pet.vEvoSkillList.resize(std::min(pet.vEvoSkillList.size(), mostCells));
  updateEvolveLocks(pet, sent);
  // The locks get the same limit as the skills, but after updateEvolveLocks has replaced them.
  // Locks that were not sent are left at their length.
  if (sent.has(key::evoSkLk)) pet.vEvoSkillLockList.resize(std::min(pet.vEvoSkillLockList.size(), mostCells));
}

// Brings the pet to its first evolved state on the client, since the reply is read for its energy
// alone. The skill cells start empty and unlocked, six of each.
void evolve(EmhPet& pet, const Reply& sent) {
  constexpr int firstCells = 6;
  // Taken before isEvolve and the item id change, because both the id and the offset are read from
  // the pet as it stands. With an id of 1200 and an offset of 200, setItemId would receive 1000.
  const int serverId = pet.iItemId - pet.evolvedIdOffset();
  sent.update(key::eng, pet.iEnergy);
  pet.isEvolve = true;
  pet.iEvolveLevel = 1;
  pet.setItemId(serverId);
  // The evolved form has a name of its own, as the pet would have when next read whole.
  pet.setNameId(pet.iItemId, pet.sName);
  pet.vEvoSkillList.assign(firstCells, 0);
  pet.vEvoSkillLockList.assign(firstCells, false);
}

void dealPetEvolve(const Reply& reply) {
  patchPet(reply, evolve);
  Utility::showInfoWithKey("evolev_ok");
}

void dealPetEvolveRefSkill(const Reply& reply) { patchPet(reply, rerollEvolveSkills); }
void dealPetEvolveLockSkill(const Reply& reply) { patchPet(reply, updateEvolveLocks); }

// One pet is used up as material for another. The improved pet is placed first, then the material
// is looked up for its cost, and only then removed.
void dealPetEvolveUpgrade(const Reply& reply) {
  BagState& bag = model().bag;
  placeItem(receivedItem(reply.object(key::pet), getPetFromObj));
  // Must run before removeFromBag, because the number of stones spent is the material's iUpLevel:
  // a material at level 3 costs 3. If no pet is at that position, no stones are taken.
  if (const auto material = bag.getItemByPos<EmhPet>(positionIn(reply, key::pos1))) {
    bag.useItems(itemId::evolveStone, material->iUpLevel);
  }
  Utility::showInfoWithKey("craft_suc");
  removeFromBag(reply, key::pos1);
  fire(event::refreshBagExt);
  fire(event::refreshBag);
  fire(event::craftSucceed);
}

void addFarmRows(ReplyTable& table) {
  table.add(cmd::petGetFarm, dealPetGetFarm);
  table.add(cmd::petBuyLand, updateFarmInfo).fires(event::refreshFarmInfo);
  table.add(cmd::petUpLand, updateFarmInfo).fires(event::refreshFarmInfo);
  table.add(cmd::petClearCd, updateFarmInfo).fires(event::refreshFarmInfo).warns({{26, "pet_clear_cd_fail"}});
  table.add(cmd::pet1ClearAllCd, updateFarmInfo).fires(event::refreshFarmInfo).warns({{26, "pet_clear_cd_fail"}});
  table.add(cmd::petRefFood, dealPetRefreshFood).informs({{8, "pet_refresh_full"}});
  table.add(cmd::petCallFood, dealPetRefreshFood).informs({{8, "pet_refresh_full"}});
  table.add(cmd::petFeed, dealPetFeed);
}

void addGrowthRows(ReplyTable& table) {
  table.add(cmd::petLearnSk, replacePet).fires(event::refreshFarmInfo).warns({{26, "pet_learnskill"}});
  table.add(cmd::petRefSk, replacePet).fires(event::refreshFarmInfo);
  // Locking may change the tune as well, so it is read after the pet and before the event. The
  // unlock row has no such step.
  table.add(cmd::petLockSk, replacePet)
      .then(updateTuneIfSent)
      .fires(event::refreshFarmInfo)
      .warns({{5, "pet_lock_wrong"}});
  table.add(cmd::petUnlockSk, replacePet).fires(event::refreshFarmInfo);

  table.add(cmd::pet1Evolve, dealPetEvolve).fires(event::refreshFarmInfo);
  table.add(cmd::pet1EvoRefSk, dealPetEvolveRefSkill).fires(event::refreshFarmInfo).warns({{13, "common_13"}});
  table.add(cmd::pet1EvoLockSk, dealPetEvolveLockSkill).then(updateTuneIfSent).fires(event::refreshFarmInfo);
  table.add(cmd::pet1EvoUnlockSk, dealPetEvolveLockSkill).fires(event::refreshFarmInfo);
  // Fires nothing through the table, as the handler announces the bag and the result itself.
  table.add(cmd::pet1Upgrade, dealPetEvolveUpgrade);
}

}  // namespace
}  // namespace NetPort

void addPetReplies(ReplyTable& table) {
  NetPort::addFarmRows(table);
  NetPort::addGrowthRows(table);
}
