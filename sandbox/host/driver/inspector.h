#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/node.h"

/// Reads the running scene as a player would: only what is visible counts. Lists are in drawing order, so the last
/// entry is the one on top.
namespace sandbox {

/// The visible nodes of a tree, its root included; of the running scene when none is given.
std::vector<engine::Node*> visibleNodes(engine::Node* root = nullptr);

template <class T>
std::vector<T*> allShown(engine::Node* root = nullptr) {
  std::vector<T*> found;
  for (engine::Node* node : visibleNodes(root)) {
    if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
  }
  return found;
}

/// The topmost visible node of that class; null when there is none.
template <class T>
T* shown() {
  const auto found = allShown<T>();
  return found.empty() ? nullptr : found.back();
}
engine::Node* shown(std::string_view className);

/// The node's own class, without its namespaces.
std::string classNameOf(const engine::Node& node);

/// The visible nodes that a layout gave this name, such as one for each row of a list. "BagLayer/btn_close" looks
/// only inside the topmost screen of that class.
std::vector<engine::Node*> allNamed(std::string_view name, engine::Node* root = nullptr);
/// The topmost of them whose centre is inside the window, or else the topmost; null when there is none.
engine::Node* named(std::string_view name, engine::Node* root = nullptr);

/// Where a finger aims at a node: the middle of its touch area, or else its own.
engine::Point aimAt(const engine::Node& node);

/// How a text is looked for.
enum class Match { Whole, Part };

/// The topmost visible node that shows the text, whole or within it, whose centre is inside the window, or else the
/// topmost; null when there is none.
engine::Node* showing(std::string_view text, Match match = Match::Whole, engine::Node* root = nullptr);

/// The texts that can be read in a tree.
std::vector<std::string> visibleTexts(engine::Node* root = nullptr);

/// An outline of the running scene: its screens, named nodes and texts, a line each.
std::string describeTree();

}  // namespace sandbox
