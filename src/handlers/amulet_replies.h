#pragma once

class ReplyTable;

/// Amulets and their glyphs.
void addAmuletReplies(ReplyTable& table);
