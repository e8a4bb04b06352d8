#include "core/store/settings.h"

#include "core/bridge/middle.h"
#include "core/store/data_base.h"
#include "core/text.h"
#include "platform/engine/audio/audio.h"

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

bool readSwitch(std::string_view key) { return !baseRecord().getBoolForKey(key); }

void saveSwitch(std::string_view key, bool on) { baseRecord().setBoolForKey(key, !on); }

}  // namespace

void saveSoundSet() {
  const Record::Batch batch(baseRecord());
  saveSwitch(soundOff, g_sys_isSound);
  saveSwitch(musicOff, g_sys_isBackground);
}

void readSoundSet() {
  if (Utility::toInt(Middle::getChannel()) == quietChannel) {
    g_sys_isSound = baseRecord().isExistNode(soundOff) && readSwitch(soundOff);
    return;
  }
  g_sys_isSound = readSwitch(soundOff);
  g_sys_isBackground = readSwitch(musicOff);
  engine::audio().setMusicVolume(g_sys_isBackground ? musicVolume : 0);
}

void savePowerSet() {
  saveSwitch(screenMaySleep, g_sys_isPower);
  setPoser();
}

void readPowerSet() {
  g_sys_isPower = readSwitch(screenMaySleep);
  setPoser();
}

void setPoser() { Middle::setIdleTimerDisabled(g_sys_isPower); }

void saveCGSet() { saveSwitch(cutSceneOff, g_sys_isOpenCG); }

bool readCGSet() { return g_sys_isOpenCG = readSwitch(cutSceneOff); }

void saveIsPlayCg() {
  const Record::Batch batch(baseRecord());
  if (g_sys_isPlayCG) {
    g_sys_isOpenCG = false;
    saveCGSet();
  }
  baseRecord().setBoolForKey(cutScenePlayed, true);
}

bool readIsPlayCg() { return g_sys_isPlayCG = readSwitch(cutScenePlayed); }

void switchSound(bool on) {
  g_sys_isSound = on;
  saveSoundSet();
}

void switchMusic(bool on) {
  g_sys_isBackground = on;
  engine::audio().setMusicVolume(on ? musicVolume : 0);
  saveSoundSet();
}

void switchPower(bool on) {
  g_sys_isPower = on;
  savePowerSet();
}

void switchCutScene(bool on) {
  g_sys_isOpenCG = on;
  saveCGSet();
}

void skipCutScene() { g_sys_isOpenCG = false; }

void forgetSettings() {
  g_sys_isSound = g_sys_isBackground = g_sys_isPower = g_sys_isOpenCG = g_sys_isPlayCG = true;
  g_sys_iAppStoreVersion = g_sys_iCurVersion = builtInAppVersion;
}

}  // namespace DataBase
