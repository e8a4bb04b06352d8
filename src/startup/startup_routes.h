/*
 * Lets the caller add all the startup routes with one call.
 */
#pragma once

class RouteTable;

void addStartupRoutes(RouteTable& routes);
