/*
 * Sends the commands that evolve and upgrade pets and coats and fuse gems. An object is named by
 * its position, not by an id, so a position must still be current when it is sent. Commands with
 * one object use key::petPos or key::pos, while those that join two use key::pos0 and key::pos1.
 */
#include "client/forge/evolution_requests.h"

#include "client/request.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/constants/keys/inventory.h"

void EvolutionRequests::sendPetEvolve(int petPos) { send(cmd::pet1Evolve, {{key::petPos, petPos}}); }

void EvolutionRequests::sendPetEvolveRefSkill(int petPos) { send(cmd::pet1EvoRefSk, {{key::petPos, petPos}}); }

// The cell is the skill's place on that pet and goes under key::skPos.
void EvolutionRequests::sendPetEvolveLockSkill(int petPos, int cell) {
  send(cmd::pet1EvoLockSk, {{key::petPos, petPos}, {key::skPos, cell}});
}

void EvolutionRequests::sendPetEvolveUnlockSkill(int petPos, int cell) {
  send(cmd::pet1EvoUnlockSk, {{key::petPos, petPos}, {key::skPos, cell}});
}

void EvolutionRequests::sendPetClearAllCd() { send(cmd::pet1ClearAllCd); }

// The order matters: pos0 is the pet that is upgraded and pos1 the material.
void EvolutionRequests::sendPetEvolveUpgrade(int petPos, int materialPos) {
  send(cmd::pet1Upgrade, {{key::pos0, petPos}, {key::pos1, materialPos}});
}

void EvolutionRequests::sendCoatEvolve(int pos) { send(cmd::coatEvolve, {{key::pos, pos}}); }

void EvolutionRequests::sendCoatUpgrade(int pos, int materialPos) {
  send(cmd::coatUpgrade, {{key::pos0, pos}, {key::pos1, materialPos}});
}

void EvolutionRequests::sendCoatReset(int pos) { send(cmd::coatReset, {{key::pos, pos}}); }

void EvolutionRequests::sendCoatEvolveLockSkill(int pos, int cell) {
  send(cmd::coatEvoLockSk, {{key::pos, pos}, {key::skPos, cell}});
}

void EvolutionRequests::sendCoatEvolveUnlockSkill(int pos, int cell) {
  send(cmd::coatEvoUnlockSk, {{key::pos, pos}, {key::skPos, cell}});
}

// All three attribute flags are sent each time, the false ones too, so the command states the full
// choice.
void EvolutionRequests::sendCoatActivate(int pos, int type, bool strength, bool agility, bool stamina) {
  send(cmd::coatActivate, {{key::pos, pos},
                           {key::type, type},
                           {key::strength, strength},
                           {key::agility, agility},
                           {key::stamina, stamina}});
}

// Saving and cancelling send the position alone, without attribute values.
void EvolutionRequests::sendCoatAttrSave(int pos) { send(cmd::coatAttrSave, {{key::pos, pos}}); }

void EvolutionRequests::sendCoatAttrCancel(int pos) { send(cmd::coatAttrCancel, {{key::pos, pos}}); }

void EvolutionRequests::sendEquGemFuse(int pos0, int pos1) {
  send(cmd::equGemFuse, {{key::pos0, pos0}, {key::pos1, pos1}});
}
