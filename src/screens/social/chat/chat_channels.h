#pragma once

struct ChatMessage;

/// Which lines a view of the chat lists. The numbers are those of its tabs.
enum class ViewChannel { All = 0, League = 1, Private = 2, System = 3 };
inline constexpr int viewChannelCount = 4;

/// Where a typed line goes. Each has the number of the tab that chooses it.
enum class SendChannel { World = 0, League = 1, Private = 2 };
inline constexpr int sendChannelCount = 3;

bool isListedIn(ViewChannel channel, const ChatMessage& message);
