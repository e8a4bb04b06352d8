/*
 * Adds the tomb's scenes and layers to a route table.
 */
#pragma once

class RouteTable;

void addTombRoutes(RouteTable& routes);
