#pragma once

#include <functional>

#include "screens/social/chat/chat_channels.h"
#include "ui/screen/ui_layer.h"

/// Chooses where typed lines go: a stack of three buttons, of which only the chosen one shows until it is tapped.
class HomeTalkChannelLayer : public UILayer {
 public:
  struct Listeners {
    std::function<void()> opened;
    std::function<void()> chosen;
  };

  explicit HomeTalkChannelLayer(Listeners listeners) : listeners_(std::move(listeners)) {}
  bool init() override;

  SendChannel channel() const { return channel_; }
  /// Also closes the stack.
  void setChatChannel(SendChannel channel);

 private:
  void popChooseChatChannel();
  void arrange();

  Listeners listeners_;
  SendChannel channel_ = SendChannel::World;
  bool open_ = false;
  Point base_;
};
