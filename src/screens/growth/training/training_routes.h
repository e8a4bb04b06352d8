#pragma once

class RouteTable;

/// The training rooms and the shields of their seats.
void addTrainingRoutes(RouteTable& routes);
