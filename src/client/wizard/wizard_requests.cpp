/*
 * Sends the totem's commands. The three skill changes first note in the model what was asked,
 * because their replies do not say; the other requests leave the model alone.
 */
#include "client/wizard/wizard_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/wizard/wizard.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"

void WizardRequests::sendWizardGetInfo() { send(cmd::wizardGetInfo); }

void WizardRequests::sendWizardAddExp(int type) { send(cmd::wizardAddExp, {{key::type, type}}); }

void WizardRequests::sendWizardUpgrade() { send(cmd::wizardUpgrade); }

void WizardRequests::sendWizardReward() { send(cmd::wizardReward); }

void WizardRequests::sendWizardSkillInfo() { send(cmd::wizardSkillInfo); }

void WizardRequests::sendWizardUpSkill(int skillId) {
  // Noted before sending, so the value is in place whenever the reply is handled. There is room
  // for one request: asking for skill 5 and then 7 leaves 7.
  model().wizard.upgradeAsked = skillId;
  send(cmd::wizardUpSkill, {{key::skillId, skillId}});
}

void WizardRequests::sendWizardEquSkill(int skillId, int slot) {
  model().wizard.equipAsked = skillId;
  // Skill and set are kept together, since the reply's handler needs both.
  model().wizard.equipSetAsked = slot;
  send(cmd::wizardEquSkill, {{key::skillId, skillId}, {key::pos, slot}});
}

void WizardRequests::sendWizardUnequSkill(int skillId) {
  model().wizard.unequipAsked = skillId;
  send(cmd::wizardUnequSkill, {{key::skillId, skillId}});
}

void WizardRequests::sendWizardUserInfo(int userId, int index) {
  send(cmd::wizardUserInfo, {{key::uid, userId}, {key::idx, index}});
}
