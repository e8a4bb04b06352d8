/*
 * Declares the function that enters the door screens' routes.
 */
#pragma once

class RouteTable;

void addDoorRoutes(RouteTable& routes);
