/*
 * Declares the function that adds the turn replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addTurnReplies(ReplyTable& table);
