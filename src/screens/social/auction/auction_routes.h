/*
 * Declares the function that registers the auction's screens and row layouts.
 */
#pragma once

class RouteTable;

void addAuctionRoutes(RouteTable& routes);
