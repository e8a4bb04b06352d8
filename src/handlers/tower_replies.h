/*
 * Declares the registration call for tower replies, needing only ReplyTable's name.
 */
#pragma once

class ReplyTable;

void addTowerReplies(ReplyTable& table);
