/*
 * Runs the chat strip, which holds three views of the same messages and shows them by turns: a
 * bar, a small list and the full window. The strip owns the current channel and the visible view;
 * the views call back into it to change either. Each change ends in `refreshChat`, which redraws
 * only what is visible. New messages come through an event and are redrawn a little later,
 * together.
 */
#include "screens/social/chat/home_talk_layer.h"

#include <algorithm>

#include "client/chat/chat.h"
#include "client/client.h"
#include "core/constants/events/social.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "screens/social/chat/chat_previews.h"
#include "screens/social/chat/home_talk_max_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"
#include "widgets/notice_texts.h"

namespace {

SceneId sceneOf(ChatHost host) {
  switch (host) {
    // Home leaves the switch for the return at the end, which also serves any value outside the
    // enum.
    case ChatHost::Home: break;
    case ChatHost::AtlasBoss: return SceneId::AtlasBoss;
    case ChatHost::AtlasLevel: return SceneId::AtlasLevel;
    case ChatHost::Arena: return SceneId::Arena;
    case ChatHost::AtlasServerBoss: return SceneId::AtlasServerBoss;
    case ChatHost::Atlas: return SceneId::Atlas;
  }
  return SceneId::Home;
}

}  // namespace

std::vector<std::string> chatStripLayouts() {
  std::vector<std::string> layouts;
  for (const LayoutId view : {LayoutId::ChatClosed, LayoutId::ChatStrip, LayoutId::ChatChannels, LayoutId::ChatWindow,
                              LayoutId::ChatPrivateList}) {
    layouts.push_back(routeTable().layoutOf(view));
  }
  return layouts;
}

// The lines' texts take words from files of their own, some large, which the parsing thread reads meanwhile where the
// list holds its additions back.
void preloadChatStrip(PreloadList& list) {
  for (const std::string& layout : chatStripLayouts()) list.addLayout(layout);
  list.addImages({"talk/l-1.png", "talk/l-1-1.png", "talk/input_bg.png"});
  list.addImagesNamedWith(Utility::chatWordFiles(), [] {
    std::vector<std::string> faces;
    for (const ChatMessage& message : client().chat.chatMessages) {
      Utility::mergeVector(faces, Utility::facePictures(Utility::getChatText(message, true)));
    }
    return faces;
  });
}

HomeTalkLayer* addChatStrip(Node& screen, ChatHost host, int z) {
  auto strip = createScreen<HomeTalkLayer>(host);
  if (!strip) return nullptr;
  // Puts the strip at the world's origin, wherever the screen itself stands.
  strip->setPosition(screen.toLocal({}));
  // The host's number is also the strip's tag, by which it can be found among the screen's
  // children.
  return screen.addChild(std::move(strip), z, static_cast<int>(host));
}

template <class View>
View* HomeTalkLayer::addView() {
  auto view = createScreen<View>(*this);
  // A view that fails to build gives null here, and `init` then fails as a whole.
  if (!view) return nullptr;
  view->setPosition(0, view->height());
  return addChild(std::move(view));
}

bool HomeTalkLayer::init() {
  bar_ = addView<HomeTalkCloseLayer>();
  small_ = addView<HomeTalkMinLayer>();
  window_ = addView<HomeTalkMaxLayer>();
  if (!bar_ || !small_ || !window_) return false;

  // A kept channel below zero counts as 0, which is All. It is set before the strip listens for
  // messages, so the first refresh already filters by it.
  setTalkChannel(static_cast<ViewChannel>(std::max(client().chat.drafts.channel, 0)));
  collapse();
  subscribe(*this, event::refreshChat, &HomeTalkLayer::refreshChatSoon);
  return true;
}

void HomeTalkLayer::setWinStatus(WinStatus status) {
  // Visibility is settled before the refresh at the end, since that passes over hidden views.
  bar_->setVisible(status == WinStatus::Bar);
  small_->setVisible(status == WinStatus::Small);
  window_->setVisible(status == WinStatus::Window);
  // Both sets of tabs are brought to the common channel, even in a view that stays hidden, because
  // it may have been changed in the other one.
  small_->setTalkChannel(channel_);
  window_->setTalkChannel(channel_);
  // Going back to the bar starts its count of messages again from nothing.
  if (status == WinStatus::Bar) bar_->setChatNum(0);
  refreshChat();
}

void HomeTalkLayer::setTalkChannel(ViewChannel channel) {
  channel_ = channel;
  chatDrafts::keepChannel(static_cast<int>(channel));
}

void HomeTalkLayer::switchChannel(ViewChannel channel) {
  setTalkChannel(channel);
  refreshChat();
}

void HomeTalkLayer::refreshChat() {
  // A hidden view may fall behind; `setWinStatus` refreshes it when it is shown.
  if (bar_->visible()) bar_->refreshChat();
  if (small_->visible()) small_->refreshChat();
  if (window_->visible()) window_->refreshChat();
}

void HomeTalkLayer::refreshChatSoon() {
  // However many messages arrive before the timer fires, the lists are rebuilt once: ten events in
  // a row cost one refresh.
  if (!isScheduled("refresh_chat")) after("refresh_chat", 0, [this](float) { refreshChat(); });
}

// A record of the chat is watched on the arena's ground. Only the strip's own ask marks it so: a fight that another
// screen of the scene asks for keeps the ground of its own road.
void HomeTalkLayer::awaitRecord() { askForFight(*this, sceneOf(host_), {}, FightFromChat{}); }
