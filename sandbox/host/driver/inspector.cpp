/*
 * Finds nodes of the running scene by class, layout name or text, and says where to touch them.
 * The searches start from one list of visible nodes in drawing order and filter it, so that the
 * last match is the topmost one. Names are not kept in the nodes but gathered from the layouts
 * around them for each search. The tree's description uses the same names, texts and aiming
 * points, so what it prints can be searched for and touched.
 */
#include "sandbox/host/driver/inspector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "ui/screen/ui_layer.h"

namespace sandbox {
namespace {

using NodeNames = std::map<const Node*, std::string>;

// A hidden node takes everything below it out. Parents come before their children and siblings in
// order, which is the drawing order that the callers rely on.
void collectVisible(Node& node, std::vector<Node*>& found) {
  if (!node.visible()) return;
  found.push_back(&node);
  for (Node* child : node.children()) collectVisible(*child, found);
}

/// The names that the layouts of a tree give, and those of the layouts that it is a part of.
NodeNames namesAround(Node* root) {
  auto layers = allShown<UILayer>(root);
  // A node below `root` may have its name from a layout further up, so the layers above count as
  // well. A null root has none above.
  for (Node* above = root ? root->parent() : nullptr; above; above = above->parent()) {
    if (auto* layer = dynamic_cast<UILayer*>(above)) layers.push_back(layer);
  }
  NodeNames names;
  for (const UILayer* layer : layers) {
    // The first name given to a node stays: emplace ignores a later one, so layers under `root`
    // win over those above it.
    for (const NodeVar& variable : layer->nodeVars()) names.emplace(variable.node.get(), variable.name);
  }
  return names;
}

// Nothing for a node that is no label, as against an empty string for a label without text.
std::optional<std::string> ownText(const Node& node) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->shownText();
  if (const auto* digits = dynamic_cast<const engine::GlyphLabel*>(&node)) return digits->text();
  return std::nullopt;
}

// Each part of a line starts with a space, and the first is cut off at the end. Only a node that
// has a line moves its children in, so plain containers leave no gap. At depth 1, a node named ok
// with the text OK and its centre at 480, 120 gives two spaces and then: ok "OK" at 480 120.
void describe(const Node& node, const NodeNames& names, int depth, std::string& outline) {
  if (!node.visible()) return;
  std::string line;
  if (const auto name = names.find(&node); name != names.end()) line += " " + name->second;
  if (const auto* screen = dynamic_cast<const UILayer*>(&node)) {
    line += " " + classNameOf(node);
    if (!screen->layoutName().empty()) line += fmt::format(" ({})", screen->layoutName());
  }
  if (const auto text = ownText(node); text && !text->empty()) line += fmt::format(" \"{}\"", *text);
  if (!line.empty()) {
    const Point centre = aimAt(node);
    outline += fmt::format("{:{}}{} at {:.0f} {:.0f}\n", "", 2 * depth++, line.substr(1), centre.x, centre.y);
  }
  for (const Node* child : node.children()) describe(*child, names, depth, outline);
}

}  // namespace

// Without a root the running scene is searched, and without a scene the result is empty.
std::vector<Node*> visibleNodes(Node* root) {
  if (!root) root = engine::director().runningScene();
  std::vector<Node*> found;
  if (root) collectVisible(*root, found);
  return found;
}

Node* shown(std::string_view className) {
  Node* topmost = nullptr;
  for (Node* node : visibleNodes()) {
    if (classNameOf(*node) == className) topmost = node;
  }
  // The last match in drawing order, so of two screens of one class the upper one.
  return topmost;
}

std::string classNameOf(const Node& node) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
  const std::string_view name = demangled ? demangled.get() : "";
  // Looks for the last colon before any template bracket, so colons in the arguments do not count:
  // a::List<b::Row> gives List<b::Row>. Without a colon, npos + 1 wraps to 0 and the name stays
  // whole.
  return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

// In a name such as Shop/buy, the part before the slash is the class of a screen, which is looked
// up in the running scene and becomes the root for the rest. Without such a screen nothing is
// found.
std::vector<Node*> allNamed(std::string_view name, Node* root) {
  if (const auto slash = name.find('/'); slash != name.npos) {
    Node* screen = shown(name.substr(0, slash));
    return screen ? allNamed(name.substr(slash + 1), screen) : std::vector<Node*>();
  }
  const NodeNames names = namesAround(root);
  auto nodes = visibleNodes(root);
  std::erase_if(nodes, [&](const Node* node) { return !names.contains(node) || names.at(node) != name; });
  return nodes;
}

namespace {

/// Of nodes in drawing order, the topmost whose centre is inside the window, or else the topmost.
Node* topmost(const std::vector<Node*>& nodes) {
  // Goes from the back to meet the topmost first. A row scrolled out of the window gives way to a
  // match that can be touched, and is returned only when no match has its centre inside.
  const auto inWindow = std::find_if(nodes.rbegin(), nodes.rend(), [](const Node* node) {
    return engine::director().visibleRect().contains(aimAt(*node));
  });
  if (inWindow != nodes.rend()) return *inWindow;
  return nodes.empty() ? nullptr : nodes.back();
}

}  // namespace

Node* named(std::string_view name, Node* root) { return topmost(allNamed(name, root)); }

Node* showing(std::string_view text, Match match, Node* root) {
  auto nodes = visibleNodes(root);
  std::erase_if(nodes, [&](const Node* node) {
    const auto own = ownText(*node);
    // A node that has no text of its own never matches, not even an empty search.
    return !own || (match == Match::Whole ? *own != text : own->find(text) == std::string::npos);
  });
  return topmost(nodes);
}

std::vector<std::string> visibleTexts(Node* root) {
  std::vector<std::string> texts;
  for (const Node* node : visibleNodes(root)) {
    if (const auto text = ownText(*node); text && !text->empty()) texts.push_back(*text);
  }
  return texts;
}

// The nearest layer above that has a touch area for the node decides, since that area can differ
// from what is drawn. Failing that, a layer is aimed at by its own rectangle and any other node by
// its box in the world. All three results are in world space, as touches are.
Point aimAt(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    const auto* screen = dynamic_cast<const UILayer*>(above);
    if (const TouchRect* area = screen ? screen->getTouch(&node) : nullptr) return screen->toWorld(area->centre());
  }
  if (const auto* screen = dynamic_cast<const UILayer*>(&node)) return screen->toWorld(screen->getRect().centre());
  return node.worldBox().centre();
}

// Empty when no scene is running.
std::string describeTree() {
  std::string outline;
  if (const Node* scene = engine::director().runningScene()) describe(*scene, namesAround(nullptr), 0, outline);
  return outline;
}

}  // namespace sandbox
