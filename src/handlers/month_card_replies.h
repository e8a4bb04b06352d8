/*
 * Declares the function that adds the month card replies to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addMonthCardReplies(ReplyTable& table);
