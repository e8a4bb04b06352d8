#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"

/// A node that a layout gives a name.
struct NodeVar {
  std::string name;
  Handle<Node> node;
};

/// An argument that names a node of a screen. A name must be in the layout, and is reported when it is not. A pointer
/// may be null, which is how optional nodes are passed over: `setVisible(find("btn_team"), open)`.
struct NodeRef {
  NodeRef(const char* name) : name(name) {}
  NodeRef(std::string_view name) : name(name) {}
  NodeRef(const std::string& name) : name(name) {}
  NodeRef(Node* node) : node(node) {}
  template <class T>
  NodeRef(const Handle<T>& node) : node(node.get()) {}

  std::string_view name;
  Node* node = nullptr;
};
