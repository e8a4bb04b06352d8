/*
 * Builds the node tree of a layout file, or hands out one built ahead. `initMap` starts a
 * recursion in which `nodeWithNodeData` makes and shapes a node with everything under it, and
 * `initNodeChildren` then places that node in its parent. Touch areas and named nodes gather on
 * the way in `collected_`, which lasts from `initMap` until `takeCollected` hands it over.
 */
#include "ui/layout/ui_map.h"

#include <algorithm>
#include <memory>
#include <utility>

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
#include "ui/layout/layouts_ahead.h"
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
  // Null stands for a state without a picture. Otherwise the node owns the picture and the caller
  // only borrows it.
  if (image.empty()) return nullptr;
  Sprite* picture = node.addChild(Sprite::createOrEmpty(Utility::getImagePath(image)));
  picture->setPosition(node.size().centre());
  picture->setVisible(false);
  return picture;
}

void applySpriteProperties(Sprite& sprite, const layout::Form& form) {
  if (form.flipX) sprite.setFlipX(true);
  if (form.flipY) sprite.setFlipY(true);
  layout::applyColor(sprite, form);
  // Tiling comes last because the tiles are copied from the sprite as it stands by then.
  if (form.tileX) layout::tileAcross(sprite);
  if (form.tileY) layout::tileDown(sprite);
}

void applyInputProperties(CursorTextField& field, const layout::Form& form) {
  field.setInputTextRect(form.inputRect);
  if (form.limitLength) field.setLimitNum(*form.limitLength);
}

}  // namespace

std::shared_ptr<const Plist> UIMap::contentsOf(std::string_view file) {
  return engine::cachedPlist(Utility::findResource(folder::language, Utility::getMapPath(file)));
}

Owned<UIMap> UIMap::mapWithFile(std::string_view file) {
  const auto contents = contentsOf(file);
  // A tree is handed out once; the next request for the file builds its own.
  if (Owned<UIMap> ahead = TreeBuiltAhead::take(file, *contents)) return ahead;
  if (!contents->has(layoutKey::nodeGraph)) {
    engine::reportMissing("layout", file);
    return nullptr;
  }
  auto& open = engine::service<OpenLayouts>().files;
  // Contents are compared by address. If A nests B and B nests A, the second A yields null instead
  // of recursing without end. Two siblings may still nest the same file, as each is popped when
  // done.
  if (std::ranges::count(open, contents.get()) > 0) return nullptr;

  auto map = make<UIMap>();
  open.push_back(contents.get());
  map->initMap(layout::formOf(contents));
  open.pop_back();
  return map;
}

Size UIMap::sizeOfFile(std::string_view file) {
  const auto contents = contentsOf(file);
  if (!contents->has(layoutKey::nodeGraph)) return {};
  const layout::LayoutFile& form = layout::formOf(contents);
  return {static_cast<float>(form.width), static_cast<float>(form.height)};
}

void UIMap::initMap(const layout::LayoutFile& file) {
  // The size and `collected_` must be set before the walk: `initNodePro` measures edges with the
  // one and writes into the other.
  mapWidth_ = file.width;
  mapHeight_ = file.height;
  collected_ = std::make_unique<Collected>();
  collected_->touchAreas.reserve(file.touchAreas);
  collected_->nodeVars.reserve(file.namedNodes);
  initNodeChildren(*this, file.graph);
}

// Building must be over by now, since a node with a name or touch area needs `collected_`. A
// second call returns an empty result.
UIMap::Collected UIMap::takeCollected() {
  if (!collected_) return {};
  Collected taken = std::move(*collected_);
  collected_.reset();
  return taken;
}

Owned<Node> UIMap::nodeWithNodeData(const layout::Form& entry) {
  Owned<Node> node = layout::createNode(entry);
  if (!node) return nullptr;

  // A nested layout takes its nodes from its own file, so this entry's properties and children are
  // passed over; its action still runs.
  if (entry.kind != layout::Kind::Nested) {
    // Properties go first: children of a sprite are placed from its anchor, which is set here.
    if (entry.hasProperties) initNodePro(*node, entry);
    if (auto* list = dynamic_cast<PagedScrollLayer*>(node.get())) {
      addScrollNode(*list, entry);
    } else {
      initNodeChildren(*node, entry);
    }
  }
  if (entry.action) {
    if (Action action = Utility::runActionWithDirctData(*entry.action)) node->runAction(std::move(action));
  }
  return node;
}

void UIMap::initNodeChildren(Node& parent, const layout::Form& entry) {
  const bool onSprite = entry.kind == layout::Kind::Sprite;
  // In a plain parent of 200 by 100, a child that the file puts at (10, 20) has y turned to -20
  // and lands at (10, 80). In a sprite of that size anchored at its centre, it lands at (110, 30).
  const Point reference = parent.size().at(onSprite ? parent.anchor() : anchor::topLeft);
  parent.reserveChildren(entry.children.size());
  for (const layout::Form& childEntry : entry.children) {
    Owned<Node> child = nodeWithNodeData(childEntry);
    if (!child) continue;
    Point place = child->position() + reference;
    // A colour layer stands by its corner, while the file places it by its anchor.
    if (childEntry.kind == layout::Kind::ColorLayer) place += child->size().at(anchor::topLeft - child->anchor());
    child->setPosition(place);
    parent.addChild(std::move(child), childEntry.z);
  }
}

void UIMap::addScrollNode(PagedScrollLayer& list, const layout::Form& entry) {
  // Pages go straight to the list, without the shift to a parent's corner and without their `z`.
  for (const layout::Form& page : entry.children) list.addSubNode(nodeWithNodeData(page));
}

void UIMap::initNodePro(Node& node, const layout::Form& entry) {
  const layout::Place place = layout::readPlace(entry);
  node.setPosition(layout::anchorToEdges(place, mapWidth_, mapHeight_));
  // The shape comes before the work by kind, as tiling depends on the anchor and scale.
  layout::applyShape(node, entry);
  if (entry.touch) addTouchArea(node, entry);
  // The address stays good when the node is handed to its parent, because only the owning pointer
  // moves.
  if (!entry.var.empty()) collected_->nodeVars.push_back({entry.var, &node});

  switch (entry.kind) {
    case layout::Kind::Sprite: applySpriteProperties(static_cast<Sprite&>(node), entry); break;
    case layout::Kind::Label: layout::applyColor(node, entry); break;
    // The other half of this is in `initNodeChildren`. A layer of 100 by 40 anchored at its centre
    // goes down 40 here, then left 50 and up 20 there, so its corner ends 50 left of and 20 below
    // the given place.
    case layout::Kind::ColorLayer: node.setY(node.y() - node.height()); break;
    case layout::Kind::TextInput:
      // A text input keeps the place from the file, undoing the shift to the window's edges made
      // above.
      node.setPosition(place.position);
      applyInputProperties(static_cast<CursorTextField&>(node), entry);
      break;
    case layout::Kind::Container:
    case layout::Kind::Nested: break;
  }
}

void UIMap::addTouchArea(Node& node, const layout::Form& entry) {
  TouchRect& area =
      collected_->touchAreas.add(&node, entry.touchTag, entry.touchRect, static_cast<TapEffect>(entry.tapEffect));
  if (entry.radius) area.circle = TouchCircle{{}, *entry.radius};
  Node* selected = addStatePicture(node, entry.selectedImage);
  area.setStatePictures(selected, addStatePicture(node, entry.disabledImage));
}
