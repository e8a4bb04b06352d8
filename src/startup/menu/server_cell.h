#pragma once

#include <string>

#include "client/session/session.h"
#include "ui/screen/ui_layer.h"

/// One server of the list: its name, its state, and how many of the account's roles live there.
class AServerLayer : public UILayer {
 public:
  explicit AServerLayer(ServerInfo server) : server_(std::move(server)) {}
  bool init() override;
  /// The file of the mark that a server's state shows.
  static std::string statusPicture(ServerStatus status);

  /// Marks the cell if its server is the chosen one.
  void refreshChoice();

 private:
  void showStatus();
  void refreshAccountCount();

  ServerInfo server_;
};
