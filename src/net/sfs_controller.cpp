/*
 * Makes a fresh game-server client at each restart and ties the events listed here to one shared
 * handler.
 */
#include "net/sfs_controller.h"

#include "net/dispatcher.h"
#include "platform/engine/base/service.h"

SfsController& SfsController::sharedSfsController() { return engine::service<SfsController>(); }

void SfsController::restartSmartFox() {
  // Detached before initServer destroys the old client, so that its teardown cannot call
  // receivedMessage.
  if (client_) client_->removeAllEventListeners();
  initServer();
}

void SfsController::initServer() {
  using enum sfs::EventType;
  client_ = std::make_unique<sfs::Client>();
  for (const sfs::EventType type :
       {Connection, ConnectionLost, ConnectionResume, Login, LoginError, Logout, RoomAdd, RoomRemove, RoomJoin,
        UserEnterRoom, UserExitRoom, UserCountChange, RoomVariablesUpdate, UserVariablesUpdate, ExtensionResponse}) {
    client_->addEventListener(type, NetPort::receivedMessage);
  }
}
