#pragma once

class RouteTable;

/// The conversion screen takes the screen that it hides; its two dialogs take the conversion screen.
void addConvertRoutes(RouteTable& routes);
