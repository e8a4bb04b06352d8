/*
 * Declares the registration call for tournament replies, needing only ReplyTable's name.
 */
#pragma once

class ReplyTable;

void addTourReplies(ReplyTable& table);
