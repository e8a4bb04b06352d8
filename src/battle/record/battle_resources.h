#pragma once

#include <chrono>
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

/// The needs of a record that is fought on `background`. Nothing is loaded yet.
BattleResources preLoadRes(std::string_view record, int background);

/// The same, read a share at a time: a fight's clips name a hundred small files or more, which a loading scene reads
/// over a few frames.
class BattleResourceReading {
 public:
  /// The record is decoded here; its files are read by `readUntil`. With the fighters, the clips of their own skeletons
  /// are read too, not only those of the one that speaks for all: the parts of their figures show the skeleton's own
  /// pictures until they are dressed.
  BattleResourceReading(std::string_view record, int background, const BattleInfo* fighters = nullptr);

  /// Reads files until the time has come, one at least. True once all are read. The parsing thread reads the clips
  /// from the start, the action sets that they name from the call that has listed them all, and the action files of
  /// those sets from the call that has listed those; each such call then ends, so that the calls after take them
  /// parsed.
  bool readUntil(std::chrono::steady_clock::time_point deadline);
  const BattleResources& resources() const { return resources_; }

 private:
  std::vector<std::string> clips_;
  std::size_t clipsRead_ = 0;
  std::vector<std::string> figureClips_;
  std::size_t figureClipsRead_ = 0;
  std::vector<std::string> sets_;
  std::size_t setsRead_ = 0;
  std::size_t actionFilesRead_ = 0;
  bool setsAsked_ = false, actionFilesAsked_ = false;
  bool done_ = false;
  BattleResources resources_;
};

/// Loads the sounds, and the sheets of every coat and pet of the battle.
void loadSoundsAndLooks(const BattleResources& resources, const BattleInfo& battle);
/// Has the parsing thread read the descriptions of the sheets that `loadSoundsAndLooks` loads, for a loader's later
/// step.
void readLooksAhead(const BattleInfo& battle);
/// Loads the pictures at once, where there is no loading scene to do it in the background.
void loadPictures(const BattleResources& resources);
/// Needs the pictures.
void buildAnimations(const BattleResources& resources);
