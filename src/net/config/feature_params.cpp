/*
 * Copies tunable numbers from a reply into the globals that configTable points to. The public
 * functions differ in the section they pass to updateParams, which picks the matching rows; the
 * wizard one also clears two lists beforehand.
 */
#include "net/config/feature_params.h"

#include "core/config/config_table.h"
#include "core/config/growth.h"
#include "core/constants/config_sections.h"
#include "net/config/pushed_config.h"

namespace NetPort {
namespace {

void updateParams(std::string_view feature, const Reply& params) {
  for (const auto& entry : configTable()) {
    // Rows that do not come with replies are left to updateConfigFile, which stores them from the
    // login reply.
    if (entry.section != feature || !entry.comesWithReplies()) continue;
    if (!entry.isList) {
      // The row's value pointer leads to the global, which update leaves alone if the key is
      // missing. A list is replaced as a whole: 1, 2, 3 becomes 5 if the reply holds just 5.
      params.update(entry.key, *entry.value);
    } else if (const auto list = params.array(entry.key)) {
      *entry.list = getIntVector(list);
    }
  }
}

}  // namespace

void updateRiskParams(const Reply& params) { updateParams(section::risk, params); }
void updateArenaParams(const Reply& params) { updateParams(section::arena, params); }
void updateLotteryParams(const Reply& params) { updateParams(section::lottery, params); }
void updateTowerParams(const Reply& params) { updateParams(section::tower, params); }
void updateSlaveParams(const Reply& params) { updateParams(section::slave, params); }
void updateSkillParams(const Reply& params) { updateParams(section::skill, params); }
void updateSystemParams(const Reply& params) { updateParams(section::system, params); }
void updatePetParams(const Reply& params) { updateParams(section::pet, params); }
void updateLeagueParams(const Reply& params) { updateParams(section::league, params); }
void updateEquParams(const Reply& params) { updateParams(section::equ, params); }
void updateExploreParams(const Reply& params) { updateParams(section::explore, params); }

void updateWizardParams(const Reply& params) {
  // Without this check an absent object would empty both lists below.
  if (!params) return;
  g_wizard_vGoldTimes.clear();
  g_wizard_vHolyWater.clear();
  updateParams(section::wizard, params);
}

}  // namespace NetPort
