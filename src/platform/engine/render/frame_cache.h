#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/render/sprite_frame.h"

namespace engine {

/// The frames of the sprite sheets that were read, by name. Of two frames with one name the first stays.
class FrameCache {
 public:
  /// Adds the frames of a sheet's property list, unless they are held already. False when the sheet or its picture is
  /// missing, which is reported, or damaged. The description is remembered after its frames are let go.
  bool addSheet(std::string_view path);
  bool hasSheet(std::string_view path) const { return sheets_.contains(path); }
  void add(std::string_view name, SpriteFrame frame);

  /// Null when there is none; reports nothing. Good until frames are next dropped.
  const SpriteFrame* find(std::string_view name) const;

  /// Forgets the frames whose texture nothing shows. A sheet therefore stays or goes as a whole.
  void dropUnused();
  void clear();

  /// Grows whenever a frame comes or goes, so that what was built from the frames can tell whether it still would be.
  std::uint64_t changes() const { return changes_; }

 private:
  std::uint64_t changes_ = 0;
  std::map<std::string, SpriteFrame, std::less<>> frames_;
  std::map<std::string, TexturePtr, std::less<>> sheets_;
};

FrameCache& frameCache();

}  // namespace engine
