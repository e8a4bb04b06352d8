/*
 * Declares the call that registers risk replies in the caller's table.
 */
#pragma once

class ReplyTable;

void addRiskReplies(ReplyTable& table);
