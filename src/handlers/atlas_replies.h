/*
 * Declares the function that adds the atlas rows to a table.
 */
#pragma once

class ReplyTable;

void addAtlasReplies(ReplyTable& table);
