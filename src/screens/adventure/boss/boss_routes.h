/*
 * Declares the function that enters the boss room screens into a route table.
 */
#pragma once

class RouteTable;

void addBossRoutes(RouteTable& routes);
