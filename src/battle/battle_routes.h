#pragma once

class RouteTable;

/// The battle scene, which plays the model's last fight, and the list of its bouts.
void addBattleRoutes(RouteTable& routes);
