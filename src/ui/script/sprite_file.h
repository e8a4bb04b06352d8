#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"

/// One placement of a clip in a composite picture.
struct SpriteProperty {
  Rect rect;
  Point position;
  bool flipX = false;
  bool flipY = false;
  float scale = 0;
  float rotation = 0;
  Point anchor;
};

/// A ".sprite" file: clips cut from one image, and composite pictures made of them. A missing file has none.
class EmhSprite {
 public:
  explicit EmhSprite(std::string_view fileName);

  /// Null when there is no such composite.
  Owned<Sprite> createSpriteWithName(std::string_view name);

  /// Where the placement stood of the last single-placement composite that was made. That picture itself is at (0, 0).
  Point getSpriteOffset() const { return offset_; }
  const std::string& getImage() const { return image_; }

 private:
  struct MapSprite {
    std::string name;
    std::vector<SpriteProperty> placements;
  };

  Owned<Sprite> createPlacement(const SpriteProperty& placement) const;

  Point offset_;
  std::string image_;
  std::vector<MapSprite> composites_;
};

/// The sprite files that have been read, by a name of the reader's choosing.
class EmhSpriteCache {
 public:
  static EmhSpriteCache& sharedEmhSpriteCache();

  /// Replaces an earlier one of that name.
  EmhSprite& addEmhSprite(EmhSprite file, std::string name);
  /// Null when there is none.
  EmhSprite* EmhSpriteByName(std::string_view name);

 private:
  std::map<std::string, EmhSprite, std::less<>> files_;
};
