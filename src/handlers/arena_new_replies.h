/*
 * Declares the function that adds the new arena's reply rows.
 */
#pragma once

class ReplyTable;

void addArenaNewReplies(ReplyTable& table);
