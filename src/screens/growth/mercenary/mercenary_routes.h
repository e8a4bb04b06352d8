#pragma once

class RouteTable;

/// The mercenaries and the team's line-up.
void addMercenaryRoutes(RouteTable& routes);
