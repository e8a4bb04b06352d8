#pragma once

class RouteTable;

/// Every feature's screens.
void addAllRoutes(RouteTable& table);
