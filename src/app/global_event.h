#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine_names.h"

/// The tick that drives the game, and the reactions that belong to no one screen.
class GlobalEvent : public engine::Object {
 public:
  /// What lies above this floor, filled in when the game is wired together.
  struct Hooks {
    std::function<Owned<Scene>()> startScene;
    std::function<void()> clearBattleTimeline;
  };

  /// The first call starts the tick.
  static GlobalEvent& sharedGlobalEvent();
  GlobalEvent();

  Hooks hooks;

  // Starting

  static void initSDK();
  /// Reads the local data afresh and asks the login service for the servers. From the first call on, the tick drains
  /// the connection and runs its timers.
  static void initGame();
  static void firstLogin();
  /// Goes back to the role that was played last, or without one to the main menu. False when that role's server is
  /// under maintenance.
  static bool enterLastRole();
  /// Connects anew, for the server's game zone or to create a role. The login follows by itself.
  static void delayPerformanceConnectToGameServerById(int serverId, bool isRegister);
  /// Shows the waiting overlay from the next frame on, without a time-out.
  static void addWaitLayerNextFrame(std::string_view name);
  /// Ends such a wait, whether or not its frame has come.
  static void endWait(std::string_view name);

  // Shortcuts

  static void enterCharge();
  static void enterVip();
  static void enterExGold();
  static void enterMainMenu();

  // Shortages. Each offers the screen that helps, if purchases are allowed. Keys are those of "warningWord.plist".

  static void handleNotEnoughMoney();
  static void handleNotEnougDia(std::string_view key = "no_dia");
  static void handleNotEnoughGold(std::string_view key = "no_gold2");

  // A store purchase: first the game server opens an order, then the store is asked to take the money for it.

  /// `asker` is the screen that starts the store for this order (`StoreOrders`); 0 for none.
  static void handleBuy(int productIndex, int friendId, int asker = 0);
  static void event_getproductid();

  /// Where a guest would be reminded to register. On this platform nobody is.
  static void showRegisterWarning(Node* /*father*/, int /*kind*/) {}

  /// The player that was last asked about, or the fighter, on `father` or else on the running scene.
  static void showRoleInfoLayer(Node* father);
  static void showRoleInfo2Layer(Node* father);

  /// Shows a box's contents, fetching them first if need be; their arrival fires "check_boxinfo".
  static void showBoxInfo(int boxId);
  /// Shows the box that was fetched last.
  static void event_showBoxInfo();
  /// Sells the equipment at that position, but asks first if it is reinforced or carries gems.
  static void sellItemConfrim(int position);

  /// The home screen, for as long as it exists.
  Node* getHomeLayer() const { return homeLayer_.get(); }
  void setHomeLayer(Node* layer) { homeLayer_ = layer; }

 private:
  void FixedUpdate(float seconds);
  void showStartScreenAfterFilm();

  void initGlobalEvent();
  void loginMasterResult(bool success);
  void loginGameSuccess();

  bool g_sys_isInitGame = false;
  bool g_sys_isNeedInitGameAfterPlay = true;
  bool waitsForRoleList_ = false;
  std::optional<std::string> deferredWaitName_;
  float sinceHandshake_ = 0;
  float sinceAdShown_ = 0;
  /// How long the paid order's check has waited to be sent again.
  float checkIapDelay_ = 0;
  Handle<Node> homeLayer_;
};
