/*
 * Declares the function that adds the coast's routes to a route table.
 */
#pragma once

class RouteTable;

void addCoastRoutes(RouteTable& routes);
