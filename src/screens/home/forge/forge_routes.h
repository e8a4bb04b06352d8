/*
 * Declares the one function that enters the forge's layers into a route table.
 */
#pragma once

class RouteTable;

void addForgeRoutes(RouteTable& routes);
