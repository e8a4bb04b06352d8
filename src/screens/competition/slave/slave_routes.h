/*
 * Adds the slave screens to a route table that callers need know only by name.
 */
#pragma once

class RouteTable;

void addSlaveRoutes(RouteTable& routes);
