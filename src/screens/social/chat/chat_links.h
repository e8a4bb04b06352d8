#pragma once

#include <cstdint>
#include <functional>

#include "client/cache/chat_partners.h"
#include "core/engine_names.h"

class ScrollList;
struct ChatMessage;
struct PublicChat;

/// What can be tapped in the lines of the chat window: names, shown items, arena records and calls to a boss room.
/// A link keeps a copy of what it needs, for a line stays on screen long after the model has dropped its message.
class ChatLinks {
 public:
  /// `talkTo` makes a player the target of the private chat; `awaitRecord` runs just before a record is asked for, and
  /// none is while `refusesRecords` says so.
  ChatLinks(Node& window, std::function<void(const PriObject&)> talkTo, std::function<void()> awaitRecord,
            std::function<bool()> refusesRecords)
      : window_(window),
        talkTo_(std::move(talkTo)),
        awaitRecord_(std::move(awaitRecord)),
        refusesRecords_(std::move(refusesRecords)) {}

  /// `line` is the message as `Utility::createOneChat` draws it with its header, and is in the list by now.
  void addTouchRects(ScrollList& list, Node& line, const ChatMessage& message);
  void closeMenu();

 private:
  void addNameTouchRect(ScrollList& list, Node* name, PriObject player);
  void handlePopMenu(const Node& name, const PriObject& player);
  void chatCheckBattle(const PublicChat& report);

  Node& window_;
  std::function<void(const PriObject&)> talkTo_;
  std::function<void()> awaitRecord_;
  std::function<bool()> refusesRecords_;
  Handle<Node> menu_;
  std::int64_t lastRecordRequest_ = 0;
};
