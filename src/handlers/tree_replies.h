/*
 * Declares the function that adds the tree replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addTreeReplies(ReplyTable& table);
