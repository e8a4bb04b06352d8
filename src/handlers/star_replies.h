#pragma once

class ReplyTable;

/// Star signs and their achievements.
void addStarReplies(ReplyTable& table);
