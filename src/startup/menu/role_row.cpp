/*
 * Lets the player enter the game as a listed role or delete it. The list calls `choose`, which
 * selects the role's server, stores its login and changes the scene; the delete button opens a
 * confirmation window that sends the request once the right word is typed.
 */
#include "startup/menu/role_row.h"

#include "client/client.h"
#include "core/text.h"
#include "net/web/game_config_url.h"
#include "platform/engine/scene/director.h"
#include "startup/account/form.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

bool AAccountLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::RoleRow))) return false;
  setText("lab_name", role_.name);
  setVisible("btn_del", deletable_);
  onTap("btn_del", &AAccountLayer::account_del);
  return true;
}

void AAccountLayer::choose() {
  // To the list, a tap on the delete button is a tap on the row as well.
  if (confirmation_) return;
  node("layer_bg")->setColor({128, 128, 128});
  SessionControl::chooseServer(role_.serverId);
  SessionControl::keepRoleLogin(std::to_string(role_.userId), role_.password);
  openScene(SceneId::ChangeRole);
}

void AAccountLayer::account_del() {
  // The window gets its own copy of the role and hangs on the running scene, not on the row.
  confirmation_ = engine::director().runningScene()->addChild(createScreen<AccountDeleteLayer>(role_));
}

bool AccountDeleteLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::RoleDelete))) return false;
  wordBox_ = form::addField(*this, "input_bg", {});
  onTap("btn_close", &AccountDeleteLayer::handleClose);
  onTap("btn_confirm", &AccountDeleteLayer::handleConfirm);
  return true;
}

void AccountDeleteLayer::handleConfirm() {
  std::string typed = wordBox_->text();
  // Capitals are accepted too: "DELETE" becomes "delete" and passes. Any other word leaves the
  // window open.
  Utility::strlwr(typed);
  if (!form::passes({{typed == "delete", "input_delete"}})) return;
  GameConfigUrl::getInstance().sendDeleteRole(role_.serverId, role_.userId, role_.name);
  handleClose();
}
