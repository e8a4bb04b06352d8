#pragma once

class ReplyTable;

/// The treasure dig.
void addLotteryReplies(ReplyTable& table);
