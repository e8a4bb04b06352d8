/*
 * Declares the function that adds the arena's rows to a table.
 */
#pragma once

class ReplyTable;

void addArenaReplies(ReplyTable& table);
