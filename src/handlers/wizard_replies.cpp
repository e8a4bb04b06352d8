/*
 * Keeps model().wizard in step with the server's replies and adds the matching rows to the reply
 * table. Replies with data are copied field by field through small shared readers. The three skill
 * changes use no reply data: they apply the request remembered in the model's asked fields.
 * Handlers that fire no event themselves leave that to their row, apart from the one that shows a
 * fighter.
 */
#include "handlers/wizard_replies.h"

#include <algorithm>
#include <utility>

#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/wizard/wizard.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace {

// Searches by id in the list itself, so the caller can change the skill through the pointer. It is
// null for an unknown id and stays good only until the list is replaced or sorted.
WizardSkill* skillWithId(int id) {
  auto& skills = model().wizard.skills;
  const auto found = std::ranges::find(skills, id, &WizardSkill::id);
  return found == skills.end() ? nullptr : &*found;
}

void dealWizardUpSkill() {
  // The exchange takes the remembered id and leaves -1, so one request raises the level once.
  if (WizardSkill* skill = skillWithId(std::exchange(model().wizard.upgradeAsked, -1))) ++skill->lv;
}

/// The skill that was on the set comes off it before the new one goes on.
void dealWizardEquSkill() {
  WizardInfo& totem = model().wizard;
  const int set = std::exchange(totem.equipSetAsked, -1);
  const int id = std::exchange(totem.equipAsked, -1);
  // Clearing the set first keeps one skill on it. If skill 7 is on set 2 and 9 was asked for, 7
  // goes to 0 and 9 to 2; if 9 was on set 1, it leaves that by the same assignment.
  for (WizardSkill& skill : totem.skills) {
    if (skill.pos == set) skill.pos = 0;
  }
  if (WizardSkill* skill = skillWithId(id)) skill->pos = set;
}

void dealWizardUnequSkill() {
  if (WizardSkill* skill = skillWithId(std::exchange(model().wizard.unequipAsked, -1))) skill->pos = 0;
}

void updateStep(const Reply& reply) {
  WizardInfo& totem = model().wizard;
  totem.id = reply.integer(key::wid);
  totem.type = reply.integer(key::type);
  totem.grade = reply.integer(key::grade);
  totem.level = reply.integer(key::level);
}

void updateFeeding(const Reply& reply) {
  updateStep(reply);
  model().wizard.exp = reply.integer(key::exp);
  model().wizard.goldNum = reply.integer(key::goldNum);
}

void updateHolyWater(const Reply& reply) {
  model().wizard.rewardNum = reply.integer(key::rewardNum);
  model().wizard.freeTime = reply.integer(key::freeTime);
}

void dealWizardGetInfo(const Reply& reply) {
  updateFeeding(reply);
  updateHolyWater(reply);
  fire(event::wizardGetInfo);
}

void dealWizardAddExp(const Reply& reply) {
  WizardInfo& totem = model().wizard;
  // The old level and experience must be kept before updateFeeding overwrites them.
  totem.prevLevel = totem.level;
  totem.prevExp = totem.exp;
  updateFeeding(reply);
  totem.addExp = reply.integer(key::addExp);
  // A multiplier of 0 counts as 1.
  totem.crit = std::max(1, reply.integer(key::crit));
  fire(event::wizardAddExp);
}

void dealWizardReward(const Reply& reply) {
  WizardInfo& totem = model().wizard;
  updateHolyWater(reply);
  totem.reward = NetPort::getActivityItemFromObj(reply.object(key::reward));
  // Kept as sent, so it may be 0; the test below keeps that from becoming a divisor. A quantity of
  // 30 with a multiplier of 3 becomes 10.
  totem.rewardCrit = reply.integer(key::crit);
  // The screen shows the plain amount, and the multiplier beside it.
  if (totem.rewardCrit > 1) totem.reward.qty /= totem.rewardCrit;
  fire(event::wizardReward);
}

WizardSkill readSkill(const Reply& skill) {
  return {.id = skill.integer(key::id), .lv = skill.integer(key::lv), .pos = skill.integer(key::pos)};
}

void dealWizardSkillInfo(const Reply& reply) {
  model().wizard.skills = reply.list(key::list, readSkill);
  // Sorting by id makes the order independent of the reply, and skills with equal ids keep the
  // order in which they came.
  std::ranges::stable_sort(model().wizard.skills, {}, &WizardSkill::id);
  fire(event::wizardSkillInfo);
}

void dealWizardUserInfo(const Reply& reply) {
  NetPort::showFighter(BattleResults::getBattleHeroFromObj(reply.object(key::hero)));
}

}  // namespace

void addWizardReplies(ReplyTable& table) {
  table.add(cmd::wizardGetInfo, dealWizardGetInfo);
  table.add(cmd::wizardAddExp, dealWizardAddExp).warns({{27, "wizard_addexp_notenough"}});
  // updateStep leaves experience and goldNum as they were, unlike the feeding reply.
  table.add(cmd::wizardUpgrade, updateStep).fires(event::wizardUpgrade).firesOnFailure(event::wizardUpgradeFail);
  table.add(cmd::wizardReward, dealWizardReward).warns({{8, "use_fullbag"}});
  table.add(cmd::wizardSkillInfo, dealWizardSkillInfo);
  table.add(cmd::wizardUpSkill, dealWizardUpSkill).fires(event::wizardUpSkillInfo);
  table.add(cmd::wizardEquSkill, dealWizardEquSkill).fires(event::wizardEquSkill);
  table.add(cmd::wizardUnequSkill, dealWizardUnequSkill).fires(event::wizardUnequSkill);
  table.add(cmd::wizardUserInfo, dealWizardUserInfo).warns({{12, "manor_userinfo_err"}});
}
