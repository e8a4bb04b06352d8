/*
 * Reads the player's variables straight from the connection. A missing connection, user or
 * variable ends alike in a null pointer, which the public readers turn into 0, "null" or an empty
 * optional.
 */
#include "client/player/variables.h"

#include "client/bag/worn.h"
#include "core/coat_looks.h"
#include "core/constants/player_vars.h"
#include "net/sfs_controller.h"
#include "platform/sfs/client.h"

namespace {

// The pointer refers to the connection's own data, so it is read at once and not kept.
template <class Value>
const Value* myVariable(std::string_view name) {
  const sfs::Client* connection = NetPort::getSmartFox();
  const sfs::User* me = connection ? connection->mySelf() : nullptr;
  return me ? me->variables.get<Value>(name) : nullptr;
}

}  // namespace

int PlayerVariables::getMyIntVar(std::string_view name, bool preferIcon2) {
  const int* value = myVariable<int>(name);
  if (name != var::icon) return value ? *value : 0;

  const int* transformed = myVariable<int>(var::icon2);
  // A transformation counts only above 0; otherwise the coat's id and level decide the look.
  // Callers who want the coat regardless pass false for preferIcon2.
  if (preferIcon2 && transformed && *transformed > 0) return *transformed;
  return value ? Utility::getSuperCoatId(*value, Utility::getCurCoatLevel()) : 0;
}

std::string PlayerVariables::getMyStrVar(std::string_view name) { return findMyStrVar(name).value_or("null"); }

std::optional<std::string> PlayerVariables::findMyStrVar(std::string_view name) {
  const auto* value = myVariable<std::string>(name);
  return value ? std::optional(*value) : std::nullopt;
}

bool PlayerVariables::isMe(int userId) { return getMyIntVar(var::dbId) == userId; }

int PlayerVariables::getMyLeagueId() { return getMyIntVar(var::leagueId); }
