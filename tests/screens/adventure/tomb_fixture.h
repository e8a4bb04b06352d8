#pragma once

#include <string_view>

#include "client/arch/arch.h"
#include "client/client.h"
#include "platform/engine/drawable/sprite.h"
#include "tests/support/game/by_hand.h"
#include "ui/screen/ui_layer.h"

/// The veteran (level 75, VIP 7) at the tombs of the practice server.
class TombTest : public ByHand {
 protected:
  static constexpr std::string_view words = "archWord.plist";

  /// The tombs open at levels 32 and 60 unless the answer says otherwise.
  void openEntrance(std::string_view init = {}) {
    if (!init.empty()) server.answerNext("arch.init", init);
    open(SceneId::ArchMain);
  }
  void openRoomList(int tomb = 1) {
    receive("arch.init");
    model().arch.curEnterId = tomb;
    open(SceneId::ArchRoomList);
    settle();
  }
  /// The picture file that a sprite of the top screen shows, shown or not.
  template <class Screen>
  static std::string pictureOf(std::string_view name) {
    const auto* sprite = shown<Screen>() ? shown<Screen>()->template find<Sprite>(name) : nullptr;
    return sprite && sprite->frame().texture ? sprite->frame().texture->name() : "";
  }
  static std::string archWord(std::string_view key) { return word(words, key); }
  template <class... Values>
  static std::string archWord(std::string_view key, const Values&... values) {
    return word(words, key, values...);
  }
};
