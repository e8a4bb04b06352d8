#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"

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
  /// The files of the images that are in no sheet that is loaded, which are the ones to read. Some may not be there:
  /// the decoder threads find that out, not the main thread.
  std::vector<std::string> imageFiles() const;
  const std::vector<std::string>& sheets() const { return sheets_; }

 private:
  std::vector<std::string> images_;
  std::vector<std::string> sheets_;
};

/// Whether a screen that is built, and not shown yet, may be shown: once the parts that it builds later are in, one a
/// frame, and its pictures are decoded and copied into the GL context, which each frame of waiting brings closer, or
/// once it has waited too long for its pictures and would rather wait for them in the frame that shows it. `waited` is
/// 0 in the frame that built it, whose time building took.
bool isReadyToShow(Node& screen, float waited);
