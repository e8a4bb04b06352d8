/*
 * Keeps the chat's drafts and lines in the client model. A public or private line goes into its
 * own list and then into `chatMessages`, which mixes both kinds and is sorted by time after each
 * addition. The public and the mixed list make room before they take a line; the private list is
 * not cut here.
 */
#include "client/chat/chat.h"
#include "client/client.h"

#include <algorithm>
#include <utility>

namespace {

template <class Line>
bool isFull(const std::vector<Line>& lines) {
  return std::ssize(lines) > g_sys_maxchatMessageCount;
}

}  // namespace

void chatDrafts::keepPublic(std::string text) { model().chat.drafts.publicText = std::move(text); }
void chatDrafts::keepPrivate(std::string text) { model().chat.drafts.privateText = std::move(text); }
void chatDrafts::keepChannel(int channel) { model().chat.drafts.channel = channel; }

void chatDrafts::clearInputs() {
  ChatDrafts& drafts = model().chat.drafts;
  drafts.publicText.clear();
  drafts.privateText.clear();
}

void ChatState::addPublicChat(PublicChat line) {
  if (isFull(publicChats)) publicChats.erase(publicChats.begin());
  // Copied, not moved, because the next line still needs it for the mixed list.
  publicChats.push_back(line);
  addChatMessage(std::move(line));
}

void ChatState::insertPublicChat(PublicChat line) {
  // The new line goes to the front, so room is made at the back.
  if (isFull(publicChats)) publicChats.pop_back();
  publicChats.insert(publicChats.begin(), line);
  addChatMessage(std::move(line));
}

void ChatState::addPriChat(PrivateChat line, bool atFront) {
  privateChats.insert(atFront ? privateChats.begin() : privateChats.end(), line);
  addChatMessage(std::move(line));
}

void ChatState::addChatMessage(std::variant<PublicChat, PrivateChat> line) {
  // The list is sorted after every addition, so its front is the line with the earliest time.
  if (isFull(chatMessages)) chatMessages.erase(chatMessages.begin());
  chatMessages.push_back({std::move(line), ++newestSerial_});
  sortChatMessage();
}

// The sort must be stable: lines with the same time then stay in the order in which they were
// added.
void ChatState::sortChatMessage() { std::ranges::stable_sort(chatMessages, {}, &ChatMessage::time); }

int Utility::getFirstLocalChatId() {
  const auto& lines = model().chat.publicChats;
  return lines.empty() ? 0 : lines.front().id;
}
