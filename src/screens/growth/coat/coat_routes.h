#pragma once

class RouteTable;

/// The evolved coat's bonuses and skills.
void addCoatRoutes(RouteTable& routes);
