/*
 * Answers questions about the account's roles and the features on show, and clears the marks that
 * a completed sign-in leaves for later screens.
 */
#include "client/session/session.h"

#include <algorithm>
#include <utility>

#include "client/client.h"
#include "core/state/app_flags.h"

bool SessionState::fullFeatures() const { return chargeEnabled && !g_isShowDebug; }

std::vector<RoleInfo> SessionState::getServerRoleList(int serverId) const {
  std::vector<RoleInfo> roles = accountRoles;
  // Filters a copy, so accountRoles stays whole: with roles on servers 3, 5 and 3, asking for 3
  // gives two.
  std::erase_if(roles, [&](const RoleInfo& role) { return role.serverId != serverId; });
  return roles;
}

int SessionState::getAccountCountWithServerId(int serverId) const {
  return static_cast<int>(std::ranges::count(accountRoles, serverId, &RoleInfo::serverId));
}

// Reads and clears the mark in one step, so a second call answers false until a role is entered
// again.
bool takeInitRole() { return std::exchange(model().session.initRole, false); }

void registerPromptShown() { model().session.isPromptRegister = false; }
