/*
 * Keeps the player's friends, invitations and search results in step with the server. Answers to
 * the player's own requests and pushes that arrive unasked go through the same table and work on
 * the same lists. The handlers change the model, and refreshBuddy has the lists drawn again; some
 * handlers fire it themselves, while for two commands the row does, so it also follows a refusal.
 * Handlers for those two need not fire it.
 */
#include "handlers/friend_replies.h"

#include "client/client.h"
#include "client/friends/friend_parsers.h"
#include "client/friends/friends.h"
#include "core/constants/commands/session.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

void dealBuddyList(const Reply& reply) {
  NetPort::updateBuddyList(reply.array(key::list));
  fire(event::refreshBuddy);
}

// Serves the player's own removal and the push about one, as both name the friend by uid.
void dealBuddyRemove(const Reply& reply) {
  model().friends.removeBuddy(reply.integer(key::uid));
  fire(event::refreshBuddy);
}

void dealBuddyInvite() { Utility::showInfoWithKey("buddy_invite"); }

void dealBuddyGetApp(const Reply& reply) {
  auto& invitations = model().friends.buddyInvitations;
  // The reply holds the full list, so the old one is dropped first; otherwise asking twice would
  // show each invitation twice.
  invitations.clear();
  for (const Reply& entry : reply.objects(key::list)) {
    invitations.push_back(NetPort::getInvitationFromObj(entry, key::addTime));
    // Fired once for each entry, after it is stored: three invitations give three events, an empty
    // list none.
    fire(event::newInfo);
  }
}

void dealBuddyClearInv() {
  model().friends.buddyInvitations.clear();
  fire(event::refreshBuddy);
  // Tells listeners that the invitations they may be pointing at are gone.
  fire(event::newInfo);
}

// Finds the request by the uid in the reply, so a refusal has to carry it too.
void dropAnsweredInvitation(const Reply& reply) {
  removeBy(model().friends.buddyInvitations, &Invitation::uid, reply.integer(key::uid));
}

/// A request that the player has ignored brings no "buddy".
void dealBuddyReply(const Reply& reply) {
  const Reply accepted = reply.object(key::buddy);
  if (!accepted) return;
  const LUser buddy = NetPort::getBuddyFromObj(accepted);
  // The friend is added from the reply itself, without asking for the whole list again.
  model().friends.buddies.push_back(buddy);
  Utility::showInfo(word("infoWord.plist", "buddy_add", buddy.name));
}

void dealReceiveBuddyInvite(const Reply& push) {
  // A push has its time under another key than an entry of the list, which is why the key is
  // passed in.
  const Invitation invitation = NetPort::getInvitationFromObj(push, key::time);
  model().friends.buddyInvitations.push_back(invitation);
  Utility::showInfo(invitation.name + word("infoWord.plist", "info_5"));
}

void dealReceiveBuddyReply(const Reply& push) {
  Utility::showInfo(NetPort::getBuddyFromObj(push.object(key::buddy)).name + word("infoWord.plist", "info_6"));
  fire(event::refreshBuddy);
}

// Whether the found user is the player is worked out from the id and not read from the reply.
LUser readFoundUser(const Reply& entry) {
  const int id = entry.integer(key::userId);
  return {.id = id,
          .icon = entry.integer(key::icon),
          .name = entry.text(key::userName),
          .isMe = model().isMe(id),
          .level = entry.integer(key::level)};
}

void dealSystemFindUser(const Reply& reply) {
  model().friends.netFriends = reply.list(key::findList, readFoundUser);
  fire(event::refreshBuddy);
}

void dealSystemRandomUser(const Reply& reply) {
  // With a len of 0 the earlier results stay and no event is fired. From 1 on, the reply is read
  // just like a search.
  if (reply.integer(key::len) >= 1) dealSystemFindUser(reply);
}

}  // namespace

void addFriendReplies(ReplyTable& table) {
  table.add(cmd::budList, dealBuddyList).readsNoCode();
  table.add(cmd::budRemove, dealBuddyRemove).succeedsWithoutCode();
  table.add(cmd::budBlock).readsNoCode();
  table.add(cmd::budInvite, dealBuddyInvite)
      .warns({{6, "error_myself"}, {8, "friend_2"}, {11, "friend_1"}, {12, "error_diff_server"}, {26, "friend_0"}});
  // The handler itself never fires refreshBuddy. The row does, so an empty list is drawn as well.
  table.add(cmd::budGetApp, dealBuddyGetApp).firesAlways(event::refreshBuddy);
  table.add(cmd::budClearInv, dealBuddyClearInv);
  // The request is dropped however the server answers, so the lists are drawn again however it answers.
  table.add(cmd::budReply, dealBuddyReply)
      .before(dropAnsweredInvitation)
      .firesAlways(event::refreshBuddy)
      .warns({{8, "buddy_add_full"}, {11, "buddy_add_full2"}, {26, "buddy_add_exist"}});
  table.add(cmd::sysFindUser, dealSystemFindUser).readsNoCode();
  table.add(cmd::sysRandUser, dealSystemRandomUser).readsNoCode();

  // Pushes answer no request, so no result code is read from them.
  table.add(cmd::recBudInvite, dealReceiveBuddyInvite).readsNoCode();
  table.add(cmd::recBudReply, dealReceiveBuddyReply).readsNoCode();
  table.add(cmd::recBudRemove, dealBuddyRemove).readsNoCode();
}
