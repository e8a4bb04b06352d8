/*
 * Declares the call that adds the daily tasks' replies.
 */
#pragma once

class ReplyTable;

void addDayTaskReplies(ReplyTable& table);
