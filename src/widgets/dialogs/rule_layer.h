#pragma once

#include <string>
#include <utility>

#include "ui/screen/ui_layer.h"

/// A feature's rules, in the text that its opener hands over.
class RuleLayer : public UILayer {
 public:
  using Argument = std::string;

  explicit RuleLayer(std::string text) : text_(std::move(text)) {}
  bool init() override;

 private:
  std::string text_;
};
