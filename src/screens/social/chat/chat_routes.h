/*
 * Declares the function that registers the layouts of the chat's panels.
 */
#pragma once

class RouteTable;

void addChatRoutes(RouteTable& routes);
