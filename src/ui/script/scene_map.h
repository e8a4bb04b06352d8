#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"

/// A composite picture that stands on a scene map.
struct MapLayerSprite {
  std::string spriteName;  ///< the sprite file, without its extension
  std::string mapSpriteName;
  Point position;  ///< from the map's upper-left corner, y downwards
  int z = 0;
  int tag = 0;
};

struct MapLayer {
  std::string name;
  std::vector<MapLayerSprite> sprites;
};

/// A scene-map file: layers of pictures from sprite files. A missing file is one empty layer.
class EmhMap {
 public:
  /// Reads the map's sprite files anew too.
  explicit EmhMap(std::string_view path);

  /// One child for each of the map's layers, with its place in the list as z order and tag.
  Owned<Layer> createLayer() const;

  const std::string& name() const { return name_; }
  Size size() const { return size_; }
  Color4 getMapBackGroundColor() const { return background_; }
  /// In the order of their tags.
  std::vector<std::string> getMapLayerName() const;

 private:
  void addComposite(Node& layer, const MapLayerSprite& sprite) const;

  std::string name_;
  Size size_;
  Color4 background_;
  std::vector<MapLayer> layers_;
};
