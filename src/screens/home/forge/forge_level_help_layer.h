#pragma once

#include "ui/screen/ui_layer.h"

class ScrollList;

/// In the order of the tabs.
enum class SynthesisTopic { Coats = 0, Pets = 1, Gems = 2 };

/// Explains synthesis: in general, and on three tabs.
class ForgeLevelHelpLayer : public UILayer {
 public:
  /// The tab that it opens on.
  using Argument = SynthesisTopic;

  explicit ForgeLevelHelpLayer(SynthesisTopic topic) : firstTopic_(topic) {}

  bool init() override;

 private:
  void handleTag(SynthesisTopic topic);

  SynthesisTopic firstTopic_;
  ScrollList* topicList_ = nullptr;
};
