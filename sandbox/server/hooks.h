#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/sfs/value.h"
#include "sandbox/server/roles.h"

namespace sandbox {

/// One request on its way to being answered. A hook finishes what the answer files have made of it.
///
/// Hooks also run on a copy of the roles when samples are listed, with whatever parameters, so they check what they
/// read.
struct Exchange {
  const sfs::Object& request;
  /// The sample answer, expanded, with its "ret" and its "!" members.
  sfs::Object& answer;
  /// Change `kept` freely. Change variables with `set` and `add`, or the client will not hear of it.
  Role& role;
  Roles& roles;
  /// Expands a pattern of the answer files with more names, which stand before the request's parameters.
  std::function<sfs::Value(const sfs::Value& pattern, const sfs::Object& names)> expandWith;
  /// What the player was found to lack, a variable or "item": the answer is then refused, whatever the hook goes on to
  /// make of it.
  std::string shortOf;
  /// Whether `refuse` was called, by the hook, the gifts or the books.
  bool refused = false;

  /// `expand("@sword")`, or with names of the hook's own: `expand("@reinforced", piece)`.
  sfs::Value expand(const sfs::Value& pattern, const sfs::Object& names = {}) const {
    return expandWith(pattern, names);
  }
  /// Gives the item the members of what the answers' `outcome` makes of it, expanded with the item's own members as
  /// names: `becomes(piece, "@reinforced")`.
  void becomes(sfs::Object& item, std::string_view outcome) const;
  int integer(std::string_view key) const { return request.getOr(key, 0); }
  std::string text(std::string_view key) const { return request.getOr<std::string>(key); }
  /// The kept list of that name, made if there is none. Good until `role.kept` gains or loses a name.
  sfs::Array& keptList(std::string_view name);

  void set(std::string_view variable, sfs::Value value);
  void add(std::string_view variable, int amount);
  void push(std::string_view command, sfs::Object params);
  /// Answers only this code, and changes nothing: what the hook moved before goes back.
  void refuse(int code) {
    answer = {{"ret", code}};
    refused = true;
  }
};

using Hook = std::function<void(Exchange&)>;
/// By command.
using Hooks = std::map<std::string, Hook, std::less<>>;

/// Every feature's hooks.
Hooks allHooks();

/// Follows every sample answer that adds experience: a level whose need it meets is gained, as often as it does, and
/// told of unless the answer's own pushes tell of it.
void raiseLevels(Exchange& exchange);

/// Follows every sample answer of a game command, its gifts given: an answer that would take more than the player
/// has is refused; a refused one takes nothing, and leaves the kept values, its turns apart,
/// as they were before it. An answer whose own "ret" is not 0 changes no variable, but keeps what its hook moved: that
/// is a part done.
void keepBooks(Exchange& exchange, const sfs::Object& keptBefore);

/// Puts what an answer's "!give" lists, by "id" and "qty", into the bag, after the hook; or refuses when the bag has no
/// room for it all.
void giveItems(Exchange& exchange);

// One for each file of hooks/.
void addAccountHooks(Hooks& hooks);
void addActivityHooks(Hooks& hooks);
void addArchHooks(Hooks& hooks);
void addArenaHooks(Hooks& hooks);
void addAtlasHooks(Hooks& hooks);
void addAmuletHooks(Hooks& hooks);
void addBagHooks(Hooks& hooks);
void addDoorHooks(Hooks& hooks);
void addForgeHooks(Hooks& hooks);
void addGoldHooks(Hooks& hooks);
void addMercenaryHooks(Hooks& hooks);
void addPetHooks(Hooks& hooks);
void addRiskHooks(Hooks& hooks);
void addSkillHooks(Hooks& hooks);
void addSlaveHooks(Hooks& hooks);
void addSoulHooks(Hooks& hooks);
void addStarHooks(Hooks& hooks);
void addTowerHooks(Hooks& hooks);
void addWizardHooks(Hooks& hooks);

}  // namespace sandbox
