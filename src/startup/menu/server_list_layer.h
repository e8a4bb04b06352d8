#pragma once

#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class AServerLayer;
class PagedScrollLayer;
class ScrollLayer;
struct ServerInfo;

enum class ServerListType { Servers = 0, ServersAndRoles = 1 };

/// The game servers, newest first, and beside them the account's roles on the chosen one.
class ServerListLayer : public UILayer {
 public:
  using Argument = ServerListType;

  explicit ServerListLayer(ServerListType type) : type_(type) {}
  /// What its rows draw for the servers and roles that the model holds.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;

 private:
  void createServerList(Node& placeholder);
  void addCell(PagedScrollLayer& list, Node& row, Owned<AServerLayer> cell, int serverId);
  void chooseServer(int serverId);

  void createAccountlist();
  void refreshButtons(bool hasRoles);
  void chooseAccount();

  void handleNew();
  void handleDel();

  ServerListType type_;
  std::vector<AServerLayer*> serverCells_;
  /// Null in the list of servers alone.
  ScrollLayer* accountScroll_ = nullptr;
  Point newButtonPos_;
  bool deleteMode_ = false;
};
