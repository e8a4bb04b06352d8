/*
 * Declares the call that adds the risk run's screens to a route table.
 */
#pragma once

class RouteTable;

void addRiskRoutes(RouteTable& routes);
