#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/drawable/label.h"
#include "sandbox/host/driver/inspector.h"

/// The pictures in a tree, without their folders, in drawing order.
inline std::vector<std::string> picturesOf(Node* root) {
  std::vector<std::string> names;
  for (const Sprite* sprite : sandbox::allShown<Sprite>(root)) {
    const std::string& path = sprite->pictureName();
    if (!dynamic_cast<const Label*>(sprite) && !path.empty()) names.push_back(path.substr(path.rfind('/') + 1));
  }
  return names;
}

/// What can be read in a tree, with a colour mark wherever the colour changes.
inline std::string markupOf(Node* root) {
  std::string text, lastMark;
  for (const Label* label : sandbox::allShown<Label>(root)) {
    const std::string mark = fmt::format("#{:02x}{:02x}{:02x}", label->color().r, label->color().g, label->color().b);
    if (!label->text().empty()) text += (std::exchange(lastMark, mark) == mark ? "" : mark) + label->text();
  }
  return text;
}

/// Where everything under a node lies and what it shows, a line each.
inline std::vector<std::string> layoutOf(const Node& node, const std::string& indent = "") {
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  const auto* label = dynamic_cast<const Label*>(&node);
  std::vector<std::string> lines{fmt::format("{}{} at {},{} size {}x{} scale {},{}", indent,
                                             label    ? label->text()
                                             : sprite ? sprite->pictureName()
                                                      : "node",
                                             node.x(), node.y(), node.width(), node.height(), node.scaleX(),
                                             node.scaleY())};
  for (const Node* child : node.children()) {
    for (std::string& line : layoutOf(*child, indent + "  ")) lines.push_back(std::move(line));
  }
  return lines;
}
