/*
 * Sends the skill commands, with a statistics event before those that change something. Ids, slots
 * and sets go out as given, with no range check here.
 */
#include "client/skill/skill_requests.h"

#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"

void SkillRequests::sendSkillGetInfo() { send(cmd::skillGetInfo); }

void SkillRequests::sendSkillEquip(int skillId, int slot, int set) {
  Middle::setFlurryEvent("skill_equip", "skillId", skillId);
  send(cmd::skillEquip, {{key::id, skillId}, {key::pos, slot}, {key::idx, set}});
}

// No slot is sent: the skill and the set are enough to name what is taken out.
void SkillRequests::sendSkillUnequip(int skillId, int set) {
  Middle::setFlurryEvent("skill_unequip", "skillId", skillId);
  send(cmd::skillUnequip, {{key::id, skillId}, {key::idx, set}});
}

void SkillRequests::sendSkillReset() {
  Middle::setFlurryEvent("skill_reset");
  send(cmd::skillReset);
}
