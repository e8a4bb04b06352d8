/*
 * Registers the handlers of the card game's replies in the table.
 */
#pragma once

class ReplyTable;

void addCardReplies(ReplyTable& table);
