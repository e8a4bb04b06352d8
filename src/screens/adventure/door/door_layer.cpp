/*
 * Shows the doors, of which only the current one can be opened, with the hearts and the skips
 * left. init builds the screen with every door closed and asks the server for the state;
 * event_refresh_info then opens the right door, and runs again after a skip. Tapping the open door
 * brings up its gate as a pop-up.
 */
#include "screens/adventure/door/door_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/client.h"
#include "client/door/door.h"
#include "client/door/door_requests.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/player/variables.h"
#include "client/shop/shop.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/growth.h"
#include "core/constants/events/adventure.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/door/door_hearts.h"
#include "screens/adventure/head_bar.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr Color skipColour{255, 185, 0};

std::string stageName(int stage) { return fmt::format("stage{}", stage); }

}  // namespace

bool DoorLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Door))) return false;
  coverFather();
  if (RoleHeadLayer* bar = addHeadBar(*this, "DoorLayer")) {
    bar->setMerIsVisible(client().systemBuff.team && Utility::getCurLevel() >= g_team_iReqLevel);
    bar->setTaskVisible(false);
  }
  onTap("btn_close", &DoorLayer::handleClose);
  onTap("btn_help", &UILayer::handleHelp);
  onTap("btn_exchange", &DoorLayer::handleExchange);
  for (int stage = 0; stage < stages; ++stage) {
    Node* button = node(stageName(stage));
    onTap(button, &DoorLayer::handleStage);
    // Closed until the first refresh, so that no gate opens on old door data.
    setEnabled(button, false, false);
    // Stages count from 0 but the player sees them from 1: stage0 bears the number 1.
    auto number =
        GlyphLabel::create(std::to_string(stage + 1), Utility::getImagePath("atlas/level-num.png"), {42, 58}, '0');
    number->setScale(0.7f);
    number->setAnchor(anchor::centre);
    Utility::addChildInCenterPos(button, std::move(number));
  }
  showDoorHearts(*this);
  // "door.map" of a game without the warriors' shop has no count of warrior stones.
  if (Node* warrior = find("warrior")) setText(warrior, PlayerVariables::getMyIntVar("warrior"));
  // The listeners come before the request, so its answer can't be missed.
  listen(event::doorInit, &DoorLayer::event_refresh_info);
  listen(event::doorSkip, &DoorLayer::event_refresh_info);
  DoorRequests::sendDoorInit();
  Utility::checkTeach(*this);
  return true;
}

void DoorLayer::event_refresh_info() {
  const DoorInfo& door = client().door;
  for (int stage = 0; stage < stages; ++stage) {
    auto* button = node<Sprite>(stageName(stage));
    // With door.stage at 3, doors 0 to 2 turn grey, 3 opens and the later ones stay closed in
    // normal colours. Once door.stage reaches stages, all are grey and none opens.
    setEnabled(button, stage == door.stage, false);
    // Passed doors are grey; those ahead only closed.
    if (stage < door.stage) {
      Utility::setSpriteGrayTexture(button);
    } else {
      // Needed because a refresh can follow one that greyed this door, for instance when the stage
      // has gone back to 0.
      Utility::setSpriteNormalTexture(button);
    }
  }
  Node* skips = node("lab_skip_times");
  // Each refresh adds a new label, so the old count is removed first or the two would overlap.
  skips->removeAllChildren();
  auto count = Utility::createWord(std::to_string(door.skip), "Helvetica", 20, skipColour);
  count->setAnchor(anchor::left);
  Utility::addChildByAnchorPos(skips, std::move(count), anchor::right);
  showDoorHearts(*this);
}

// Only the current door is enabled.
void DoorLayer::handleStage() { openPopupOn(*this, LayerId::DoorGate, PopupOpenStyle::Pop); }

void DoorLayer::handleHelp() { openRules(*this, word("door.plist", "help_door")); }

void DoorLayer::handleExchange() {
  openPopupOver(*this, LayerId::ExchangeShop, PopupOpenStyle::Plain, ExchangeTab::Warrior);
}
