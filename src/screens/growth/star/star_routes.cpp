#include "screens/growth/star/star_routes.h"

#include "screens/growth/star/decompose_layer.h"
#include "ui/router/route_table.h"

void addStarRoutes(RouteTable& routes) { routes.add<DecomposeLayer>(LayerId::Decompose).layout("star_decompose.map"); }
