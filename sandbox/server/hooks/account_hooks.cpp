// Listing, creating and deleting roles, through the login web service and through the account zones.

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/sfs/protocol.h"
#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

// Codes for the answer's "ret", passed to `refuse`.
constexpr int notYours = 1;
constexpr int wrongSignature = 2;
constexpr int badNameLength = 11;
constexpr int nameTaken = 15;

/// The web service writes its numbers as texts; the zones send ints.
using NumberStyle = sfs::Value (*)(int);
sfs::Value asText(int number) { return std::to_string(number); }
sfs::Value asInt(int number) { return number; }

// An account without roles gets an empty "rolelist", which replaces the one of the sample answer.
void listRoles(Exchange& exchange, std::string_view account, NumberStyle number) {
  sfs::Array list;
  for (const Role* role : exchange.roles.ownedBy(account)) {
    list.push_back(sfs::Object{{"userid", number(role->id)},
                               {"serverid", number(role->serverId)},
                               {"rolename", role->name()},
                               {"rolepwd", role->password()}});
  }
  exchange.answer.put("rolelist", std::move(list));
}

// Both checks come before `add`, so a refused request leaves no role behind. A name has to be
// unique only within its server.
void createRole(Exchange& exchange, std::string account, NumberStyle number) {
  const int serverId = exchange.integer("sid");
  if (exchange.text("name").empty()) return exchange.refuse(badNameLength);
  if (exchange.roles.isNameTaken(serverId, exchange.text("name"))) return exchange.refuse(nameTaken);

  Role& role = exchange.roles.add(
      {.serverId = serverId, .account = account, .variables = exchange.expand("@newPlayer").getOr<sfs::Object>()});
  // Put after the expansion, so the account given here wins over one that "@newPlayer" may bring.
  role.variables.put("account", account);
  exchange.answer.put("id", number(role.id));
  exchange.answer.put("pwd", role.password());
}

// The request must prove itself by its signature first; only then is the role looked up among
// those of the signed account.
void deleteRole(Exchange& exchange) {
  const int id = exchange.integer("uid");
  const int serverId = exchange.integer("sid");
  const std::string account = exchange.text("account");
  const auto constant = exchange.expand("$server.signingConstant").getOr<std::string>();
  // Only the sent digit is lowered, so upper-case signatures match too, as long as md5Hex writes
  // lower case.
  auto sameDigit = [](unsigned char sent, char expected) { return std::tolower(sent) == expected; };
  // The parts are joined without separators, in this order: server 1, role 25 and account "bob"
  // hash "125", the constant, then "bob". A signature that is missing or of another length is not
  // equal, and is refused.
  const std::string expected = sfs::md5Hex(fmt::format("{}{}{}{}", serverId, id, constant, account));
  if (!std::ranges::equal(exchange.text("sign"), expected, sameDigit)) return exchange.refuse(wrongSignature);

  auto isThatRole = [&](const Role* role) { return role->id == id && role->serverId == serverId; };
  // A role that does not exist gets the same code as one of another account or server.
  if (std::ranges::none_of(exchange.roles.ownedBy(account), isThatRole)) return exchange.refuse(notYours);
  exchange.roles.remove(id);
}

}  // namespace

void addAccountHooks(Hooks& hooks) {
  // The text is a temporary that lives until listRoles returns, which is long enough for its
  // string_view.
  hooks["web.roles"] = [](Exchange& exchange) { listRoles(exchange, exchange.text("param1"), asText); };
  hooks["web.create"] = [](Exchange& exchange) { createRole(exchange, exchange.text("account"), asText); };
  hooks["web.delete"] = deleteRole;
  hooks["web.register"] = [](Exchange& exchange) {
    // An account that cannot be added answers with the code of a taken role name.
    if (!exchange.roles.addAccount(exchange.text("account"))) exchange.refuse(nameTaken);
  };
  // The account comes from the role of the exchange, not from a parameter as in the other
  // listings.
  hooks["acc.role"] = [](Exchange& exchange) { listRoles(exchange, exchange.role.account, asInt); };
  hooks["zone.register"] = [](Exchange& exchange) { createRole(exchange, exchange.text("user"), asInt); };
  hooks["zone.master"] = [](Exchange& exchange) {
    // Without "account" in the answer, the sample answer goes out as it is.
    if (exchange.answer.contains("account")) listRoles(exchange, exchange.text("user"), asInt);
  };
}

}  // namespace sandbox
