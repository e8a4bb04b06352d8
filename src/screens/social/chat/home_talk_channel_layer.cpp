/*
 * Lets the player pick the channel for typed lines from a stack of buttons that opens and closes.
 * Both `channel_` and `open_` are drawn by `arrange`, which must run after either changes; the
 * listeners are told last, when the stack already shows its new state.
 */
#include "screens/social/chat/home_talk_channel_layer.h"

#include <array>

#include "ui/router/route_table.h"

namespace {

constexpr std::array<std::string_view, sendChannelCount> buttons{"btn_world", "btn_league", "btn_prichat"};

}  // namespace

bool HomeTalkChannelLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ChatChannels))) return false;
  setSwallowTouches(false);
  // Read before the first `arrange`, which moves the buttons.
  base_ = node(buttons.front())->position();
  for (int index = 0; index < sendChannelCount; ++index) {
    const auto channel = static_cast<SendChannel>(index);
    // The same button opens a closed stack and chooses in an open one.
    onTap(buttons[index], [this, channel] { open_ ? setChatChannel(channel) : popChooseChatChannel(); });
  }
  arrange();
  return true;
}

void HomeTalkChannelLayer::setChatChannel(SendChannel channel) {
  channel_ = channel;
  open_ = false;
  arrange();
  listeners_.chosen();
}

void HomeTalkChannelLayer::popChooseChatChannel() {
  open_ = true;
  arrange();
  listeners_.opened();
}

/// The chosen button keeps its place, and the others stand above it in their turn.
void HomeTalkChannelLayer::arrange() {
  const float pitch = open_ ? node(buttons.front())->height() : 0;
  for (int storey = 0; storey < sendChannelCount; ++storey) {
    // Starts at the chosen button and wraps round: with League chosen the order upwards is League,
    // Private, World.
    Node* button = node(buttons[(static_cast<int>(channel_) + storey) % sendChannelCount]);
    button->setVisible(open_ || storey == 0);
    button->setPosition(base_.x, base_.y + storey * pitch);
  }
}
