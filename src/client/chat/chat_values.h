#pragma once

#include <string>

/// What was left in the chat's input boxes, and the channel last chosen in the chat window. A line that the server
/// accepts empties its box. The chat window keeps them through `chatDrafts`.
struct ChatDrafts {
  std::string publicText;
  std::string privateText;
  std::string privateName;
  int channel = -1;  ///< -1 before any
};

namespace chatDrafts {
void keepPublic(std::string text);
void keepPrivate(std::string text);
void keepChannel(int channel);
/// Both boxes are empty.
void clearInputs();
}  // namespace chatDrafts
