/*
 * Declares the call that registers sign replies in the caller's table.
 */
#pragma once

class ReplyTable;

void addSignReplies(ReplyTable& table);
