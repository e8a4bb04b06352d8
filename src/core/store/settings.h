#pragma once

// The app's version, as the account-zone logins send it, unless the app store gives another.
inline constexpr int builtInAppVersion = 18;

/// The player's switches, which the settings screen changes through `DataBase::switch...`, and the app's version.
struct Settings {
  bool isSound = true;
  /// Background music.
  bool isBackground = true;
  /// Keep the screen awake.
  bool isPower = true;
  /// Show the opening cut-scene.
  bool isOpenCG = true;
  /// The opening cut-scene has not been played yet.
  bool isPlayCG = true;

  int appStoreVersion = builtInAppVersion;
  int curVersion = builtInAppVersion;
};

namespace DataBase {

/// What the store has read, and changed since; the defaults until it opens, and again after shutdown.
const Settings& settings();

/// Sound effects and music.
void saveSoundSet();
void readSoundSet();

/// Saving and reading both apply the switch.
void savePowerSet();
void readPowerSet();
/// Keeps the screen awake or lets it sleep, as the switch says.
void setPoser();

void saveCGSet();
bool readCGSet();
/// Notes that the cut-scene was played. The first time, that also switches it off.
void saveIsPlayCg();
bool readIsPlayCg();

/// Takes the app store's version number, when the Java side gives one.
void readAppStoreVersion();

/// Each sets its switch, saves it, and applies it where it applies at once.
void switchSound(bool on);
void switchMusic(bool on);
void switchPower(bool on);
void switchCutScene(bool on);
/// Leaves the cut-scene out of this run, without saving it.
void skipCutScene();

}  // namespace DataBase
