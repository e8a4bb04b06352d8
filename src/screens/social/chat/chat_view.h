#pragma once

#include <functional>

#include "screens/social/chat/chat_channels.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// What the three views of the chat strip share. A view keeps the touches that begin on it, and leaves all others.
class ChatView : public UILayer {
 public:
  explicit ChatView(HomeTalkLayer& strip) : strip_(strip) {}

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;

 protected:
  static constexpr int lineFontSize = 20;

  HomeTalkLayer& strip() const { return strip_; }
  bool covers(const Touch& touch) const { return getRect().contains(toLocal(touch.location)); }
  /// Whether the view, rather than the screens below it, has a say in the touch.
  bool isFor(const Touch& touch) const;

  /// Makes the button lead to another view.
  void addSwitch(std::string_view button, HomeTalkLayer::WinStatus status, int touchMargin = 0);
  void addChannelTabs(const PressLook& look, const std::function<void(ViewChannel)>& choose);
  void selectTab(ViewChannel channel);
  static Node* addLine(ScrollList& list, const ChatMessage& message, bool showHeader, int fontSize);

 private:
  HomeTalkLayer& strip_;
};
