/*
 * Declares the call that adds the door's replies.
 */
#pragma once

class ReplyTable;

void addDoorReplies(ReplyTable& table);
