#pragma once

class RouteTable;

/// The skill screen, with or without the team's tab.
void addSkillRoutes(RouteTable& routes);
