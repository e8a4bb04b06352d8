#pragma once

class RouteTable;
struct InfoPopupFactories;

/// The pop-ups about a fighter or a skill.
void addDetailsRoutes(RouteTable& routes);
/// Those about an item, a glyph, an amulet or a soul, which have no id because their openers need them at once.
InfoPopupFactories detailPopupFactories();
