#pragma once

class ReplyTable;

/// The cross-server boss rooms.
void addServerRoomReplies(ReplyTable& table);
