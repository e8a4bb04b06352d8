/*
 * Writes a skill reply into the model, where some parts replace the old state and others only
 * overwrite what the reply covers.
 */
#include "client/skill/skill_parsers.h"

#include <algorithm>
#include <span>

#include "client/client.h"
#include "client/skill/skill.h"
#include "core/constants/keys/common.h"

namespace {

/// Fills the row from the front, and keeps the rest of it.
void updateFlags(const ReplyArray& flags, std::span<bool> row) {
  // The shorter length wins, so neither side is overrun: 4 flags for a row of 10 set cells 0 to 3
  // and leave 4 to 9.
  const int count = std::min(flags.count(), static_cast<int>(row.size()));
  for (int index = 0; index < count; ++index) row[index] = flags.flag(index);
}

void updateLearned(const ReplyArray& skillIds, SkillInfo& skills) {
  // Cleared first, as the reply lists only learned skills. Ids 1 and 40 set cells 0 and 39; 0 and
  // 41 are skipped.
  skills.learned = {};
  for (int id : skillIds.integers()) {
    if (id >= 1 && id <= SkillInfo::skillCount) skills.learned[id - 1] = true;
  }
}

}  // namespace

void NetPort::updateSkillInfo(const Reply& info) {
  SkillInfo& skills = model().skill;
  info.update(key::equip, skills.equipped[0]);
  info.update(key::equip2, skills.equipped[1]);
  info.update(key::equip3, skills.equipped[2]);
  if (const ReplyArray learned = info.array(key::learn)) updateLearned(learned, skills);
  updateFlags(info.array(key::master), skills.mastered);
  if (const ReplyArray defied = info.array(key::res)) {
    updateFlags(defied, skills.defied);
  } else {
    // A missing list means that none is defied, whereas a missing list of learned skills keeps the
    // old ones.
    skills.defied = {};
  }
  skills.unlock = info.flag(key::unlock);
}
