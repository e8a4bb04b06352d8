#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sfs/value.h"

namespace sandbox {

struct Role {
  int id = 0;
  int serverId = 0;
  std::string account;
  /// The user variables, which the client sees.
  sfs::Object variables;
  /// What answers and hooks keep for themselves.
  sfs::Object kept;

  std::string name() const { return variables.getOr<std::string>("nickname"); }
  /// It follows from the id, so no password is ever stored.
  std::string password() const;
};

/// The accounts and their roles, remembered in a folder when one is given.
class Roles {
 public:
  /// With `everybodyOwnsTheVeteran`, that role is listed for whatever account asks.
  Roles(std::filesystem::path folder, bool everybodyOwnsTheVeteran);

  Role* find(int id);
  std::vector<const Role*> ownedBy(std::string_view account) const;
  bool isNameTaken(int serverId, std::string_view name) const;
  /// A role without an id gets the next free one.
  Role& add(Role role);
  void remove(int id) { roles_.erase(id); }
  /// False when the name is taken.
  bool addAccount(const std::string& name);

  void save() const;

 private:
  void load();

  std::filesystem::path file_;
  bool everybodyOwnsTheVeteran_;
  std::map<int, Role> roles_;
  std::vector<std::string> accounts_;
  int nextId_ = 2001;
};

}  // namespace sandbox
