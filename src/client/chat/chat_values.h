#pragma once

#include <string>
#include <string_view>

// What was left in the chat's input boxes. A line that the server accepts empties them.
inline std::string g_sys_publicChatContnet;
inline std::string g_sys_privateChatContent;
inline std::string g_sys_privateChatName;

/// The channel last chosen in the chat window; -1 before any.
inline int g_sys_talk_channel = -1;
