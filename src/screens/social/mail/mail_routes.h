#pragma once

class RouteTable;

/// The mailbox and the mail writer, feedback and the notice board.
void addMailRoutes(RouteTable& routes);
