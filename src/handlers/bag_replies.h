#pragma once

class ReplyTable;

/// The bag's pages, and wearing, moving, selling and using what is in them.
void addBagReplies(ReplyTable& table);
