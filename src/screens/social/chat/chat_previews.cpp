/*
 * Fills the collapsed bar and the small list from the client's chat messages, keeping those that
 * belong to the strip's current channel. Neither view stores messages or the channel:
 * `refreshChat` rebuilds the whole list each time, and buttons and tabs pass the player's choice
 * to the strip. The strip in turn calls `refreshChat` on the views that are visible.
 */
#include "screens/social/chat/chat_previews.h"

#include <algorithm>
#include <span>

#include "client/chat/chat.h"
#include "client/client.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"

namespace {

using WinStatus = HomeTalkLayer::WinStatus;

constexpr std::size_t barLineCount = 2;
constexpr int barFontSize = 18;
constexpr int barButtonMargin = 20;
/// What the bar's ground is wider than its lines: room for the button.
constexpr float barButtonRoom = 70;
constexpr std::uint8_t smallViewOpacity = 153;

}  // namespace

bool HomeTalkCloseLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ChatClosed))) return false;
  list_ = addListOver(node("scrolllayer_bg"));
  // The check keeps a ground without width from being a divisor. A list 300 wide over a ground of
  // 185 gives a scale of 370 / 185 = 2.
  if (Node* ground = node("talk_bg"); ground->width() > 0) {
    ground->setScaleX((list_->width() + barButtonRoom) / ground->width());
  }
  addSwitch("btn_min", WinStatus::Window, barButtonMargin);
  return true;
}

void HomeTalkCloseLayer::refreshChat() {
  const std::span<const ChatMessage> messages = client().chat.chatMessages;
  list_->removeAllSubNode(false);
  // `last` must not be asked for more than there is, hence the `min`. The channel is checked after
  // the two are taken, so the bar may show fewer than two lines.
  for (const ChatMessage& message : messages.last(std::min(messages.size(), barLineCount))) {
    if (isListedIn(strip().channel(), message)) addLine(*list_, message, false, barFontSize);
  }
  // Scrolls to the newest line, which was added last.
  list_->resetScrollLayerPos(ScrollEnd::End);
}

void HomeTalkCloseLayer::setChatNum(int count) { Utility::createAlertNum(node("btn_min"), count, {0.8f, 1}); }

bool HomeTalkMinLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ChatStrip))) return false;
  // A tab only tells the strip, which keeps the channel and then refreshes what is visible.
  addChannelTabs({ActionCallFun::selectedMinTalkCallFun, ActionCallFun::unselectedMinTalkCallFun},
                 [this](ViewChannel channel) { strip().switchChannel(channel); });
  // Set on each child of the ground: 153 of 255 is 60 percent.
  for (Node* piece : node("layer_bg")->children()) piece->setOpacity(smallViewOpacity);
  list_ = addListOver<ScrollLayer>(node("scrolllayer_bg"));
  addSwitch("btn_max", WinStatus::Window);
  addSwitch("btn_close", WinStatus::Bar);
  return true;
}

void HomeTalkMinLayer::refreshChat() {
  list_->removeAllSubNode(false);
  for (const ChatMessage& message : client().chat.chatMessages) {
    if (isListedIn(strip().channel(), message)) addLine(*list_, message, true, lineFontSize);
  }
  list_->resetScrollLayerPos(ScrollEnd::End);
}
