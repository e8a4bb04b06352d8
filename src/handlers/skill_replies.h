/*
 * Declares the call that registers skill replies in the caller's table.
 */
#pragma once

class ReplyTable;

void addSkillReplies(ReplyTable& table);
