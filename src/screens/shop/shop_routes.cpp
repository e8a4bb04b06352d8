#include "screens/shop/shop_routes.h"

#include "screens/shop/help/help_layer.h"
#include "screens/shop/helper/content_layer.h"
#include "screens/shop/helper/helper_layer.h"
#include "ui/router/route_table.h"

namespace {

/// In front of whatever the screen below has raised, such as a chosen tab.
constexpr int helpZ = 100;

}  // namespace

void addShopRoutes(RouteTable& routes) {
  routes.add<HelpLayer>(LayerId::Help).atZ(helpZ).sample({.argument = [] { return HelpType(); }});
  routes.add<HelperLayer>(LayerId::Helper).layout("helper.map");
  routes.add<ContentLayer>(LayerId::Content).layout("notice.map").sample({.argument = [] { return ArticleTexts(); }});
}
