#include "core/store/data_base.h"

#include <optional>

#include "core/bridge/middle.h"
#include "core/config/catalogue.h"
#include "core/files.h"
#include "core/store/settings.h"
#include "core/text.h"
#include "platform/engine/base/service.h"

namespace DataBase {
namespace {

constexpr std::string_view configName = "config";
constexpr std::string_view baseName = "base";

struct Store {
  ~Store() { forgetSettings(); }

  std::optional<Record> config;
  std::optional<Record> base;
};

Store& openStore() {
  auto& store = engine::service<Store>();
  if (store.base) return store;
  store.config.emplace(configName);
  store.base.emplace(baseName);
  readSoundSet();
  readCGSet();
  readIsPlayCg();
  initCoatId();
  initPetId();
  if (const auto version = Middle::getAppStoreVersion(); !version.empty()) {
    g_sys_iAppStoreVersion = g_sys_iCurVersion = Utility::toInt(version);
  }
  return store;
}

}  // namespace

void init() { openStore(); }

void clearRecord() {
  Utility::removeFile(configName);
  Utility::removeFile(baseName);
  auto& store = engine::service<Store>();
  store.config.reset();
  store.base.reset();
}

Record& configRecord() { return *openStore().config; }

Record& baseRecord() { return *openStore().base; }

}  // namespace DataBase
