/*
 * Rebuilds the row of bonus icons from the client's switches and gives each a tap that opens a
 * bubble of words. One number ties a buff together: buff n takes its switch from entry n - 1 of
 * `passingBuffs`, its picture from "buffn.png" and its text from "buffn".
 */
#include "screens/home/hub/buff_icons.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "ui/prompt/simple_info_layer.h"

namespace {

/// Of the icons that code adds, and of their touch areas.
constexpr int iconTag = 1;
constexpr int bubbleTag = 1000;
constexpr float spacing = 60;

/// Buffs 1 and up. Buff 0, of the boss rooms, always has its icon.
constexpr bool SystemBuff::*passingBuffs[] = {&SystemBuff::repu, &SystemBuff::exp, &SystemBuff::iap, &SystemBuff::shop,
                                              &SystemBuff::ym};

void showBuffInfo(UILayer& bar, const Node& icon, int buff) {
  // The last bubble goes first, so that at most one is open whichever icon is tapped.
  bar.removeChildByTag(bubbleTag);
  auto bubble = SimpleInfoLayer::layerWithContent(word("homeWord.plist", fmt::format("buff{}", buff)));
  bubble->setPosition(Utility::getPositionInDesNode(&bar, &icon, anchor::bottom));
  bar.addChild(std::move(bubble), 0, bubbleTag);
}

void explainOnTap(UILayer& bar, Node& icon, int buff) {
  bar.onTap(&icon, [&bar, &icon, buff] { showBuffInfo(bar, icon, buff); });
}

}  // namespace

void refreshBuffIcons(UILayer& statusBar) {
  auto* first = statusBar.node<Sprite>("buff0");
  const SystemBuff& running = client().systemBuff;
  // The first icon stays in place and only changes its looks, since the others are lined up from
  // it.
  running.room ? Utility::setSpriteNormalTexture(first) : Utility::setSpriteGrayTexture(first);
  explainOnTap(statusBar, *first, 0);

  Node& row = *first->parent();
  while (row.childByTag(iconTag)) row.removeChildByTag(iconTag);

  Point place = first->position();
  for (int buff = 1; buff <= std::ssize(passingBuffs); ++buff) {
    // Skipped before `place` moves on, so idle buffs leave no gap: with only 1 and 3 running,
    // their icons stand 60 and 120 to the right of the first.
    if (!(running.*passingBuffs[buff - 1])) continue;
    const std::string path = Utility::getImagePath(fmt::format("home_ui/buff{}.png", buff));
    Node* icon =
        row.addChild(Sprite::createOrEmpty(Utility::findLocalizationFile(path, folder::localization)), 0, iconTag);
    place.x += spacing;
    icon->setPosition(place);
    statusBar.addTouchRect(icon, {.tag = iconTag});
    explainOnTap(statusBar, *icon, buff);
  }
}
