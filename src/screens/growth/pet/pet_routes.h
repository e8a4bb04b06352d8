#pragma once

class RouteTable;

/// The pet farm, its feeding, and the list of the evolved pets' skills.
void addPetRoutes(RouteTable& routes);
