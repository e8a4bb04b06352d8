#include "ui/layout/ui_map.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/action/action_text.h"
#include "ui/layout/layout_nodes.h"
#include "ui/layout/layout_placement.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/text/cursor_text_field.h"

using engine::Plist;

namespace {

/// The files whose building is under way, outermost first.
struct OpenLayouts {
  std::vector<const Plist*> files;
};

/// A hidden picture on the node's centre, for `TapEffect::SwapPictures`.
Node* addStatePicture(Node& node, const std::string& image) {
  if (image.empty()) return nullptr;
  Sprite* picture = node.addChild(Sprite::createOrEmpty(Utility::getImagePath(image)));
  picture->setPosition(node.size().centre());
  picture->setVisible(false);
  return picture;
}

void applySpriteProperties(Sprite& sprite, const Plist& properties) {
  if (properties[layoutKey::flipX].boolean()) sprite.setFlipX(true);
  if (properties[layoutKey::flipY].boolean()) sprite.setFlipY(true);
  layout::applyColor(sprite, properties);
  if (properties.has(layoutKey::isTileX)) layout::tileAcross(sprite);
  if (properties.has(layoutKey::isTileY)) layout::tileDown(sprite);
}

void applyInputProperties(CursorTextField& field, const Plist& properties) {
  field.setInputTextRect(Utility::bracedRectForKey(layoutKey::textInputTouchRect, properties));
  if (const Plist& limit = properties[layoutKey::limitLength]) field.setLimitNum(limit.integer());
}

std::shared_ptr<const Plist> layoutContents(std::string_view file) {
  return engine::cachedPlist(Utility::findResource(folder::language, Utility::getMapPath(file)));
}

/// The rectangle's four numbers are a cell's width and height, and how many cells there are each way.
std::pair<int, int> gridSize(const Plist& header) {
  const Rect grid = Utility::bracedRectForKey("gridInfo", header);
  return {clampToInt(std::trunc(grid.origin.x) * std::trunc(double{grid.size.width})),
          clampToInt(std::trunc(grid.origin.y) * std::trunc(double{grid.size.height}))};
}

}  // namespace

Owned<UIMap> UIMap::mapWithFile(std::string_view file) {
  const auto contents = layoutContents(file);
  if (!contents->has(layoutKey::nodeGraph)) {
    engine::reportMissing("layout", file);
    return nullptr;
  }
  auto& open = engine::service<OpenLayouts>().files;
  if (std::ranges::count(open, contents.get()) > 0) return nullptr;

  auto map = make<UIMap>();
  open.push_back(contents.get());
  map->initMap(*contents);
  open.pop_back();
  return map;
}

Size UIMap::sizeOfFile(std::string_view file) {
  const auto contents = layoutContents(file);
  if (!contents->has(layoutKey::nodeGraph)) return {};
  const auto [width, height] = gridSize((*contents)["mapInfo"]);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void UIMap::initMap(const Plist& file) {
  const Plist& header = file["mapInfo"];
  mapName_ = header[layoutKey::mapName].text();
  std::tie(mapWidth_, mapHeight_) = gridSize(header);
  initNodeChildren(*this, file[layoutKey::nodeGraph]);
}

Owned<Node> UIMap::nodeWithNodeData(const Plist& entry) {
  const std::string& type = entry[layoutKey::type].text();
  const Plist& properties = entry[layoutKey::initProperty];
  Owned<Node> node = layout::createNode(type, properties);
  if (!node) return nullptr;

  if (type != nodeType::mapLayer) {
    if (properties) initNodePro(*node, type, properties);
    if (auto* list = dynamic_cast<PagedScrollLayer*>(node.get())) {
      addScrollNode(*list, entry);
    } else {
      initNodeChildren(*node, entry);
    }
  }
  if (Action action = Utility::runActionWithDirctData(entry)) node->runAction(std::move(action));
  return node;
}

void UIMap::initNodeChildren(Node& parent, const Plist& entry) {
  const bool onSprite = entry[layoutKey::type].text() == nodeType::sprite;
  const Point reference = parent.size().at(onSprite ? parent.anchor() : anchor::topLeft);
  for (const Plist& childEntry : entry[layoutKey::children].items()) {
    Owned<Node> child = nodeWithNodeData(childEntry);
    if (!child) continue;
    Point place = child->position() + reference;
    // A colour layer stands by its corner, while the file places it by its anchor.
    if (childEntry[layoutKey::type].text() == nodeType::colorLayer) {
      place += child->size().at(anchor::topLeft - child->anchor());
    }
    child->setPosition(place);
    parent.addChild(std::move(child), childEntry[layoutKey::initProperty][layoutKey::z].integer());
  }
}

void UIMap::addScrollNode(PagedScrollLayer& list, const Plist& entry) {
  for (const Plist& page : entry[layoutKey::children].items()) list.addSubNode(nodeWithNodeData(page));
}

void UIMap::initNodePro(Node& node, std::string_view type, const Plist& properties) {
  const layout::Place place = layout::readPlace(properties);
  node.setPosition(layout::anchorToEdges(place, mapWidth_, mapHeight_));
  layout::applyShape(node, properties);
  if (properties[layoutKey::touchEnable].boolean()) addTouchArea(node, properties);
  if (const std::string& name = properties[layoutKey::var].text(); !name.empty()) nodeVars_.push_back({name, &node});

  if (type == nodeType::sprite) {
    applySpriteProperties(static_cast<Sprite&>(node), properties);
  } else if (type == nodeType::labelTTF) {
    layout::applyColor(node, properties);
  } else if (type == nodeType::colorLayer) {
    node.setY(node.y() - node.height());
  } else if (type == nodeType::textInput) {
    node.setPosition(place.position);
    applyInputProperties(static_cast<CursorTextField&>(node), properties);
  }
}

void UIMap::addTouchArea(Node& node, const Plist& properties) {
  auto area = std::make_unique<TouchRect>(&node, properties[layoutKey::touchTag].integer(),
                                          Utility::bracedRectForKey(layoutKey::touchRect, properties),
                                          static_cast<TapEffect>(properties[layoutKey::tapEffectType].integer()));
  if (const Plist& radius = properties[layoutKey::radius]) area->circle = TouchCircle{{}, radius.real()};
  area->selectedImage = addStatePicture(node, properties[layoutKey::selectedImage].text());
  area->disabledImage = addStatePicture(node, properties[layoutKey::disabledImage].text());
  touchAreas_.push_back(std::move(area));
}
