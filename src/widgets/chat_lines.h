#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

struct ChatMessage;

/// The button on a line that shares an arena fight.
inline constexpr int chatViewButtonTag = 555;

namespace Utility {

/// The button beside an arena report, which any chat line may be.
inline constexpr std::string_view chatReportButton = "jingjichang/chakan.png";

// A line hangs from its upper left corner.
Owned<Layer> createOneChat(const ChatMessage& message, int width, bool showHeader, int fontSize);
Owned<Layer> createOneChat(std::string_view text, int width, int fontSize);

/// The bubble that `createChatWordBg` draws the text on, and its tail.
inline constexpr std::string_view chatBubble = "word-kuang/w-0.png", chatBubbleTail = "word-kuang/w-5.png";
/// A speech bubble around a text.
Owned<Layer> createChatWordBg(std::string_view text, int width);

}  // namespace Utility
