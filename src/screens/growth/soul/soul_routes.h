#pragma once

class RouteTable;

/// The soul altar, the soul bag with the worn souls, and the repeat run's settings.
void addSoulRoutes(RouteTable& routes);
