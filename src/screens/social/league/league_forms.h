#pragma once

#include "platform/engine/text/edit_box.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The form that founds a league: a name, an introduction, and the price in gold, which the server checks.
class LeagueCreateLayer : public UILayer {
 public:
  /// Its edit boxes' backgrounds.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  void handleCreate();
  void event_create();

  EditBox* name_ = nullptr;
  EditBox* intro_ = nullptr;
};

/// The league's notice, and for its leader its introduction too.
class LeagueSettingLayer : public UILayer {
 public:
  /// Whether the player leads the league.
  using Argument = bool;
  explicit LeagueSettingLayer(bool isMaster) : isMaster_(isMaster) {}
  bool init() override;

 private:
  void handleConfirmNotice();
  void handleConfirmIntro();

  const bool isMaster_;
  EditBox* notice_ = nullptr;
  EditBox* intro_ = nullptr;
};
