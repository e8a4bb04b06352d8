#pragma once

class RouteTable;

/// The world map, alone or under one of its pop-ups, the stage map and the repeat fight.
void addAtlasRoutes(RouteTable& routes);
