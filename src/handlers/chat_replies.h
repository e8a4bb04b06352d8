#pragma once

class ReplyArray;
class ReplyTable;

void addChatReplies(ReplyTable& table);

namespace NetPort {

/// Adds the server's latest lines, which come newest first. Public lines from before a gap are dropped.
/// Fires "refresh_chat".
void catchUpWithPublicChat(const ReplyArray& lines);

}  // namespace NetPort
