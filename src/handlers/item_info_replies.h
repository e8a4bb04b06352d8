#pragma once

class ReplyTable;

/// Descriptions and counts of items, fetched for display.
void addItemInfoReplies(ReplyTable& table);
