/*
 * Offers two protection items and sends the player's choice. Each button, icon, count and badge is
 * found by the same index, 0 for low and 1 for advanced. The counts come in through two events,
 * and refreshNum stores them for handleProtect to check.
 */
#include "screens/growth/training/train_protect_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/training/training_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/growth.h"
#include "core/node_geometry.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

// The order must follow the choice index, since init puts itemIcons[0] on the button whose count
// envet_refreshLowNum sets.
constexpr std::array<const char*, 2> itemIcons{"others/itemIcon/item_icon_29.png", "others/itemIcon/item_icon_30.png"};
constexpr int badgeTag = 1;
constexpr int countSize = 12;

}  // namespace

void TrainProtectLayer::preload(PreloadList& list) { list.addFiles({itemIcons.begin(), itemIcons.end()}); }

bool TrainProtectLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TrainProtect))) return false;
  onTap("btn_close", &TrainProtectLayer::handleClose);
  for (std::size_t choice = 0; choice < buttons_.size(); ++choice) {
    buttons_[choice] = node(fmt::format("btn_choose{}", choice));
    onTap(buttons_[choice], [this, choice] { handleProtect(choice); });
    Utility::addChildInCenterPos(buttons_[choice], Sprite::create(itemIcons[choice]));
  }
  TrainingRequests::sendTrainGetTuneNum();
  listen(event::refreshTrainProtectLowNum, &TrainProtectLayer::envet_refreshLowNum);
  listen(event::refreshTrainProtectAdvNum, &TrainProtectLayer::envet_refreshAdvNum);
  Utility::checkTeach(*this);
  return true;
}

void TrainProtectLayer::envet_refreshLowNum(int count) { refreshNum(0, count); }

void TrainProtectLayer::envet_refreshAdvNum(int count) { refreshNum(1, count); }

// Replaces the badge instead of editing it: the old one is removed by its tag, and the new one
// gets the same tag at the end so that the next count finds it.
void TrainProtectLayer::refreshNum(std::size_t choice, int count) {
  counts_[choice] = count;
  Node* button = buttons_[choice];
  button->removeChildByTag(badgeTag);
  auto badge = piece::image("ui_bag/lv-di2.png");
  Utility::addChildInCenterPos(badge.get(), piece::text(std::to_string(count), countSize, engine::color::black));
  piece::put(*button, std::move(badge), anchor::bottomRight, {button->width(), -3}, 1)->setTag(badgeTag);
}

// Without an item of the kind nothing is sent, and the choice stays open.
void TrainProtectLayer::handleProtect(std::size_t choice) {
  // Counts start at 0, so a tap before the numbers have arrived is ignored too.
  if (counts_[choice] == 0) return;
  // The request counts the kinds from 1: choice 0 sends 1 and choice 1 sends 2.
  TrainingRequests::sendTrainProtect(static_cast<int>(choice) + 1);
  handleClose();
}
