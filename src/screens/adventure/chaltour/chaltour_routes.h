/*
 * Declares the function that adds the tournament's routes to a route table.
 */
#pragma once

class RouteTable;

void addChaltourRoutes(RouteTable& routes);
