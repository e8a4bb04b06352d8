#pragma once

class ReplyTable;

/// The training rooms. The fight for a seat is among the fights.
void addTrainingReplies(ReplyTable& table);
