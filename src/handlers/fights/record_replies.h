#pragma once

class ReplyTable;

/// Stored fights, and the fighter stored for a tournament.
void addRecordReplies(ReplyTable& table);
