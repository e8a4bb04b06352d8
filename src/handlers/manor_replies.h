/*
 * Declares the function that adds the manor replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addManorReplies(ReplyTable& table);
