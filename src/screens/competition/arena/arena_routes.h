/*
 * Declares the function that enters the arena's screens in the route table.
 */
#pragma once

class RouteTable;

void addArenaRoutes(RouteTable& routes);
