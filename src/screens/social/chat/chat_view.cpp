/*
 * Gives the chat's views their common touch test, tabs, switches and line drawing. `reachOf` and
 * `onTouchBegan` both ask `isFor`, so a touch that a view doesn't claim is not begun by it either.
 * Switches act on the strip, which owns the choice of view.
 */
#include "screens/social/chat/chat_view.h"

#include <fmt/format.h>

#include "ui/list/scroll_list.h"
#include "widgets/chat_lines.h"

namespace {

constexpr std::string_view tabGroup = "group";
constexpr int lineMargin = 10;

// The tabs' names come from the enum's numbers, `btn_0` to `btn_3`, so the layouts must name their
// buttons to match.
std::string tabName(ViewChannel channel) { return fmt::format("btn_{}", static_cast<int>(channel)); }

}  // namespace

bool ChatView::isFor(const Touch& touch) const {
  // A small button's area may be grown beyond the view's edge.
  return visibleInTree() && (covers(touch) || getTouchWithPoint(touch.location));
}

TouchReach ChatView::reachOf(const Touch& touch) const { return isFor(touch) ? UILayer::reachOf(touch) : TouchReach{}; }

void ChatView::onTouchBegan(const Touch& touch) {
  if (isFor(touch)) UILayer::onTouchBegan(touch);
}

void ChatView::addSwitch(std::string_view button, HomeTalkLayer::WinStatus status, int touchMargin) {
  onTap(button, [this, status] { strip_.setWinStatus(status); });
  setTouchRectWithOffset(button, touchMargin);
}

void ChatView::addChannelTabs(const PressLook& look, const std::function<void(ViewChannel)>& choose) {
  for (int index = 0; index < viewChannelCount; ++index) {
    const auto channel = static_cast<ViewChannel>(index);
    // `bind_front` copies both `choose` and the channel into the tab, which outlives this call.
    addTab(tabName(channel), look, std::bind_front(choose, channel), tabGroup);
  }
}

void ChatView::selectTab(ViewChannel channel) { selectedInTouchGroup(tabName(channel), tabGroup); }

Node* ChatView::addLine(ScrollList& list, const ChatMessage& message, bool showHeader, int fontSize) {
  // A list 300 wide leaves 280 for the text, with 10 free on either side.
  const int width = static_cast<int>(list.width()) - 2 * lineMargin;
  // Only x is set; y stays where the list has it.
  list.setChildPos({lineMargin, list.getChildPos().y});
  return list.addSubNode(Utility::createOneChat(message, width, showHeader, fontSize));
}
