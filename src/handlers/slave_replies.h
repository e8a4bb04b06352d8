/*
 * Declares one registration function, forward-declaring ReplyTable to spare its header.
 */
#pragma once

class ReplyTable;

void addSlaveReplies(ReplyTable& table);
