/*
 * Declares the one call that adds the coast's replies to a table.
 */
#pragma once

class ReplyTable;

void addCoastReplies(ReplyTable& table);
