/*
 * Adds the head bar to a host and places it by the window's corner, converted to the host's own
 * coordinates since addChild makes it a child.
 */
#include "screens/adventure/head_bar.h"

#include "client/player/player_queries.h"
#include "core/config/growth.h"
#include "core/screen.h"
#include "widgets/role_head_layer.h"

RoleHeadLayer* addHeadBar(Node& host, std::string_view flag) {
  RoleHeadLayer* bar = host.addChild(RoleHeadLayer::layerWithFlag(flag));
  if (!bar) return nullptr;
  bar->setPosition(host.toLocal(Utility::getScreenSize().at(anchor::topLeft)));
  bar->setMerIsVisible(Utility::getCurLevel() >= g_mer_iLevelUnLockMerOne);
  return bar;
}
