/*
 * Declares the call that adds the manor's routes to a table.
 */
#pragma once

class RouteTable;

void addManorRoutes(RouteTable& routes);
