/*
 * Declares the call that registers quiz replies in the caller's table.
 */
#pragma once

class ReplyTable;

void addQuestionReplies(ReplyTable& table);
