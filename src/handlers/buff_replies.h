#pragma once

class ReplyTable;

/// What the server has switched on.
void addBuffReplies(ReplyTable& table);
