/*
 * Builds layers and sprites from scene files and finds their nodes again later by path, layer name
 * and tag. layerWithFile notes the layer it builds in one shared cache, together with the map's
 * layer names. The look-ups by path read only that cache and load nothing, so they answer null
 * until layerWithFile has run with the same path.
 */
#include "ui/script/scene_files.h"

#include <algorithm>
#include <map>

#include "core/checked.h"
#include "core/node_geometry.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/script/scene_map.h"
#include "ui/script/sprite_file.h"

namespace Utility {
namespace {

/// A scene map that has been built.
struct MapLayerData {
  std::vector<std::string> layerNames;  // by tag
  Handle<Layer> root;
};

using MapLayerDataCache = std::map<std::string, MapLayerData, std::less<>>;

void addMapInfoToCache(const EmhMap& map, std::string_view path, Layer& root) {
  MapLayerData& known = engine::service<MapLayerDataCache>()[std::string(path)];
  // A live entry stays, so a second layer of the same file is not the one that look-ups find. An
  // entry whose layer is gone is taken over by the new one.
  if (!known.root) known = {map.getMapLayerName(), &root};
}

}  // namespace

Owned<Sprite> spriteWithSpriteFile(std::string_view file, std::string_view name) {
  auto& cache = EmhSpriteCache::sharedEmhSpriteCache();
  EmhSprite* sprites = cache.EmhSpriteByName(file);
  if (!sprites) sprites = &cache.addEmhSprite(EmhSprite(file), std::string(file));
  return sprites->createSpriteWithName(name);
}

Owned<Layer> layerWithFile(std::string_view path, bool withBackground) {
  const EmhMap map(path);
  auto root = map.createLayer();
  // -1 puts the background below the map's own layers, which start at z 0.
  if (withBackground) root->addChild(ColorLayer::create(map.getMapBackGroundColor()), -1);
  addMapInfoToCache(map, path, *root);
  return root;
}

Node* getMapLayerWithName(std::string_view path, std::string_view layerName) {
  const MapLayerData* map = findAt(engine::service<MapLayerDataCache>(), path);
  if (!map || !map->root) return nullptr;
  const auto found = std::ranges::find(map->layerNames, layerName);
  if (found == map->layerNames.end()) return nullptr;
  // createLayer tags layers by their place in this list, so the third name is child 2. Of two
  // equal names the first wins.
  return map->root->childByTag(static_cast<int>(found - map->layerNames.begin()));
}

Node* getMapLayerSpriteWithTag(std::string_view path, std::string_view layerName, int tag) {
  const Node* layer = getMapLayerWithName(path, layerName);
  return layer ? layer->childByTag(tag) : nullptr;
}

Node* getMapLayerSpriteWithTag(Node* map, int layerTag, int spriteTag) {
  const int path[] = {layerTag, spriteTag};
  return getNodeByTag(map, path);
}

Rect getSpriteRectInScreen(std::string_view path, std::string_view layerName, int tag) {
  const auto* sprite = dynamic_cast<Sprite*>(getMapLayerSpriteWithTag(path, layerName, tag));
  if (!sprite) return {};
  // A texture origin of (10, 20) under a layer at (100, 50) gives (110, 70).
  return {sprite->textureRect().origin + sprite->parent()->position(), sprite->textureRect().size};
}

}  // namespace Utility
