#pragma once

#include <array>
#include <string>

#include "core/engine_names.h"

struct HenshinCoatAttr;

/// Writes a transformation's bonuses beside the values of an attribute panel. The panel names the label of each value
/// that it has just drawn, and then calls `showAddInfo`.
class AddAttrInfoCore {
 public:
  /// Attributes count from 1 to 18; any other is ignored.
  void setAddLayer(int attribute, Node* value);
  Node* getFitLayer(int attribute) const;
  void showAddInfo() const;

  static std::string getFitWord(const HenshinCoatAttr& bonus);
  static bool isHenshinStatus();

 private:
  static constexpr int attributeCount = 18;
  static bool isAttribute(int number) { return number >= 1 && number <= attributeCount; }

  std::array<Handle<Node>, attributeCount> values_;
};
