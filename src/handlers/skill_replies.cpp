/*
 * Stores the player's skills from replies and refreshes the views of equipped skills, of all
 * skills, or of both. All four commands go through updateSkills, which also serves as the complete
 * handler for unequipping and resetting.
 */
#include "handlers/skill_replies.h"

#include "client/player/player_queries.h"
#include "client/skill/skill_parsers.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

// A reply without "info" leaves the stored skills untouched, but the refresh events of the command
// still follow.
void updateSkills(const Reply& reply) {
  if (const Reply info = reply.object(key::info)) updateSkillInfo(info);
}

void dealSkillGetInfo(const Reply& reply) {
  updateSkills(reply);
  updateSkillParams(reply.object(key::params));
  fire(event::refreshEquedSkill);
  fire(event::refreshSkill);
}

void dealSkillEquip(const Reply& reply) {
  updateSkills(reply);
  fire(event::refreshEquedSkill);
  // The tutorial moves on only after the equipped skill has been stored and announced.
  if (Utility::isCheckTeach()) fire(event::refreshTeach);
}

}  // namespace
}  // namespace NetPort

void addSkillReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::skillGetInfo, dealSkillGetInfo);
  table.add(cmd::skillEquip, dealSkillEquip);
  table.add(cmd::skillUnequip, updateSkills).fires(event::refreshEquedSkill);
  table.add(cmd::skillReset, updateSkills).fires(event::refreshSkill);
}
