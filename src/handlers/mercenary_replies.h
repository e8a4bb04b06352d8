/*
 * Declares the function that adds the mercenary replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addMercenaryReplies(ReplyTable& table);
