#pragma once

class RouteTable;

/// The bag takes the screen that it hides; amulet refining and glyph composing take the position of their subject.
void addBagRoutes(RouteTable& routes);
