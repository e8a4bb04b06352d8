/*
 * Sends the chat's requests, each as one command with its arguments under their keys. The
 * functions return nothing and leave the chat state alone. The two that send a written line also
 * report a Flurry event just before it.
 */
#include "client/chat/chat_requests.h"

#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/session.h"
#include "core/constants/keys/common.h"

void ChatRequests::sendSystemPublicChat(int channel, std::string_view text, bool callsToRoom) {
  Middle::setFlurryEvent("system_public_chat");
  send(cmd::sysPubChat, {{key::type, channel}, {key::one, callsToRoom}, {key::cnt, text}});
}

void ChatRequests::sendSystemPrivateChat(int uid, std::string_view name, std::string_view text) {
  Middle::setFlurryEvent("system_private_chat");
  send(cmd::sysPriChat, {{key::uid, uid}, {key::name, name}, {key::cnt, text}});
}

// `Utility::getFirstLocalChatId` gives such a number, or 0 while no public line is held.
void ChatRequests::sendSystemGetChat(int oldestId) { send(cmd::sysGetChat, {{key::id, oldestId}}); }
void ChatRequests::sendSystemShowItem(int pos) { send(cmd::sysShowItem, {{key::pos, pos}}); }

void ChatRequests::sendSystemCheckItem(int ownerUid, int dbId) {
  send(cmd::sysCheckItem, {{key::uid, ownerUid}, {key::dbId, dbId}});
}
