#include "core/store/settings.h"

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

/// For a change: the store reads what it saved as it opens, which must come before, not over, the change.
Settings& opened() {
  init();
  return kept();
}

bool readSwitch(std::string_view key) { return !baseRecord().getBoolForKey(key); }

void saveSwitch(std::string_view key, bool on) { baseRecord().setBoolForKey(key, !on); }

}  // namespace

const Settings& settings() { return kept(); }

void saveSoundSet() {
  const Record::Batch batch(baseRecord());
  saveSwitch(soundOff, kept().isSound);
  saveSwitch(musicOff, kept().isBackground);
}

void readSoundSet() {
  if (Utility::toInt(Middle::getChannel()) == quietChannel) {
    kept().isSound = baseRecord().isExistNode(soundOff) && readSwitch(soundOff);
    return;
  }
  kept().isSound = readSwitch(soundOff);
  kept().isBackground = readSwitch(musicOff);
  engine::audio().setMusicVolume(kept().isBackground ? musicVolume : 0);
}

void savePowerSet() {
  saveSwitch(screenMaySleep, kept().isPower);
  setPoser();
}

void readPowerSet() {
  kept().isPower = readSwitch(screenMaySleep);
  setPoser();
}

void setPoser() { Middle::setIdleTimerDisabled(kept().isPower); }

void saveCGSet() { saveSwitch(cutSceneOff, kept().isOpenCG); }

bool readCGSet() { return kept().isOpenCG = readSwitch(cutSceneOff); }

void saveIsPlayCg() {
  const Record::Batch batch(baseRecord());
  if (kept().isPlayCG) {
    kept().isOpenCG = false;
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
  opened().isSound = on;
  saveSoundSet();
}

void switchMusic(bool on) {
  opened().isBackground = on;
  engine::audio().setMusicVolume(on ? musicVolume : 0);
  saveSoundSet();
}

void switchPower(bool on) {
  opened().isPower = on;
  savePowerSet();
}

void switchCutScene(bool on) {
  opened().isOpenCG = on;
  saveCGSet();
}

void skipCutScene() { opened().isOpenCG = false; }

}  // namespace DataBase
