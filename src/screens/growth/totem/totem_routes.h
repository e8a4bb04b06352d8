#pragma once

class RouteTable;

/// The totem.
void addTotemRoutes(RouteTable& routes);
