#pragma once

class RouteTable;

/// The daily treasure dig.
void addTreasureRoutes(RouteTable& routes);
