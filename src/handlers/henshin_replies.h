/*
 * Declares the function that registers the transformation handlers in a reply table.
 */
#pragma once

class ReplyTable;

/// Transformations.
void addHenshinReplies(ReplyTable& table);
