/*
 * Reads a scene map into plain records and builds node trees from them. The constructor parses the
 * layers and puts the sprite files they name into the shared sprite cache; createLayer looks them
 * up there by the same names each time it runs. One reading can therefore serve several layers,
 * and a cache entry replaced in between shows in the later ones.
 */
#include "ui/script/scene_map.h"

#include <cmath>

#include "core/dictionary.h"
#include "core/lists.h"
#include "core/split.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"
#include "ui/script/sprite_file.h"

using engine::Plist;

namespace {

MapLayerSprite readSprite(const Plist& entry) {
  return {.spriteName = entry["spriteName"].text(),
          .mapSpriteName = entry["mapSpriteName"].text(),
          .position = Utility::bracedPointForKey("pos", entry),
          .z = entry["z"].integer(),
          .tag = entry["tag"].integer()};
}

// Cell size times number of cells, each cut to a whole number first: {{32, 32}, {30, 20}} gives
// 960 by 640.
Size readSize(const Plist& info) {
  const auto [cell, cells] = Utility::bracedRectForKey("gridInfo", info);
  return {std::trunc(cell.x) * std::trunc(cells.width), std::trunc(cell.y) * std::trunc(cells.height)};
}

}  // namespace

EmhMap::EmhMap(std::string_view path) {
  const Plist file = engine::readPlist(path);
  const Plist& info = file["mapInfo"];
  name_ = info["mapName"].text();
  size_ = readSize(info);
  background_ = Utility::bracedRgbaForKey("backgroundColor", info);

  std::vector<std::string> spriteFiles;
  // The order of this list decides both the tag and the z order of the layers that createLayer
  // makes.
  for (const std::string& name : Utility::splitArgString(info["layerNameArray"].text(), ",")) {
    MapLayer layer{.name = name};
    for (const auto& entry : file["mapLayers"][name].entries()) {
      layer.sprites.push_back(readSprite(entry.value));
      Utility::addValueToVector(spriteFiles, layer.sprites.back().spriteName);
    }
    layers_.push_back(std::move(layer));
  }
  for (const std::string& name : spriteFiles) {
    // The key has no extension because addComposite looks the file up by the bare spriteName.
    EmhSpriteCache::sharedEmhSpriteCache().addEmhSprite(EmhSprite(name + ".sprite"), name);
  }
}

Owned<Layer> EmhMap::createLayer() const {
  auto root = make<Layer>();
  for (int index = 0; index < std::ssize(layers_); ++index) {
    Layer* layer = root->addChild(make<Layer>(), index, index);
    for (const MapLayerSprite& sprite : layers_[index].sprites) addComposite(*layer, sprite);
  }
  return root;
}

void EmhMap::addComposite(Node& layer, const MapLayerSprite& sprite) const {
  EmhSprite* file = EmhSpriteCache::sharedEmhSpriteCache().EmhSpriteByName(sprite.spriteName);
  if (!file) return;
  if (Sprite* picture = layer.addChild(file->createSpriteWithName(sprite.mapSpriteName), sprite.z, sprite.tag)) {
    // The offset is only right after createSpriteWithName has run, since that call is what stores
    // it.
    const Point fromTop = sprite.position + file->getSpriteOffset();
    // Map files count y downwards and nodes upwards: on a map 640 high, a y of 120 from the top
    // becomes 520.
    picture->setPosition(fromTop.x, size_.height - fromTop.y);
  }
}

std::vector<std::string> EmhMap::getMapLayerName() const {
  std::vector<std::string> names;
  for (const MapLayer& layer : layers_) names.push_back(layer.name);
  return names;
}
