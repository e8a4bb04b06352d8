#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The tags that say which part of a body a sprite is.
namespace partTag {
inline constexpr int head = 1, head2 = 2, body = 3, leftArm = 4, rightArm = 5, rightHand = 6, leftHand = 7;
inline constexpr int leftLeg = 8, rightLeg = 9, weapon = 10, secondWeapon = 11, extra = 12;
inline constexpr int firstCoatPart = head, lastCoatPart = extra, firstPetPart = 50, lastPetPart = 58;
}  // namespace partTag

// How a look leads to its sheets, pictures and action files.
namespace Utility {

/// Adds the frames of a sheet in the image folder, preferring the language's own. A missing one is not reported.
void loadImageSheet(std::string_view name);
/// The file that `loadImageSheet` reads for that name, which may be missing.
std::string imageSheetPath(std::string_view name);
/// Loads the sheets of the skeleton's own pictures and of the look, each if its number is above 0.
void loadCoatImages(int coatType, int coatId);
/// Whether `loadCoatImages` would read nothing: each sheet is loaded already, or needs none.
bool hasCoatImages(int coatType, int coatId);
void loadPetImages(int petType, int petId);
/// The sheets that those two load, by the names of their ".png" files, for a loader to read ahead.
std::vector<std::string> coatSheets(int coatType, int coatId);
std::vector<std::string> petSheets(int petType, int petId);
/// Has the parsing thread read the descriptions of the sheets that `loadCoatImages` loads for these looks, so that a
/// screen which builds their figures a frame later takes them parsed: for looks that only an answer names. False when
/// every one of those sheets is loaded already, and the figures may be built at once.
bool readCoatSheetsAhead(int coatType, const std::vector<int>& coatIds);

/// Add the textures of the player's coat, and of the player's pet item unless that is 0, to a preload list.
void preLoadCurCoatImages(std::vector<std::string>& list, int coatType, int coatId);
void preLoadCurPetImages(std::vector<std::string>& list, int petItemId);

// Each also loads the sheet that the file needs, so the sprite can be made at once.
std::string getWaitActionPath(int coatType);
std::string getRunActionPath(int coatType);
std::string getWinActionPath(int coatType);
std::string getDieActionPath(int coatType);
std::string getPetWaitActionPath(int petType);
/// The same name, loading nothing.
std::string petWaitActionFile(int petType);
/// The files that a hero's waiting, cheering and fallen figures play, loading nothing: for a loader to have them
/// parsed.
std::vector<std::string> standingActionFiles(int coatType);

/// Empty for a tag that names no part. For a pet's parts `coatId` is the pet's.
std::string getImageNameWithPartsTag(int tag, int coatId, int weaponId);
/// A head picture becomes the same head of this coat; any other name stays.
std::string getNewImageNameWithChoatId(std::string_view name, int coatId);
std::string getWeaponEffectPath(int weaponId);

/// The seconds from the start of a skill's, or a special kill's, animation to its effect.
float getSkillAttDelayTime(int skill);
float getKillAttDelayTime(int kill);

}  // namespace Utility
