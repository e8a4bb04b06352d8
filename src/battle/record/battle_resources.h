#pragma once

#include <string>
#include <string_view>
#include <vector>

struct BattleInfo;

/// What a record's clips will show and play, so that none of it has to be read in mid-fight. No list has repeats.
struct BattleResources {
  std::vector<std::string> actionFiles;
  /// These two count from the picture folder. Some of their files may not exist.
  std::vector<std::string> images;
  std::vector<std::string> sheets;
  std::vector<std::string> animations;
  std::vector<std::string> sounds;
};

/// The needs of a record that is fought on the current background. Nothing is loaded yet.
BattleResources preLoadRes(std::string_view record);

/// Loads the sounds, and the sheets of every coat and pet of the battle.
void loadSoundsAndLooks(const BattleResources& resources, const BattleInfo& battle);
/// Loads the pictures at once, where there is no loading scene to do it in the background.
void loadPictures(const BattleResources& resources);
/// Needs the pictures.
void buildAnimations(const BattleResources& resources);
