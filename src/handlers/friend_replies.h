#pragma once

class ReplyTable;

/// Friends, their requests, and finding new ones.
void addFriendReplies(ReplyTable& table);
