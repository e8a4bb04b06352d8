#pragma once

#include "net/reply.h"

// The reply that opens a feature brings its prices in the object "params". These copy what that object holds into the
// globals of core/config and leave the rest, so an absent object may be passed too.
namespace NetPort {

void updateRiskParams(const Reply& params);
void updateArenaParams(const Reply& params);
void updateLotteryParams(const Reply& params);
void updateTowerParams(const Reply& params);
void updateSlaveParams(const Reply& params);
void updateSkillParams(const Reply& params);
void updateSystemParams(const Reply& params);
void updatePetParams(const Reply& params);
void updateLeagueParams(const Reply& params);
void updateEquParams(const Reply& params);
void updateExploreParams(const Reply& params);
/// Takes the object "wizard" of the buff reply. Unlike the others, it empties a list that the object lacks.
void updateWizardParams(const Reply& params);

}  // namespace NetPort
