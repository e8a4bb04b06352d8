#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "client/chat/chat_values.h"
#include "client/model_state.h"

enum class ChatKind { Public = 0, Private = 1 };

struct PublicChat {
  int id = 0;    ///< lines are numbered by the server
  int type = 0;  ///< the channel, or a kind of announcement; 10 for a call to a boss room
  std::string content;
  int time = 0;
  int uid = 0;
  std::string name;
  int param = 0;
  std::vector<int> parts;  ///< the numbers of a call to a boss room

  // What an announcement of type 6, 7 or 8 tells of.
  int param1 = 0;      ///< kind of reward
  int param2 = 0;      ///< item id
  int param3 = 0;      ///< level
  int param4 = 0;      ///< count
  std::string param5;  ///< a player's name
  int param6 = 0;      ///< kind of notice
};

struct PrivateChat {
  int sid = 0;  ///< sender
  std::string sname;
  int rid = 0;  ///< receiver
  std::string rname;
  int time = 0;
  std::string content;
};

/// A line of either kind, by value: a panel may keep it for as long as it shows it.
struct ChatMessage {
  std::variant<PublicChat, PrivateChat> line;
  /// From 1, in the order of arrival, which need not be that of the times.
  std::int64_t serial = 0;

  ChatKind kind() const { return asPublic() ? ChatKind::Public : ChatKind::Private; }
  const PublicChat* asPublic() const { return std::get_if<PublicChat>(&line); }
  const PrivateChat* asPrivate() const { return std::get_if<PrivateChat>(&line); }
  int time() const { return asPublic() ? asPublic()->time : asPrivate()->time; }
};

/// A bounded list gives up a line only when it already holds more than this, so it grows to one more.
inline constexpr int g_sys_maxchatMessageCount = 20;

struct ChatState : ModelState {
  ChatDrafts drafts;
  std::vector<PublicChat> publicChats;    ///< oldest first; bounded
  std::vector<PrivateChat> privateChats;  ///< oldest first
  std::vector<ChatMessage> chatMessages;  ///< copies of both, by time; bounded

  void addPublicChat(PublicChat line);
  /// Puts an earlier line in front; a full list gives up its newest.
  void insertPublicChat(PublicChat line);
  void addPriChat(PrivateChat line, bool atFront = false);
  void addChatMessage(std::variant<PublicChat, PrivateChat> line);
  void clearChatMessage() { chatMessages.clear(); }
  std::int64_t newestSerial() const { return newestSerial_; }

 private:
  void sortChatMessage();

  std::int64_t newestSerial_ = 0;
};

namespace Utility {

/// The number of the oldest public line that is held; 0 without any.
int getFirstLocalChatId();

}  // namespace Utility
