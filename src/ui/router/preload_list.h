#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The pictures that the loading scene reads in the background before it builds the next scene. Names count from the
/// picture folder. Empty and repeated ones are left out, and one without a file is skipped.
class PreloadList {
 public:
  void addImages(const std::vector<std::string>& names);
  /// By the names of their ".png" files.
  void addSheets(const std::vector<std::string>& names);
  /// The pictures that a layout lists.
  void addLayout(std::string_view mapFile);

  const std::vector<std::string>& images() const { return images_; }
  const std::vector<std::string>& sheets() const { return sheets_; }

 private:
  std::vector<std::string> images_;
  std::vector<std::string> sheets_;
};
