#pragma once

// The two views of the chat that only show it.

#include "screens/social/chat/chat_view.h"

/// The collapsed bar, with the last two lines.
class HomeTalkCloseLayer : public ChatView {
 public:
  using ChatView::ChatView;
  bool init() override;

  void refreshChat();
  void setChatNum(int count);

 private:
  ScrollList* list_ = nullptr;
};

/// A small, translucent list with the channel tabs.
class HomeTalkMinLayer : public ChatView {
 public:
  using ChatView::ChatView;
  bool init() override;

  void refreshChat();
  void setTalkChannel(ViewChannel channel) { selectTab(channel); }

 private:
  ScrollList* list_ = nullptr;
};
