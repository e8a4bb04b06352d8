/*
 * Builds a pop-up menu from a small table of shortcuts, leaving out those above the player's
 * level, and opens the picked screen over the given one.
 */
#include "screens/home/bag/quick_configure.h"

#include <array>
#include <string_view>

#include "client/player/player_queries.h"
#include "core/bridge/middle.h"
#include "core/config/pet.h"
#include "core/config/soul.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/router.h"

namespace {

struct Shortcut {
  std::string_view wordKey;
  std::string_view analyticsEvent;
  LayerId screen;
  /// It is left out below this level.
  int level = 0;
};

// Being a function, it reads the level limits anew for each menu; entries without a limit keep 0.
std::array<Shortcut, 4> shortcuts() {
  return {{{"btn_skill_configure", "click_skill", LayerId::Skill},
           {"btn_pet_configure", "click_pet", LayerId::Pet, g_pet_iReqLevel},
           {"btn_soul_configure", "click_soul", LayerId::SoulRefine, g_soul_iReqLevel},
           {"btn_forge_configure", "click_forge", LayerId::Forge}}};
}

}  // namespace

void showQuickConfigure(Node& screen, const Node& button) {
  PopMenuLayer* menu = screen.addChild(createScreen<PopMenuLayer>());
  for (const Shortcut& shortcut : shortcuts()) {
    // Reaching the limit is enough: with a limit of 20, level 19 is passed over and level 20 gets
    // the entry.
    if (Utility::getCurLevel() < shortcut.level) continue;
    const auto follow = [&screen, menu, shortcut] {
      menu->removeFromParent();
      Middle::setFlurryEvent(shortcut.analyticsEvent);
      openPopupOver(screen, shortcut.screen);
    };
    menu->addMenuItem(word("btnWord.plist", shortcut.wordKey), {*menu, follow});
  }
  menu->completeAdd(PopMenuLayer::Arrow::RightMiddle);
  menu->ignoreAnchorForPosition(false);
  // The middle of the menu's right edge is laid on the button's left edge, which needs the anchor
  // to count in positioning.
  menu->setAnchor(anchor::right);
  menu->setPosition(Utility::getPositionInDesNode(&screen, &button, anchor::left));
}
