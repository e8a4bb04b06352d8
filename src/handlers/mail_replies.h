#pragma once

class Reply;
class ReplyTable;

/// Mail, announcements and feedback.
void addMailReplies(ReplyTable& table);

namespace NetPort {

/// Takes the mail, friend requests and announcements that have waited for the player. Fires "new_info".
void dealSystemGetNewMsg(const Reply& reply);

}  // namespace NetPort
