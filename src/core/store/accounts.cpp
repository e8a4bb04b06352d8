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

void setSignedOutAccount(std::string account, std::string password) {
  g_sys_sAccout = std::move(account);
  g_sys_sPasswd = std::move(password);
  engine::beforeShutDown([] { g_sys_sAccout = g_sys_sPasswd = ""; });
}

}  // namespace

void saveAccoutType(int type) {
  g_sys_iAccoutType = type;
  baseRecord().setIntegerForKey(accountTypeKey, type);
}

int readAccoutType() {
  engine::beforeShutDown([] { g_sys_iAccoutType = 0; });
  return g_sys_iAccoutType = baseRecord().getIntegerForKey(accountTypeKey);
}

void saveLastLogin(const LastLogin& login) {
  Utility::removeFile("info_bak");
  Record record(lastLoginRecord);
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

void saveAccoutBak(std::string_view account, std::string_view password) {
  Record record(signedOutRecord);
  writeAccount(record, account, password);
  setSignedOutAccount(std::string(account), std::string(password));
}

void readAccoutBak() {
  const Record record(signedOutRecord);
  setSignedOutAccount(record.getStringForKey(key::account), record.getSecretForKey(key::accPwd));
}

}  // namespace DataBase
