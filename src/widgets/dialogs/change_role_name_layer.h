#pragma once

#include "platform/engine/text/edit_box.h"
#include "ui/screen/ui_layer.h"

/// Asks twice for a new name, when the server wants the hero renamed. It stays until one is accepted.
class ChangeRoleNameLayer : public UILayer {
 public:
  bool init() override;

 private:
  EditBox* addNameBox(std::string_view ground, std::string_view hintKey);
  void handleConfirm();
  void eventrefresh();

  EditBox* name_ = nullptr;
  EditBox* again_ = nullptr;
};
