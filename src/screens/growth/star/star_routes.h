#pragma once

class RouteTable;

/// The star signs and the decomposition that feeds them.
void addStarRoutes(RouteTable& routes);
