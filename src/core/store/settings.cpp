#include "core/store/settings.h"

#include <set>

#include "core/bridge/middle.h"
#include "core/store/data_base.h"
#include "core/text.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/service.h"

namespace DataBase {
namespace {

// Switches are stored negated, so that a missing key means on.
constexpr std::string_view soundOff = "sound";
constexpr std::string_view musicOff = "background";
constexpr std::string_view screenMaySleep = "power";
constexpr std::string_view cutSceneOff = "cg";
constexpr std::string_view cutScenePlayed = "fist_cg";

/// The channel whose players start without sound.
constexpr int quietChannel = 266;
constexpr float musicVolume = 0.5F;

Settings& kept() { return engine::service<Settings>(); }

/// The switches whose value in memory is the player's: read from the store, or changed since. A save writes no other,
/// so that one made before its switch was read leaves the stored one as it is.
struct Known {
  std::set<std::string_view, std::less<>> keys;
};

std::set<std::string_view, std::less<>>& known() { return engine::service<Known>().keys; }

/// For a change: the store reads what it saved as it opens, which must come before, not over, the change.
Settings& opened() {
  init();
  return kept();
}

bool readSwitch(std::string_view key) {
  known().insert(key);
  return !baseRecord().getBoolForKey(key);
}

void setSwitch(std::string_view key, bool Settings::*value, bool on) {
  opened().*value = on;
  known().insert(key);
}

/// The store opens before the value is taken.
void saveSwitch(std::string_view key, bool Settings::*value) {
  Record& base = baseRecord();
  if (known().contains(key)) base.setBoolForKey(key, !(kept().*value));
}

}  // namespace

const Settings& settings() { return kept(); }

void saveSoundSet() {
  const Record::Batch batch(baseRecord());
  saveSwitch(soundOff, &Settings::isSound);
  saveSwitch(musicOff, &Settings::isBackground);
}

void readSoundSet() {
  if (Utility::toInt(Middle::getChannel()) == quietChannel) {
    const bool stored = baseRecord().isExistNode(soundOff);
    kept().isSound = readSwitch(soundOff) && stored;
    return;
  }
  kept().isSound = readSwitch(soundOff);
  kept().isBackground = readSwitch(musicOff);
  engine::audio().setMusicVolume(kept().isBackground ? musicVolume : 0);
}

void savePowerSet() {
  saveSwitch(screenMaySleep, &Settings::isPower);
  setPoser();
}

void readPowerSet() {
  kept().isPower = readSwitch(screenMaySleep);
  setPoser();
}

void setPoser() { Middle::setIdleTimerDisabled(kept().isPower); }

void saveCGSet() { saveSwitch(cutSceneOff, &Settings::isOpenCG); }

bool readCGSet() { return kept().isOpenCG = readSwitch(cutSceneOff); }

void saveIsPlayCg() {
  const Record::Batch batch(baseRecord());
  if (kept().isPlayCG) {
    setSwitch(cutSceneOff, &Settings::isOpenCG, false);
    saveCGSet();
  }
  baseRecord().setBoolForKey(cutScenePlayed, true);
}

bool readIsPlayCg() { return kept().isPlayCG = readSwitch(cutScenePlayed); }

void readAppStoreVersion() {
  if (const auto version = Middle::getAppStoreVersion(); !version.empty()) {
    kept().appStoreVersion = kept().curVersion = Utility::toInt(version);
  }
}

void switchSound(bool on) {
  setSwitch(soundOff, &Settings::isSound, on);
  saveSoundSet();
}

void switchMusic(bool on) {
  setSwitch(musicOff, &Settings::isBackground, on);
  engine::audio().setMusicVolume(on ? musicVolume : 0);
  saveSoundSet();
}

void switchPower(bool on) {
  setSwitch(screenMaySleep, &Settings::isPower, on);
  savePowerSet();
}

void switchCutScene(bool on) {
  setSwitch(cutSceneOff, &Settings::isOpenCG, on);
  saveCGSet();
}

void skipCutScene() { opened().isOpenCG = false; }

}  // namespace DataBase
