/*
 * Turns chat texts into nodes: plain lines, arena reports with a button, and speech bubbles. The
 * `createOneChat` that takes a message gets its text and picks between the report and the plain
 * line. The bubble is sized from its words once they have been laid out, so the words come first.
 */
#include "widgets/chat_lines.h"

#include <cmath>

#include "client/chat/chat.h"
#include "client/chat/chat_types.h"
#include "core/constants/resources.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/nine_slice.h"
#include "ui/text/color_words.h"
#include "widgets/notice_texts.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

Owned<Layer> createArenaReport(std::string_view text, int width, int fontSize) {
  auto line = createDiffColorWord(text, font::plain, fontSize, anchor::topLeft, width);
  Sprite* button = line->addChild(piece::image(chatReportButton), 1, chatViewButtonTag);
  button->setX(static_cast<float>(width));
  // A text lower than the button shares its row, and the line grows to the button's height so that
  // its size covers both.
  if (line->height() < button->height()) {
    line->setSize({line->width(), button->height()});
    button->setAnchor(anchor::topRight);
  } else {
    button->setAnchor(anchor::bottomRight);
    // The line hangs from its top, so its text reaches down to minus its height. For a text 50
    // high the button's lower edge is at -54, 4 below the last row.
    button->setY(std::trunc(-line->height() - 4));
  }
  return line;
}

}  // namespace

Owned<Layer> createOneChat(const ChatMessage& message, int width, bool showHeader, int fontSize) {
  const std::string text = getChatText(message, showHeader);
  // `asPublic` gives null for other kinds of message, so it is tested before the type is read.
  const bool isReport = message.asPublic() && message.asPublic()->type == chatType::arenaReport;
  return isReport ? createArenaReport(text, width, fontSize) : createOneChat(text, width, fontSize);
}

Owned<Layer> createOneChat(std::string_view text, int width, int fontSize) {
  return createDiffColorWordWithFace(text, font::plain, fontSize, anchor::topLeft, width - 20);
}

Owned<Layer> createChatWordBg(std::string_view text, int width) {
  constexpr float padding = 30, rim = 16;
  constexpr int innerTag = 2233;

  auto words = piece::markup(text, width - 15);
  // Words of 100 by 20 make a bubble of 130 by 50, with their position at x 10 and y 50 - 15 = 35.
  const Size size{std::trunc(words->width() + padding), std::trunc(words->height() + padding)};
  auto bubble = make<Layer>();
  bubble->setSize(size);
  piece::put(*bubble, NineSlice::create(getImagePath(chatBubble), size), anchor::bottomLeft, {});
  // Almost invisible, with an alpha of 3 out of 255. It is inset by 16 on all four sides, so a
  // bubble of 130 by 50 gets an inner layer of 98 by 18.
  auto inner = ColorLayer::create({255, 255, 255, 3}, {size.width - 2 * rim, size.height - 2 * rim});
  bubble->addChild(std::move(inner), 0, innerTag)->setPosition(rim, rim);
  bubble->addChild(std::move(words))->setPosition(10, size.height - padding / 2);
  piece::put(*bubble, piece::image(chatBubbleTail), anchor::top, {size.width / 2, 2});
  return bubble;
}

}  // namespace Utility
