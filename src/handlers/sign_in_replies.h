#pragma once

class ReplyTable;

/// The first replies of a session.
void addSignInReplies(ReplyTable& table);
