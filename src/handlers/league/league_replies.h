#pragma once

class ReplyTable;

/// Finding, founding and joining a league.
void addLeagueDirectoryReplies(ReplyTable& table);
/// The player's own league: its members, their posts, its applicants and its texts.
void addLeagueMemberReplies(ReplyTable& table);
/// The drum, the eggs, the spring, the refining hall and the war.
void addLeagueActivityReplies(ReplyTable& table);
