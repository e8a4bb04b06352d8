#pragma once

#include "platform/engine/text/edit_box.h"
#include "ui/screen/ui_layer.h"

/// The slogan that other players see above the player's figure in the honour arena.
class ArenaNewSetSloganLayer : public UILayer {
 public:
  bool init() override;

  /// Sends the text, even an empty one, and closes without waiting for the answer.
  void handleSetSloganOk();

 private:
  EditBox* box_ = nullptr;
};
