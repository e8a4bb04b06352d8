/*
 * Registers the handlers of the tournament's replies in the table.
 */
#pragma once

class ReplyTable;

void addChaltourReplies(ReplyTable& table);
