#pragma once

class RouteTable;

/// The small dialogs that belong to no one feature.
void addDialogRoutes(RouteTable& routes);
