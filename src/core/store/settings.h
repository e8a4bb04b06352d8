#pragma once

// The player's switches, which the settings screen changes through `DataBase::switch...`.

inline bool g_sys_isSound = true;
/// Background music.
inline bool g_sys_isBackground = true;
/// Keep the screen awake.
inline bool g_sys_isPower = true;
/// Show the opening cut-scene.
inline bool g_sys_isOpenCG = true;
/// The opening cut-scene has not been played yet.
inline bool g_sys_isPlayCG = true;

// The app's version, as the account-zone logins send it.
inline constexpr int builtInAppVersion = 18;
inline int g_sys_iAppStoreVersion = builtInAppVersion;
inline int g_sys_iCurVersion = builtInAppVersion;

namespace DataBase {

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

/// Each sets its switch, saves it, and applies it where it applies at once.
void switchSound(bool on);
void switchMusic(bool on);
void switchPower(bool on);
void switchCutScene(bool on);
/// Leaves the cut-scene out of this run, without saving it.
void skipCutScene();

/// Puts the globals back to their defaults, as shutdown does. The store is not touched.
void forgetSettings();

}  // namespace DataBase
