/*
 * Declares the function that enters the league's screens in a route table.
 */
#pragma once

class RouteTable;

void addLeagueRoutes(RouteTable& routes);
