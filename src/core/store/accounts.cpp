#include "core/store/accounts.h"

#include "core/constants/keys/session.h"
#include "core/files.h"
#include "core/store/data_base.h"
#include "platform/engine/base/service.h"

namespace DataBase {
namespace {

constexpr std::string_view lastLoginRecord = "info";
constexpr std::string_view signedOutRecord = "info_2";
constexpr std::string_view accountTypeKey = "acctype";

void writeAccount(Record& record, std::string_view account, std::string_view password) {
  const Record::Batch batch(record);
  record.setStringForKey(key::account, account);
  record.setSecretForKey(key::accPwd, password);
}

/// What the store holds of the accounts between its reads and writes.
struct Accounts {
  int type = accountType::none;
  SignedOutAccount signedOut;
};

Accounts& kept() { return engine::service<Accounts>(); }

}  // namespace

int accoutType() { return kept().type; }

void saveAccoutType(int type) {
  kept().type = type;
  baseRecord().setIntegerForKey(accountTypeKey, type);
}

int readAccoutType() { return kept().type = baseRecord().getIntegerForKey(accountTypeKey); }

void saveLastLogin(const LastLogin& login) {
  Utility::removeFile("info_bak");
  Record record = Record::forReplacing(lastLoginRecord);
  const Record::Batch batch(record);
  record.clear();
  record.setIntegerForKey(key::serverId, login.serverId);
  record.setStringForKey(key::roleId, login.roleId);
  record.setSecretForKey(key::rolePwd, login.rolePassword);
  record.setStringForKey(key::zoneName, login.zoneName);
  record.setStringForKey(key::zoneIp, login.zoneIp);
  record.setIntegerForKey(key::zonePort, login.zonePort);
  writeAccount(record, login.account, login.accountPassword);
}

void saveAccout(std::string_view account, std::string_view password) {
  Record record(lastLoginRecord);
  writeAccount(record, account, password);
}

void savePwd(std::string_view password) { Record(lastLoginRecord).setSecretForKey(key::accPwd, password); }

LastLogin readAccout() {
  readAccoutBak();
  const Record record(lastLoginRecord);
  return {.serverId = record.getIntegerForKey(key::serverId),
          .roleId = record.getStringForKey(key::roleId),
          .rolePassword = record.getSecretForKey(key::rolePwd),
          .zoneName = record.getStringForKey(key::zoneName),
          .zoneIp = record.getStringForKey(key::zoneIp),
          .zonePort = record.getIntegerForKey(key::zonePort),
          .account = record.getStringForKey(key::account),
          .accountPassword = record.getSecretForKey(key::accPwd)};
}

const SignedOutAccount& signedOutAccount() { return kept().signedOut; }

void saveAccoutBak(std::string_view account, std::string_view password) {
  Record record(signedOutRecord);
  writeAccount(record, account, password);
  kept().signedOut = {std::string(account), std::string(password)};
}

void readAccoutBak() {
  const Record record(signedOutRecord);
  kept().signedOut = {record.getStringForKey(key::account), record.getSecretForKey(key::accPwd)};
}

}  // namespace DataBase
