#pragma once

class ReplyTable;

/// Every feature's handlers.
void addAllReplies(ReplyTable& table);
