#include "core/store/data_base.h"

#include <optional>

#include "core/config/catalogue.h"
#include "core/files.h"
#include "core/store/settings.h"
#include "platform/engine/base/service.h"

namespace DataBase {
namespace {

constexpr std::string_view configName = "config";
constexpr std::string_view baseName = "base";

struct Store {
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
  readAppStoreVersion();
  return store;
}

}  // namespace

void init() { openStore(); }

void parseAhead() {
  if (engine::service<Store>().base) return;
  Record::parseAhead(configName);
  Record::parseAhead(baseName);
}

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
