/*
 * Fills one cell of the server list from its own copy of the server's data. The choice and the
 * number of roles are read from the session on each refresh, because they change while the list is
 * open.
 */
#include "startup/menu/server_cell.h"

#include <fmt/format.h>

#include <array>

#include "client/client.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/sprite_looks.h"
#include "ui/router/route_table.h"

namespace {

/// How far right of the cell's middle the picture of each status stands.
constexpr std::array<float, 5> statusOffsets{-50, 0, -50, 50, 50};

}  // namespace

bool AServerLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ServerRow))) return false;
  setText("lab_server_name", server_.name);
  if (server_.status != ServerStatus::Hidden) showStatus();
  refreshChoice();
  refreshAccountCount();
  // Each cell hears of every deletion and recounts only for its own server.
  listen(event::deleteRole, [this](int serverId) {
    if (serverId == server_.id) refreshAccountCount();
  });
  return true;
}

void AServerLayer::refreshChoice() { setVisible("flag_choosed", client().session.loginServerId == server_.id); }

std::string AServerLayer::statusPicture(ServerStatus status) {
  return Utility::findLocalizationFile(fmt::format("server-{}.png", static_cast<int>(status)), folder::localization);
}

void AServerLayer::showStatus() {
  const int status = static_cast<int>(server_.status);
  Sprite* flag = node<Sprite>("flag_status");
  Utility::resetSpriteTexture(flag, statusPicture(server_.status));
  // The status number picks the offset from the middle: in a cell 300 wide, status 3 puts the
  // picture at 150 + 50 = 200.
  flag->setX(node("layer_bg")->width() / 2 + valueAt(statusOffsets, status));
}

void AServerLayer::refreshAccountCount() {
  const int count = client().session.getAccountCountWithServerId(server_.id);
  // Without roles the whole mark is hidden, so its number need not be reset.
  setVisible("flag_account", count != 0);
  if (count != 0) setText("lab_account_count", count);
}
