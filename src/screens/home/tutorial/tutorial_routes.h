#pragma once

class RouteTable;

/// The tutorial's overlay, the main task panel and the guide on the battle result.
void addTutorialRoutes(RouteTable& routes);
