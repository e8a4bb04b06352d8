/*
 * Fills the robbery pop-up from the client's current risk target and sends the robbery when the
 * player asks for it. init lays out the runner's name, level, loot and figure once, so the numbers
 * do not change while the pop-up is open. handleRob then checks the player's own run before it
 * asks for a fight and sends the request.
 */
#include "screens/adventure/risk/risk_rob_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/client.h"
#include "client/player/variables.h"
#include "client/risk/risk.h"
#include "client/risk/risk_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "platform/engine/drawable/label.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"

namespace {

constexpr Color white{255, 255, 255};
/// A runner is robbed at most so often.
constexpr int robberiesOfOne = 2;

// A reference into the client's state, read anew at each call, so the layer keeps no copy of the
// runner.
const RiskTarget& target() { return client().risk.riskTarget; }

}  // namespace

bool RiskRobLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::RiskRob))) return false;
  setCloseOnOutsideTouch(true);
  onTap("btn_close", &RiskRobLayer::handleClose);
  onTap("btn_rob", &RiskRobLayer::handleRob);
  // The player's own runner can be looked at but not robbed.
  setEnabled("btn_rob", !PlayerVariables::isMe(target().id));

  setText("lab_name", target().name);
  Utility::refreshNodeWithString(node("lab_lv"), std::to_string(target().lv), 8, white, 20);
  Node* times = node("bg_times");
  auto robbed = Utility::createWord(fmt::format("{}/{}", target().robbed, robberiesOfOne), "Helvetica", 20, white);
  robbed->setAnchor({0, 0.5f});
  robbed->setPosition(10, times->height() / 2);
  times->addChild(std::move(robbed));
  Utility::refreshNodeWithString(node("icon_repu"), std::to_string(target().repu), 5, white, 40);
  Utility::refreshNodeWithString(node("icon_gold"), std::to_string(target().gold), 5, white, 40);
  if (auto figure = Utility::createRiskUser(target().icon, target().ride, false)) {
    figure->setAnchor({0.5f, 0});
    Utility::addChildByAnchorPos(node("icon_bg"), std::move(figure), {0.5f, 0});
  }
  Utility::checkTeach(*this);
  return true;
}

void RiskRobLayer::handleRob() {
  const RiskInfo& run = client().risk.riskInfo;
  // With no robbery left the cooldown does not matter, so this is told first.
  if (run.rob == 0) return Utility::showInfoWithKey("risk_rob_count");
  // Less than a whole second of cooldown no longer holds the robbery back.
  if (run.robcd.left() >= 1) return Utility::showInfoWithKey("risk_rob_cd");
  // The fight is asked for before the request goes out, so that this is done by the time a reply
  // can come.
  askForFight(*this, SceneId::Risk);
  RiskRequests::sendRiskRob(target().id);
}
