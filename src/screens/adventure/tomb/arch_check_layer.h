#pragma once

#include "platform/engine/drawable/particles.h"
#include "ui/screen/ui_layer.h"

/// An appraisal: a magnifier and some gold for a search that may turn up a curio.
class ArchCheckLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleCheck();
  void eventCheckResultGot();
  /// Plays an effect once, above the button.
  void playAboveButton(std::string_view file);
  void showCount();

  Handle<Particles> cheer_;
};
