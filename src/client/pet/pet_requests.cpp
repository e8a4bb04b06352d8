/*
 * Turns each action on the pet farm or on a pet's skills into one server command, its arguments
 * keyed by name. Where an event is logged, that happens before the send, so figures taken from the
 * model predate the reply. Nothing here changes the model or checks positions and costs; arguments
 * go to send as given.
 */
#include "client/pet/pet_requests.h"

#include "client/client.h"
#include "client/pet/farm.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"

void PetRequests::sendPetGetFarm() { send(cmd::petGetFarm); }

void PetRequests::sendPetFeed(int petPos, int land) {
  Middle::setFlurryEvent("pet_feed", "food", model().farm.food);
  send(cmd::petFeed, {{key::petPos, petPos}, {key::landIdx, land}});
}

// The land travels under key::index here, while sendPetFeed names it key::landIdx.
void PetRequests::sendPetClearCD(int land) {
  Middle::setFlurryEvent("pet_clear_cd");
  send(cmd::petClearCd, {{key::index, land}});
}

void PetRequests::sendPetCallFood() {
  Middle::setFlurryEvent("pet_call_food", "food", model().farm.food);
  send(cmd::petCallFood);
}

void PetRequests::sendPetRefreshFood() {
  Middle::setFlurryEvent("pet_refresh_food", "food", model().farm.food, "count", model().farm.refresh);
  send(cmd::petRefFood);
}

void PetRequests::sendPetUpgradeLand() {
  Middle::setFlurryEvent("pet_upgrade_land");
  send(cmd::petUpLand);
}

void PetRequests::sendPetBuyLand() {
  // The count of lands before the purchase: with three held the event carries 3, the zero-based
  // index of a fourth.
  Middle::setFlurryEvent("pet_buy_land", "index", static_cast<int>(model().farm.lands.size()));
  send(cmd::petBuyLand);
}

void PetRequests::sendPetLearnSkill(int petPos, int bookPos) {
  Middle::setFlurryEvent("pet_learn_skill");
  send(cmd::petLearnSk, {{key::petPos, petPos}, {key::bookPos, bookPos}});
}

// Takes the same keys as sendPetUnlockSkill, the cell going as key::skPos; just the command
// differs.
void PetRequests::sendPetLockSkill(int petPos, int cell) {
  Middle::setFlurryEvent("pet_lock_skill");
  send(cmd::petLockSk, {{key::petPos, petPos}, {key::skPos, cell}});
}

void PetRequests::sendPetUnlockSkill(int petPos, int cell) {
  Middle::setFlurryEvent("pet_unlock_skill");
  send(cmd::petUnlockSk, {{key::petPos, petPos}, {key::skPos, cell}});
}

void PetRequests::sendPetRefreshSkill(int petPos) {
  Middle::setFlurryEvent("pet_refresh_skill");
  send(cmd::petRefSk, {{key::petPos, petPos}});
}
