/*
 * Builds nodes from script files and hangs them into an existing tree. A script's entries are run
 * one by one; an entry's type decides whether a node is created or one found by its tags is
 * changed. A new node is held loosely until place gives it to its father, and an entry's
 * "speOption" may then move it or find it another parent. A node that ends up without a parent is
 * destroyed. The paths of the scripts under way are shared by all calls, which keeps a script from
 * running inside itself.
 */
#include "ui/script/node_script.h"

#include "core/constants/layout_words.h"
#include "core/dictionary.h"
#include "core/lists.h"
#include "core/node_geometry.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/particles.h"
#include "ui/script/node_properties.h"
#include "ui/script/script_nodes.h"

using engine::Plist;

namespace Utility {
namespace {

/// A script can reach itself through a figure whose weapon has it as its effect.
struct RunningScripts {
  // Used as a stack: the innermost script is last.
  std::vector<std::string> paths;
};

/// What to do when the parent already has a child with the new node's tag.
enum class SameTag { AddBeside, KeepOld, ReplaceOld };

// Without a new parent the node stays where it is in the tree, and only its position changes.
struct Placement {
  Point position;
  Node* newParent = nullptr;
};

/// At the node that a tag path leads to: inside it, or at its lower-left corner.
std::optional<Placement> placeAtPath(Node& root, const Plist& option) {
  const std::vector<int> path = parseTagPath(option["tagArray"].text());
  Node* target = getNodeByTag(&root, path);
  if (!target) return std::nullopt;
  // A "z" asks for the node to go inside the target, so its position starts from zero there.
  if (option.has(layoutKey::z)) return Placement{.newParent = target};
  // The way from the lower-left corner to the anchor: a target of 100 by 50, anchored at its
  // middle and unscaled, gives (50, 25), which is then taken off the target's position.
  const Point toAnchor = getNodeRectInScreen(&root, path).size.at(target->anchor()) * target->scaleX();
  return Placement{getPositionByTag(&root, {}, path) - toAnchor};
}

/// At a sprite of a scene map.
std::optional<Placement> placeOnMap(Node& root, const Node& node, const Plist& option) {
  const int path[] = {option["desMapTag"].integer(), option["desLayerTag"].integer(), option["desTag"].integer()};
  if (!getNodeByTag(&root, path)) return std::nullopt;
  if (!option.has(layoutKey::z)) return Placement{getPositionByTag(&root, node.position(), path)};
  Node* map = root.childByTag(path[0]);
  // The search starts at the map here, so the map's own tag is dropped from the path and the
  // position comes out relative to the map, which becomes the parent.
  return Placement{getPositionByTag(map, {}, TagPath(path).subspan(1)), map};
}

/// Places `node` by its "speOption". `loose` holds the node as long as it has no parent.
void initSpeOption(Node& root, Node& node, Owned<Node> loose, const Plist& option) {
  const auto placement = option["tagArray"].text().empty() ? placeOnMap(root, node, option) : placeAtPath(root, option);
  // With no target found, a node that has a parent stays as placed, and a loose one ends with this
  // call.
  if (!placement) return;
  node.setPosition(placement->position + bracedPointForKey("offsetPos", option));
  if (!placement->newParent) return;
  node.setZ(option[layoutKey::z].integer());
  // A loose node hands over its ownership; one that place has already added has to be moved from
  // its parent instead.
  if (loose) {
    placement->newParent->addChild(std::move(loose));
  } else {
    node.reparent(*placement->newParent);
  }
}

void place(Node& root, Node* parent, Owned<Node> loose, const Plist& entry, SameTag sameTag = SameTag::AddBeside) {
  // The plain pointer is kept because the owner may be moved into the parent before the special
  // option needs the node.
  Node* node = loose.get();
  if (!node) return;
  // Nodes without a tag never have a rival, so they are added beside each other each time a script
  // runs.
  Node* rival = parent && node->tag() != Node::noTag ? parent->childByTag(node->tag()) : nullptr;
  if (rival && sameTag == SameTag::ReplaceOld) rival->removeFromParent();
  // When the old node is kept, the new one stays loose. It is dropped at the end unless
  // "speOption" finds it a parent.
  if (parent && !(rival && sameTag == SameTag::KeepOld))
    parent->addChild(std::move(loose), entry[layoutKey::z].integer());
  if (entry.has("speOption")) initSpeOption(root, *node, std::move(loose), entry["speOption"]);
}

void changeExisting(Node* node, const Plist& entry) {
  // Sprites are tried first because they understand more properties than other nodes. A path that
  // led to no node changes nothing.
  if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    setSpriteDatInfo(*sprite, entry);
  } else if (node) {
    setLayerDatInfo(*node, entry);
  }
}

void runScript(Node& parent, const Plist& script) {
  // The mark counts anywhere in the key, not just at its start.
  const auto comesFirst = [](const std::string& key) { return key.find("pre_") != key.npos; };
  for (const auto& [key, entry] : script.entries()) {
    // Layers are added in this first pass whatever their key, so that entries of the second pass
    // can find them by tag. createNodeWithScript has no branch for them and will not add them
    // twice.
    if (entry[layoutKey::type].text() == nodeType::layer)
      parent.addChild(createLayerWithScript(entry), entry[layoutKey::z].integer());
    if (comesFirst(key)) createNodeWithScript(parent, entry);
  }
  for (const auto& [key, entry] : script.entries()) {
    if (!comesFirst(key)) createNodeWithScript(parent, entry);
  }
}

}  // namespace

void addChildFromScript(Node& parent, std::string_view path) {
  if (path.empty()) {
    logLine("addChildFromScript file is null");
    return;
  }
  auto& running = engine::service<RunningScripts>().paths;
  // Only a script still under way is refused; the same one may run again once it has finished.
  if (contains(running, path)) return;
  running.emplace_back(path);
  runScript(parent, *engine::cachedPlist(path));
  running.pop_back();
}

void preloadScript(PreloadList& list, std::string_view path) {
  const auto script = path.empty() ? nullptr : engine::cachedPlist(path);
  if (!script) return;
  for (const auto& [key, entry] : script->entries()) {
    list.addFiles({entry["spriteImage"].text()});
    const std::string& played = entry[layoutKey::actFile].text();
    // An action file is collected only for action sprites, while the image is asked of every
    // entry.
    if (entry[layoutKey::type].text() == nodeType::actionSprite && !played.empty()) list.addActionFile(played);
  }
}

void createNodeWithScript(Node& root, const Plist& entry, std::optional<FigureLook> look) {
  const std::string& type = entry[layoutKey::type].text();
  const std::string& fatherPath = entry["fatherTagArray"].text();
  Node* father = getNodeByTag(&root, fatherPath);
  // "isChild" leaves it to "speOption" to find a parent.
  Node* fatherOrNone = fatherPath.empty() && !entry["isChild"].text().empty() ? nullptr : father;
  // A look passed by the caller wins over the one in the entry.
  if (!look) look = readScriptLook(entry);

  if (type == nodeType::sprite || type.empty()) {
    // An entry without a type is a sprite. Running a script again keeps the sprites and particles
    // whose tags are already there, replaces action sprite sets, and adds the other kinds beside
    // the old ones.
    place(root, fatherOrNone, createSpriteWithScript(entry), entry, SameTag::KeepOld);
  } else if (type == nodeType::labelTTF) {
    place(root, fatherOrNone, createLabelTTFWithScript(entry), entry);
  } else if (type == nodeType::colorLayer) {
    place(root, fatherOrNone, createColorLayerWithScript(entry), entry);
  } else if (type == nodeType::particle) {
    place(root, father, createParticleWithScript(entry), entry, SameTag::KeepOld);
  } else if (type == nodeType::actionSprite) {
    place(root, father, createActionSpriteWithScript(entry, *look), entry);
  } else if (type == nodeType::actionSpriteSet) {
    place(root, father, createActionSpriteSetWithScript(entry, *look), entry, SameTag::ReplaceOld);
  } else if (type == nodeType::initExistNode) {
    changeExisting(getNodeByTag(&root, entry["tagArray"].text()), entry);
  } else if (type == nodeType::initExistTTF) {
    auto* label = dynamic_cast<Label*>(getNodeByTag(&root, entry["tagArray"].text()));
    if (label) label->setText(readScriptText(entry));
  }
}

}  // namespace Utility
