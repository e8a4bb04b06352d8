#pragma once

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"
#include "screens/social/chat/chat_channels.h"
#include "ui/router/preload_list.h"

class HomeTalkCloseLayer;
class HomeTalkMaxLayer;
class HomeTalkMinLayer;

/// The screen that holds a chat strip, to which a fight watched from the chat returns. The number is the strip's tag.
enum class ChatHost {
  Home = 3980000,
  AtlasBoss = 3980001,
  AtlasLevel = 3980002,
  Arena = 3980003,
  AtlasServerBoss = 3980004,
  Atlas = 3980005,
};

/// The chat in the lower left corner of the window: three views of the same lines, of which one shows at a time.
class HomeTalkLayer : public Layer {
 public:
  enum class WinStatus { Bar = 0, Small = 1, Window = 2 };

  explicit HomeTalkLayer(ChatHost host = ChatHost::Home) : host_(host) {}
  bool init();

  ChatHost getEnterType() const { return host_; }
  ViewChannel channel() const { return channel_; }

  void setWinStatus(WinStatus status);
  void collapse() { setWinStatus(WinStatus::Bar); }
  /// Later strips start on this channel too.
  void switchChannel(ViewChannel channel);
  /// A record asked for from the chat is watched on the arena's ground, and returns to the strip's host.
  void awaitRecord();
  /// While its host says so, a record in the chat is refused ("shame_no"), as the cross-server boss room does while
  /// it lists parties.
  void refuseRecords(bool refused) { refusesRecords_ = refused; }
  bool refusesRecords() const { return refusesRecords_; }

 private:
  template <class View>
  View* addView();
  void setTalkChannel(ViewChannel channel);
  void refreshChat();
  /// However many lines come in one frame, the strip is drawn once, in the next.
  void refreshChatSoon();

  ChatHost host_;
  bool refusesRecords_ = false;
  ViewChannel channel_ = ViewChannel::All;
  HomeTalkCloseLayer* bar_ = nullptr;
  HomeTalkMinLayer* small_ = nullptr;
  HomeTalkMaxLayer* window_ = nullptr;
};

/// What a strip draws, for its host's route to read ahead: the layouts of its views, the pictures of their chosen tabs
/// and of the input field, and the faces in its lines, whose texts' words are parsed ahead where the list holds its
/// additions back.
void preloadChatStrip(PreloadList& list);
/// The layouts of the strip and of what it opens.
std::vector<std::string> chatStripLayouts();

/// Puts a strip on a screen that has its place by now. Null when a layout of the chat is missing.
HomeTalkLayer* addChatStrip(Node& screen, ChatHost host, int z = 0);
