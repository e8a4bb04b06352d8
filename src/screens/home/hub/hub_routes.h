#pragma once

class PreloadList;
class RouteTable;

/// The home screen, alone and under the pop-ups that fights return to, and its notices.
void addHubRoutes(RouteTable& routes);

/// The sheets that both the main menu and the home screen draw from.
void preloadCommonSheets(PreloadList& list);
void preloadHomeSheets(PreloadList& list);
