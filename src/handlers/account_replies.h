/*
 * Declares the function that adds the account rows to a ReplyTable.
 */
#pragma once

class ReplyTable;

void addAccountReplies(ReplyTable& table);
