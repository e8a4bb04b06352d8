/*
 * Declares the call that adds the shop's screens to the routes.
 */
#pragma once

class RouteTable;

void addShopRoutes(RouteTable& routes);
