#pragma once

class ReplyTable;

/// The boss rooms of this server.
void addRoomReplies(ReplyTable& table);
