/*
 * Declares the function that adds the arch replies to a table.
 */
#pragma once

class ReplyTable;

void addArchReplies(ReplyTable& table);
