/*
 * Declares the function that adds the activity rows to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addActivityReplies(ReplyTable& table);
