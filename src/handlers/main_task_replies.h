/*
 * Declares the function that adds main task replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addMainTaskReplies(ReplyTable& table);
