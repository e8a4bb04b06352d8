/*
 * Keeps accounts and roles in memory and, when a folder is given, in one file there. The
 * constructor loads that file; adding and removing change memory only, so a change outlives the
 * process only after a call of save. What save writes, load reads back by the same member names,
 * so the two have to change together.
 */
#include "sandbox/server/roles.h"

#include <algorithm>
#include <fstream>

#include "platform/engine/base/log.h"
#include "platform/sfs/codec.h"
#include "sandbox/server/practice_server.h"

namespace sandbox {

std::string Role::password() const { return fmt::format("role-{}", id); }

Roles::Roles(std::filesystem::path folder, bool everybodyOwnsTheVeteran)
    : everybodyOwnsTheVeteran_(everybodyOwnsTheVeteran) {
  // With no folder, file_ stays empty, which is what makes save do nothing.
  if (folder.empty()) return;
  file_ = folder / "roles.bin";
  load();
}

Role* Roles::find(int id) {
  auto found = roles_.find(id);
  return found == roles_.end() ? nullptr : &found->second;
}

std::vector<const Role*> Roles::ownedBy(std::string_view account) const {
  std::vector<const Role*> owned;
  for (const auto& [id, role] : roles_) {
    // The veteran's listing hangs on the flag alone: its account is not compared, even when the
    // flag is false.
    if (id == veteran::roleId ? everybodyOwnsTheVeteran_ : role.account == account) owned.push_back(&role);
  }
  return owned;
}

bool Roles::isNameTaken(int serverId, std::string_view name) const {
  return std::ranges::any_of(
      roles_, [&](const auto& entry) { return entry.second.serverId == serverId && entry.second.name() == name; });
}

Role& Roles::add(Role role) {
  if (role.id == 0) role.id = nextId_++;
  // The id is copied out before the role is moved from. With nextId_ at 2001, a role with id 0
  // becomes 2001 and the next one 2002; a role whose id exists already replaces the old one.
  const int id = role.id;
  role.variables.put("dbid", id);
  return roles_[id] = std::move(role);
}

bool Roles::addAccount(const std::string& name) {
  if (std::ranges::count(accounts_, name) > 0) return false;
  accounts_.push_back(name);
  return true;
}

// The file is one value of the wire format, which keeps every variable's type.

void Roles::save() const {
  if (file_.empty()) return;
  sfs::Array roles;
  for (const auto& [id, role] : roles_) {
    roles.push_back(sfs::Object{{"id", id},
                                {"server", role.serverId},
                                {"account", role.account},
                                {"variables", role.variables},
                                {"kept", role.kept}});
  }
  const auto bytes = sfs::encodeValue(sfs::Object{{"next", nextId_}, {"accounts", accounts_}, {"roles", roles}});

  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // The bytes go to a draft beside the file, and only a draft written without error is renamed
  // over it, so a failed write leaves the earlier file as it was.
  const std::filesystem::path draft = file_.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  if (bytes) std::ranges::copy(*bytes, std::ostreambuf_iterator<char>(stream));
  stream.close();
  if (bytes && stream) std::filesystem::rename(draft, file_, error);
  if (!bytes || !stream || error) engine::logLine("The practice server could not write {}", file_.string());
}

void Roles::load() {
  std::ifstream stream(file_, std::ios::binary);
  // A file that cannot be opened, as on a first start, is no fault: the server begins empty.
  if (!stream) return;
  const sfs::Bytes bytes(std::istreambuf_iterator<char>(stream), {});
  const auto decoded = sfs::decodeValue(bytes);
  const auto* value = std::get_if<sfs::Value>(&decoded);
  if (!value) return engine::logLine("The practice server starts afresh: {} is damaged", file_.string());

  const auto saved = value->getOr<sfs::Object>();
  nextId_ = saved.getOr("next", nextId_);
  accounts_ = saved.getOr<std::vector<std::string>>("accounts");
  for (const sfs::Value& element : saved.getOr<sfs::Array>("roles")) {
    const auto role = element.getOr<sfs::Object>();
    add({role.getOr("id", 0), role.getOr("server", 0), role.getOr<std::string>("account"),
         role.getOr<sfs::Object>("variables"), role.getOr<sfs::Object>("kept")});
  }
}

}  // namespace sandbox
