#pragma once

class ReplyTable;

/// Exploring for souls, and keeping, wearing and exchanging them.
void addSoulReplies(ReplyTable& table);
