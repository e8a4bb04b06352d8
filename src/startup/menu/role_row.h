#pragma once

#include "client/session/session.h"
#include "ui/screen/ui_layer.h"

/// One of the account's roles in the list.
class AAccountLayer : public UILayer {
 public:
  AAccountLayer(RoleInfo role, bool deletable) : role_(std::move(role)), deletable_(deletable) {}
  bool init() override;

  /// Enters the game as this role.
  void choose();

 private:
  void account_del();

  RoleInfo role_;
  bool deletable_;
  Handle<Node> confirmation_;
};

/// Has the player type a word before a role is deleted.
class AccountDeleteLayer : public UILayer {
 public:
  explicit AccountDeleteLayer(RoleInfo role) : role_(std::move(role)) {}
  bool init() override;

 private:
  void handleConfirm();

  RoleInfo role_;
  EditBox* wordBox_ = nullptr;
};
