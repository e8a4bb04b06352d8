/*
 * Shows the servers in rows of two and, if the layout has room for it, the account's roles on the
 * chosen server. Tapping a server stores the choice in the session, updates the marks of all cells
 * and rebuilds the roles. The roles are also rebuilt after a deletion and when the delete mode
 * changes, so `createAccountlist` is the one place that brings rows and buttons in line with the
 * session.
 */
#include "startup/menu/server_list_layer.h"

#include <algorithm>

#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "startup/menu/role_row.h"
#include "startup/menu/server_cell.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr std::size_t cellsInRow = 2;
constexpr int serverListZ = 10;
constexpr Color4 dimColor{0, 0, 0, 178};
/// The button for a new role stands in the middle of an empty list, and this much lower under a filled one.
constexpr float newButtonDrop = 200;

std::vector<ServerInfo> listedServers() {
  // Works on a copy, so reversing and filtering leave the session's own order alone.
  std::vector<ServerInfo> servers = client().session.servers;
  std::ranges::reverse(servers);
  if (g_isHandleHideServer) {
    std::erase_if(servers, [](const ServerInfo& server) { return server.status == ServerStatus::Hidden; });
  }
  return servers;
}

}  // namespace

bool ServerListLayer::init() {
  if (!initLayerWithMapFile(
          routeTable().layoutOf(type_ == ServerListType::Servers ? LayerId::ServerList : LayerId::RoleList))) {
    return false;
  }
  // Lies behind the window's content, with its position converted from the origin into this
  // layer's coordinates.
  addChild(ColorLayer::create(dimColor), -1)->setPosition(toLocal({}));
  onTap("btn_close", &ServerListLayer::handleClose);
  onTap("btn_new", &ServerListLayer::handleNew);
  // "server_list.map", the servers without their roles, has neither the roles nor their deletion.
  onTap(find("btn_del"), &ServerListLayer::handleDel);
  setVisible(find("btn_del"), false);
  // Kept before the first refresh moves the button. Each refresh starts from this position, or the
  // drops would add up.
  newButtonPos_ = node("btn_new")->position();

  createServerList(*node("layer_server_list"));
  if (Node* placeholder = find("layer_account_list")) {
    accountScroll_ = addListOver<ScrollLayer>(placeholder, {.parent = placeholder->parent()});
    createAccountlist();
  }
  listen(event::deleteRole, &ServerListLayer::createAccountlist);
  return true;
}

void ServerListLayer::handleClose() {
  UILayer::handleClose();
  // Fired on every closing, even without a new choice; the main menu answers by refreshing its
  // server label.
  fire(event::choosedServer);
}

void ServerListLayer::preload(PreloadList& list) {
  for (const LayoutId row : {LayoutId::ServerRow, LayoutId::RoleRow, LayoutId::RoleDelete}) {
    list.addLayout(routeTable().layoutOf(row));
  }
  for (const ServerInfo& server : listedServers()) {
    // Hidden servers show no status picture, so there is none to load.
    if (server.status != ServerStatus::Hidden) list.addFiles({AServerLayer::statusPicture(server.status)});
  }
}

void ServerListLayer::createServerList(Node& placeholder) {
  PagedScrollLayer* list = addListOver(&placeholder, {.parent = this, .z = serverListZ});
  Node* row = nullptr;
  for (const ServerInfo& server : listedServers()) {
    auto cell = createScreen<AServerLayer>(server);
    if (!cell) return;
    // A new row starts when there is none or the last has two cells: five servers give rows of 2,
    // 2 and 1.
    if (!row || row->childCount() == cellsInRow) {
      auto next = make<Layer>();
      next->setSize({list->width(), cell->height()});
      row = list->addSubNode(std::move(next));
    }
    addCell(*list, *row, std::move(cell), server.id);
  }
}

void ServerListLayer::addCell(PagedScrollLayer& list, Node& row, Owned<AServerLayer> cell, int serverId) {
  // The list handles the taps through the callback registered below, so the cell itself must not
  // react to them.
  cell->stopListeningToTouches();
  // Counted before the cell is added: the first stands at 0, the second one cell width further
  // right.
  cell->setPosition(static_cast<float>(row.childCount()) * cell->width(), 0);
  serverCells_.push_back(row.addChild(std::move(cell)));
  list.addTouchCallFunc(serverCells_.back(), [this, serverId] { chooseServer(serverId); });
}

void ServerListLayer::chooseServer(int serverId) {
  SessionControl::chooseServer(serverId);
  // All cells are refreshed, since the one chosen before has to lose its mark.
  for (AServerLayer* cell : serverCells_) cell->refreshChoice();
  createAccountlist();
}

void ServerListLayer::createAccountlist() {
  // The layout with servers alone has no role list, yet choosing a server and the deletion event
  // still lead here.
  if (!accountScroll_) return;
  const SessionState& session = client().session;
  const std::vector<RoleInfo> roles = session.getServerRoleList(session.loginServerId);

  accountScroll_->removeAllSubNode(true);
  accountScroll_->setChoosedCallBack([this] { chooseAccount(); });
  for (const RoleInfo& role : roles) {
    // The role now being played is not offered for deletion.
    if (deleteMode_ && role.userId == client().getMyIntVar(var::dbId)) continue;
    accountScroll_->addSubNode(createScreen<AAccountLayer>(role, deleteMode_));
  }
  accountScroll_->setTouchEnable(!roles.empty());
  // `roles` still counts the role skipped above, so the buttons follow what the server holds, not
  // what is shown.
  refreshButtons(!roles.empty());
}

void ServerListLayer::refreshButtons(bool hasRoles) {
  node("btn_new")->setPosition(newButtonPos_ - Point{0, hasRoles ? newButtonDrop : 0});
  // Delete mode keeps the button even after the last role is gone, as it is also the way out of
  // that mode.
  setVisible(find("btn_del"), hasRoles || deleteMode_);  // "server_list.map", as in `init`
}

void ServerListLayer::chooseAccount() {
  Node* chosen = accountScroll_->getSubNodeByIndex(accountScroll_->chosenIndex());
  // The cast gives null for anything that is not a role row, and the tap then does nothing.
  if (auto* row = dynamic_cast<AAccountLayer*>(chosen)) row->choose();
}

void ServerListLayer::handleNew() {
  // Over the main menu closing is enough, because new roles are made there; from elsewhere that
  // scene is opened.
  client().session.sceneState == SceneState::MainMenu ? handleClose() : openScene(SceneId::MainMenu);
}

void ServerListLayer::handleDel() {
  deleteMode_ = !deleteMode_;
  setText("lab_del", word("btnWord.plist", deleteMode_ ? "btn_cancel" : "btn_del_account"));
  // A row learns only at its construction whether it can be deleted, so switching the mode means
  // building the rows again.
  createAccountlist();
}
