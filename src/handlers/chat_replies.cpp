/*
 * Moves chat lines from replies and pushes into the model's ChatState and tells the screens how
 * many are new. Public lines are held oldest first, while the server's catch-up list comes newest
 * first and is turned round on the way in. Private lines are also saved to the database. A
 * successful send clears the drafts, and a refused one leaves the text for another try.
 */
#include "handlers/chat_replies.h"

#include "client/cache/chat_partners.h"
#include "client/chat/chat.h"
#include "client/chat/chat_parsers.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

/// The data of "refresh_chat" is the number of lines that the player has not seen yet.
constexpr int oneNewLine = 1;

/// Whether lines were said between the newest that is held and the oldest that has come.
bool leavesGap(const std::vector<PublicChat>& held, const std::vector<PublicChat>& newestFirst) {
  return !held.empty() && !newestFirst.empty() && safeAdd(held.back().id, 1) < newestFirst.back().id;
}

void dealSystemChatSub(const Reply& reply) { NetPort::catchUpWithPublicChat(reply.array(key::list)); }

void dealSystemGetChat(const Reply& reply) {
  int lines = 0;
  for (const Reply& entry : reply.objects(key::list)) {
    model().chat.insertPublicChat(NetPort::getPublicChatFromObj(entry));
    ++lines;
  }
  fire(event::refreshChat, lines);
}

void dealReceivePublicChat(const Reply& push) {
  const Reply entry = push.object(key::msg);
  // A push without a message changes nothing and fires no event.
  if (!entry) return;
  model().chat.addPublicChat(NetPort::getPublicChatFromObj(entry));
  fire(event::refreshChat, oneNewLine);
}

void dealReceivePublicChatList(const Reply& push) {
  for (const Reply& entry : push.objects(key::list)) model().chat.addPublicChat(NetPort::getPublicChatFromObj(entry));
  fire(event::refreshChat, oneNewLine);
}

void dealReceivePrivateChat(const Reply& push) {
  const Reply entry = push.object(key::msg);
  if (!entry) return;
  const PrivateChat line = NetPort::getPrivateChatFromObj(entry);
  model().chat.addPriChat(line);
  // Saved as well as held in the model, which the public lines are not.
  DataBase::savePriObject(line);
  fire(event::refreshChat, oneNewLine);
}

/// The line itself comes back as a push, like everybody else's.
void dealSystemPublicChat() {
  model().chat.drafts.publicText.clear();
  fire(event::chatAccepted);
}

void dealSystemPrivateChat(const Reply& reply) {
  // Unlike a public line, the sender's own private line comes in this reply, so it takes the same
  // path as a pushed one.
  dealReceivePrivateChat(reply);
  model().chat.drafts.privateText.clear();
  model().chat.drafts.privateName.clear();
  fire(event::chatAccepted);
}

void dealSystemShowItem() { Utility::showInfoWithKey("show_item_ok"); }

void dealSystemCheckItem(const Reply& reply) {
  // The item goes out with the event and is not stored. When the reply yields no item, no event is
  // fired.
  if (const ItemRef item = NetPort::getItemFromObj(reply.object(key::item))) fire(event::showItemInfo, item);
}

}  // namespace

void NetPort::catchUpWithPublicChat(const ReplyArray& lines) {
  ChatState& chat = model().chat;
  const std::vector<PublicChat> newestFirst = lines.list(getPublicChatFromObj);
  // Has to be settled before any line is added, because adding changes which held line is the
  // newest.
  const bool startsAfresh = leavesGap(chat.publicChats, newestFirst);
  if (startsAfresh) {
    chat.publicChats.clear();
    chat.clearChatMessage();
  }
  // Walks backwards from the oldest line to the newest, which keeps the newest at the back, where
  // leavesGap looks for it.
  for (auto line = newestFirst.rbegin(); line != newestFirst.rend(); ++line) chat.addPublicChat(*line);
  // Private lines are not part of the gap. They are still in privateChats and are put back among
  // the messages that were cleared above.
  if (startsAfresh) {
    for (const PrivateChat& line : chat.privateChats) chat.addChatMessage(line);
  }
  fire(event::refreshChat, static_cast<int>(newestFirst.size()));
}

void addChatReplies(ReplyTable& table) {
  table.add(cmd::sysChatSub, dealSystemChatSub).silent();
  table.add(cmd::sysChatUnsub).readsNoCode();
  table.add(cmd::sysGetChat, dealSystemGetChat).silent();
  table.add(cmd::sysPubChat, dealSystemPublicChat)
      .warns({{5, "chat_too_fast"}, {9, "chat_cnt_empty"}, {11, "chat_cnt_max"}})
      .warns({{13, "chat_15"}, {22, "chat_banned"}, {24, "chat_not_member"}});
  table.add(cmd::sysPriChat, dealSystemPrivateChat)
      .warns({{5, "chat_too_fast"}, {9, "chat_cnt_empty"}, {11, "chat_cnt_max"}, {12, "chat_noexist"}});
  table.add(cmd::sysShowItem, dealSystemShowItem);
  table.add(cmd::sysCheckItem, dealSystemCheckItem).warns({{10, "check_item_notdata"}, {12, "check_item_notexist"}});

  table.add(cmd::recPubChat, dealReceivePublicChat).readsNoCode();
  table.add(cmd::recPubChatList, dealReceivePublicChatList).readsNoCode();
  table.add(cmd::recPriChat, dealReceivePrivateChat).readsNoCode();
}
