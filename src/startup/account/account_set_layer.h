#pragma once

#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// The settings: who is signed in where, what can be done with the account, and the player's switches.
class AccountSetLayer : public UILayer {
 public:
  bool init() override;

 private:
  void chooseAccountPanel();
  void dropOwnAccountButtons();
  void dropCutSceneSwitch();
  void bindButtons();

  void showNames();
  void refreshSwitches();

  /// Closes this screen in favour of another.
  void leaveFor(LayerId next);
  void enterAccount();
  void handleChangeAccount();
  static void handleAbout();
  static void handleLogout();
  static void clearRecord();
  static void exitGame();

  void handleSoundSwitch();
  void handleBackGroundSwitch();
  void handlePowerSwitch();
  void handleCGSwitch();
};
