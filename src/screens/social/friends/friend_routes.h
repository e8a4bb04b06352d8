/*
 * Declares the function that adds the friend screen's routes to a table.
 */
#pragma once

class RouteTable;

void addFriendRoutes(RouteTable& routes);
