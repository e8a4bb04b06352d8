#include "screens/social/chat/chat_routes.h"

#include "ui/router/route_table.h"

// The chat's panels are built by the screens that show the chat, and read their layouts here.
void addChatRoutes(RouteTable& routes) {
  routes.addLayout(LayoutId::ChatClosed, [](const RouteSwitches&) { return "home_talk_close.map"; });
  routes.addLayout(LayoutId::ChatStrip, [](const RouteSwitches&) { return "home_talk_min.map"; });
  routes.addLayout(LayoutId::ChatChannels, [](const RouteSwitches&) { return "home_talk_channel.map"; });
  routes.addLayout(LayoutId::ChatWindow, [](const RouteSwitches&) { return "home_talk_max.map"; });
  routes.addLayout(LayoutId::ChatPrivateList, [](const RouteSwitches&) { return "home_talk_prilist.map"; });
}
