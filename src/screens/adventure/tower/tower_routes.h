/*
 * Adds the trial tower's scene to a route table.
 */
#pragma once

class RouteTable;

void addTowerRoutes(RouteTable& routes);
