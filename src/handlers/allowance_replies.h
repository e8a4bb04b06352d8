#pragma once

class ReplyTable;

/// What each day offers: energy, gold for diamonds, and the login rewards.
void addAllowanceReplies(ReplyTable& table);
