#pragma once

class ReplyTable;

/// Coat evolution.
void addCoatReplies(ReplyTable& table);
