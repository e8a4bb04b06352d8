#pragma once

#include <string>
#include <string_view>

/// How far a feature's first-time help has come.
enum class HelpPopup { notDue = 0, due = 1, shown = 2 };

// Small things that the device remembers. What was never saved reads as false, 0 or empty.
namespace DataBase {

/// The main tutorial was finished or skipped.
void saveCompleteTeach();
bool readCompleteTeach();

/// The expansion file has been unpacked, and for which version of the app.
void saveUncompObb(bool done);
bool readUncompObb();
void saveObbVersion(std::string_view version);
std::string readObbVersion();

void saveUserAgreemen();

/// Whether the home screen last showed night; other screens follow it.
void saveIsNight(bool night);
bool readIsNight();

/// The player has used a result panel's button for the next stage, and needs no tip about it.
void saveCompleteQuickNextStageTips();
bool readCompleteQuickNextStageTips();

/// Help that was shown stays shown.
void saveHelpAutoPopup(int helpType, HelpPopup state);
HelpPopup readHelpAutoPopup(int helpType);

// Each role on the device has its own of these.

/// Do not ask before the quick synthesis of gems.
void saveKeepGemQuickSyn(int roleId, bool keep);
bool readKeepGemQuickSyn(int roleId);

/// Do not ask before a batch of gold exchanges.
void saveKeepBatch(int roleId, bool keep);
bool readKeepBatch(int roleId);

void saveTeachPet(int roleId, bool value);
bool readTeachPet(int roleId);

void saveTeachTeamAtlas(int roleId, int step);
int readTeachTeamAtlas(int roleId);

/// The helper centre's tutorial is due.
void saveTeachHelper(int roleId, bool due);
bool readTeachHelper(int roleId);

}  // namespace DataBase
