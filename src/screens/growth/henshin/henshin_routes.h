/*
 * Declares the function that adds the transformation scene's route.
 */
#pragma once

class RouteTable;

/// Transformations.
void addHenshinRoutes(RouteTable& routes);
