/*
 * Declares the call that registers the tournament screens in a route table.
 */
#pragma once

class RouteTable;

void addTourRoutes(RouteTable& routes);
