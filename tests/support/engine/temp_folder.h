#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// An empty folder that lasts as long as this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }

  /// Makes a file, and the folders on its way. Answers its full path.
  std::filesystem::path write(std::string_view name, std::string_view bytes) const;
  /// Empty when there is no such file.
  std::string read(std::string_view name) const;

  /// Makes this the engine's first search path and its writable folder. The resource folder stays behind it.
  void mount() const;

 private:
  std::filesystem::path path_;
};

/// A `TempFolder` that is mounted from the start.
struct MountedFolder : TempFolder {
  MountedFolder() { mount(); }
};

/// Whether a name is found as a frame finds it: with what the frames before found, unless the game has changed its
/// folders since.
bool foundInAFrame(std::string_view name);

/// The text of a property-list file whose root dictionary holds `entries`: "<key>a</key><string>b</string>".
std::string plistText(std::string_view entries);
