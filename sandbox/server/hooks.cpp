/*
 * Gathers what hooks ask for into the exchange: variable changes and pushes collect in the answer
 * under "!set", "!add" and "!push", while kept lists are changed in the role itself. A member is
 * made on first use, so repeated calls build on one another. The table of hooks by command is
 * filled by one call for each feature.
 */
#include "sandbox/server/hooks.h"

#include <string>

namespace sandbox {
namespace {

template <class T>
T& memberOf(sfs::Object& object, std::string_view key) {
  // A member of another type is replaced by an empty T as well.
  if (!object.get<T>(key)) object.put(key, T());
  return *object.find(key)->get<T>();
}

}  // namespace

void Exchange::becomes(sfs::Object& item, std::string_view outcome) const {
  for (const auto& [key, value] : expand(std::string(outcome), item).getOr<sfs::Object>()) item.put(key, value);
}

sfs::Array& Exchange::keptList(std::string_view name) { return memberOf<sfs::Array>(role.kept, name); }

void Exchange::set(std::string_view variable, sfs::Value value) {
  memberOf<sfs::Object>(answer, "!set").put(variable, std::move(value));
}

void Exchange::add(std::string_view variable, int amount) {
  auto& amounts = memberOf<sfs::Object>(answer, "!add");
  // Amounts for one variable sum up: -5 and then -3 leave -8.
  amounts.put(variable, amounts.getOr(variable, 0) + amount);
}

void Exchange::push(std::string_view command, sfs::Object params) {
  // A lone object becomes a list first, or memberOf would replace it with an empty array and lose
  // that push.
  if (const auto* single = answer.get<sfs::Object>("!push")) answer.put("!push", sfs::Array{*single});
  memberOf<sfs::Array>(answer, "!push").push_back(sfs::Object{{command, std::move(params)}});
}

Hooks allHooks() {
  Hooks hooks;
  addAccountHooks(hooks);
  addActivityHooks(hooks);
  addArchHooks(hooks);
  addArenaHooks(hooks);
  addAtlasHooks(hooks);
  addAmuletHooks(hooks);
  addBagHooks(hooks);
  addDoorHooks(hooks);
  addForgeHooks(hooks);
  addGoldHooks(hooks);
  addMercenaryHooks(hooks);
  addPetHooks(hooks);
  addRiskHooks(hooks);
  addSkillHooks(hooks);
  addSlaveHooks(hooks);
  addSoulHooks(hooks);
  addStarHooks(hooks);
  addTowerHooks(hooks);
  addWizardHooks(hooks);
  return hooks;
}

}  // namespace sandbox
