#pragma once

class ReplyTable;

/// The player's own progress, and what is shown of other players.
void addPlayerReplies(ReplyTable& table);
