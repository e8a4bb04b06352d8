/*
 * Runs an appraisal from the tap to its result. handleCheck tests the magnifiers and the gold,
 * locks the button and plays the glass, and the end of that animation sends the request. The reply
 * comes as one of two events, a result or a refusal, and either one unlocks the button again. The
 * lock is what keeps a second appraisal from starting while one is under way.
 */
#include "screens/adventure/tomb/arch_check_layer.h"

#include "app/global_event.h"
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/client.h"
#include "client/player/variables.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/rewards.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";
constexpr float aboveButton = 150;
// Any code besides these two is worded with "check_break" and still shows an item.
constexpr int result = 1, nothingFound = 2;
/// The two rarest curios are cheered.
constexpr int firstCheeredCurio = 90014;

}  // namespace

bool ArchCheckLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchCheck))) return false;
  onTap("btn_close", &ArchCheckLayer::handleClose);
  onTap("btn_check", &ArchCheckLayer::handleCheck);
  setText("lab_money", client().arch.archInfo.p5);
  listen(event::eventKeyArchCheckResultGot, &ArchCheckLayer::eventCheckResultGot);
  // A refusal has been shown already; the button is given back.
  listen(event::eventKeyArchCheckFail, [this] { setEnabled("btn_check", true); });
  showCount();
  // The count is read again every frame, so the label follows the client's variable without an
  // event of its own.
  everyFrame("count", [this](float) { showCount(); });
  Utility::checkTeach(*this);
  return true;
}

void ArchCheckLayer::showCount() { setText("lab_num", client().getMyIntVar(var::curio0)); }

void ArchCheckLayer::handleCheck() {
  if (client().getMyIntVar(var::curio0) < 1) return Utility::showWarning(word(archWords, "no_enough_curio0"));
  if (Utility::getCurGlod() < client().arch.archInfo.p5) return GlobalEvent::handleNotEnoughGold();
  // Locked before the glass starts, since the request leaves only at its end and a tap in between
  // would start another.
  setEnabled("btn_check", false);
  Node* button = node("btn_check");
  auto glass = ActionSprite::spriteWithActionFile("ui-tomb-fangdajing.act");
  glass->setPosition(button->x(), button->y() + aboveButton);
  ActionSprite* shown = addChild(std::move(glass));
  // The callback is set before the play begins, so that the end of the animation finds it.
  shown->setPlayAniEndingCallFunC(*this, [] { ArchRequests::sendArchCheck(); });
  shown->playAni(PlayMode::OnceThenHide);
}

void ArchCheckLayer::playAboveButton(std::string_view file) {
  Node* button = node("btn_check");
  auto effect = ActionSprite::spriteWithActionFile(file);
  effect->setPosition(button->x(), button->y() + aboveButton);
  addChild(std::move(effect))->playAni(PlayMode::OnceThenHide);
}

void ArchCheckLayer::eventCheckResultGot() {
  const ArchState& arch = client().arch;
  const int curio = Utility::getCurioId(arch.archCheckType);
  const std::string name = Utility::getItemName(curio);
  if (arch.archCheckResult == nothingFound) {
    playAboveButton("ui-wenda-x.act");
    Utility::showInfo(word(archWords, "check_fail"));
  } else {
    const bool found = arch.archCheckResult == result;
    playAboveButton(found ? "ui-wenda-v.act" : "ui-wenda-x.act");
    Utility::showInfo(word(archWords, found ? "check_success" : "check_break", name));
    Utility::showGetItem({.type = RewardType::Item, .amount = arch.archCheckNum, .id = curio});
  }
  if (curio >= firstCheeredCurio) {
    constexpr float cheerScale = 2.5f, cheerSeconds = 2;
    // The emitter is made at the first cheer and kept; later cheers move it and show it again.
    if (!cheer_) cheer_ = addChild(Particles::create(Utility::getParticlePath("UI-texiao/cheer.plist")));
    Node* button = node("btn_check");
    cheer_->setPosition(button->x(), button->y() + aboveButton);
    cheer_->setScale(cheerScale);
    cheer_->setVisible(true);
    // Drops the hide that an earlier cheer may still have pending. Without this, a cheer 1.5
    // seconds after the last one would vanish after half a second instead of two.
    cheer_->stopAllActions();
    cheer_->runAction(act::sequence(act::delay(cheerSeconds), act::hide()));
  }
  // Every outcome gives the button back, whether something was found or not.
  setEnabled("btn_check", true);
  showCount();
}
