#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"

enum class ActSuperType {
  /// One animation that loops.
  Badge = 0,
  /// A new one five times a second, each playing once.
  Burst = 1,
};

/// Draws the eye to its parent by playing an animation on it for as long as the model is visible.
class AlertBtnModel : public Node {
 public:
  /// Adds a visible one to `parent`.
  static AlertBtnModel* create(std::string_view actionFile, Node& parent, ActSuperType alertType);

  AlertBtnModel(std::string_view actionFile, ActSuperType alertType);
  void setVisible(bool shown) override;

 private:
  void play();

  std::string actionFile_;
  ActSuperType alertType_;
};
