#pragma once

class ReplyTable;

/// Fights against another player's hero: in the arena, for a seat, over a slave and between friends.
void addDuelReplies(ReplyTable& table);
