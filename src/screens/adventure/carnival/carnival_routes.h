/*
 * Declares the function that enters the carnival's screens into a route table.
 */
#pragma once

class RouteTable;

void addCarnivalRoutes(RouteTable& routes);
