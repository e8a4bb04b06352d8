#pragma once

#include <string>
#include <string_view>

#include "startup/menu/costume_carousel.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// Between sign-in and play: a new role's costume, name and server, and the way to the roles that the account has.
class MainMenuLayer : public UILayer {
 public:
  static Owned<Scene> scene();
  /// What it draws beyond its layout: its lights and water, the costume's floor and name, the name's field.
  static void preload(PreloadList& list);

  bool init() override;

  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  void onCleanUp() override;

 private:
  void decorate();
  void bindLoginButton();
  void report(std::string_view analyticsEvent) const;

  void hideCostumeName();
  void describeCostume();
  void refreshServerInfo();
  void drawName();
  void setCreating(bool creating);

  void handleRanName();
  void handleServer();
  void handleLogin();
  void handleCreateRole();
  static void handleEnterHome();

  void enterServerAccountLayer(int result);
  void event_create_role_fail();
  static void registerFail(const std::string& reason);

  CostumeCarousel carousel_;
  EditBox* nameBox_ = nullptr;
  /// The last sideways movement of the finger that is down.
  float swipe_ = 0;
  /// Only a player on the way in is followed by the analytics, not one who came from the game.
  bool reports_ = false;
};
