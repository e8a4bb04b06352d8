#pragma once

class ReplyTable;

/// The forge's work on one piece of equipment: reinforcing, resetting, engraving and gems.
void addForgeReplies(ReplyTable& table);
