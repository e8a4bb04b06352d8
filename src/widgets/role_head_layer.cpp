/*
 * Runs the bar with the player's portrait, name, level, gauges and currencies, and the buttons
 * that open the bag, skills, mercenaries and main task. `init` loads the layout, binds the buttons
 * and fills in the values; after that, events redraw the parts they concern from the client's
 * model. The flag given at creation settles whether the main task is shown and whether the
 * mercenary button stands for a team. That button and the main task's share two places, so hiding
 * the first moves the second.
 */
#include "widgets/role_head_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/features/feature.h"
#include "client/main_task/main_task.h"
#include "client/mercenary/mercenary.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/session/session.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/config/system.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "ui/figure/figure_paths.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/energy_layer.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

void showAmount(Node* icon, int amount) {
  Utility::refreshNodeWithString(icon, std::to_string(amount), 0, engine::color::white, piece::textSize);
}

}  // namespace

Owned<RoleHeadLayer> RoleHeadLayer::layerWithFlag(std::string_view flag) { return createScreen<RoleHeadLayer>(flag); }

// The flag is only compared here and not kept, so both answers hold for the layer's whole life.
RoleHeadLayer::RoleHeadLayer(std::string_view flag)
    : hasMainTask_(flag != "TrialTowerScene" && flag != "CarnivalScene"),
      fieldsTeam_(flag == "ManorLayer" || flag == "DoorLayer") {}

bool RoleHeadLayer::init() {
  // The layout comes first, because the steps below look up its nodes by name.
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::HeadBar))) return false;
  setPosition(0, Utility::getScreenRect().size.height);
  setSwallowTouches(false);
  resetTouchPriority(sharedTouchPriority());
  bindButtons();
  event_refresh();

  listen(event::refreshRoleInfo, &RoleHeadLayer::event_refresh);
  listen(event::changeHeadPriority, [this] { resetTouchPriority(0); });
  listen(event::changeMercenary, &RoleHeadLayer::showMercenaryPictures);
  listen(event::teamChange, &RoleHeadLayer::showTeamPictures);
  hasMainTask_ ? followMainTask() : setTaskVisible(false);
  // This picks only the pictures to start with. Both events are listened to whatever the flag, and
  // each redraws the same button.
  fieldsTeam_ ? showTeamPictures() : showMercenaryPictures();
  return true;
}

void RoleHeadLayer::resetTouchPriority(int priority) {
  sharedTouchPriority_ = priority;
  listenToTouches(priority);
}

// A button is shown, hidden and moved by its holder, which bears the picture at rest; hiding the
// button alone would leave that picture behind.
Node* RoleHeadLayer::holderOf(std::string_view button) { return node(button)->parent(); }

void RoleHeadLayer::bindButtons() {
  onTap("btn_head", &RoleHeadLayer::handleBag, "bag.wav");
  onTap("btn_skill", &RoleHeadLayer::handleSkill);
  onTap("btn_mer", &RoleHeadLayer::handleMer, "mercenary.wav");
  onTap("btn_maintask", &RoleHeadLayer::enterMaintask, "mission_open.wav");
  onTap("btn_buyeng", &RoleHeadLayer::handleBuyEnergy);
  setVisible("btn_buyeng", client().session.chargeEnabled);

  // Recorded while both holders are still where the layout put them, since `refreshMTBtnStatus`
  // moves the task's one later.
  buttonSlots_[0] = holderOf("btn_mer")->position();
  buttonSlots_[1] = holderOf("btn_maintask")->position();
}

void RoleHeadLayer::followMainTask() {
  listen(event::mainTaskFinish, &RoleHeadLayer::event_maintask_finish);
  // A next task may change whether the button shows at all as well as its badge; a finished one
  // changes only the badge.
  listen(event::mainTaskNext, [this] {
    refreshMTBtnStatus();
    event_maintask_finish();
  });
  event_maintask_finish();
}

// The wish is remembered, so that a later `event_refresh` doesn't bring back a button that was
// hidden here. The task button is then placed anew, as its slot depends on this one.
void RoleHeadLayer::setMerIsVisible(bool visible) {
  mercenaryWanted_ = visible;
  setVisible(holderOf("btn_mer"), visible);
  refreshMTBtnStatus();
}

void RoleHeadLayer::setTaskVisible(bool visible) { setVisible(holderOf("btn_maintask"), visible); }

void RoleHeadLayer::event_refresh() {
  // While `refreshes_` is off, the bar keeps the values it last showed.
  if (!refreshes_) return;
  showPortrait();
  setText("lab_name", Utility::getCurName());
  setText("lab_level", Utility::getCurLevel());
  // For a wanted button the level decides; an unwanted one is left as it is.
  if (mercenaryWanted_) setVisible(holderOf("btn_mer"), hasLevelFor(Feature::Mercenary));

  showExperience();
  showGauge("lab_eng", "bar_eng", Utility::getCurEnergy(), energyCeiling);

  setVisible("flag_vip", Utility::getVipLevel() > 0 && client().session.chargeEnabled);
  setText("lab_vip", Utility::getVipLevel());
  showAmount(node("icon_dia"), Utility::getCurDia());
  showAmount(node("icon_gold"), Utility::getCurGlod());
}

void RoleHeadLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::HeadBar));
  std::vector<std::string> portrait;
  // A look of 0 means no portrait, as in `showPortrait`.
  if (const int look = client().getMyIntVar(var::icon); look != 0) Utility::preLoadCurCoatImages(portrait, look, look);
  list.addSheets(portrait);
  // The mercenaries' button shows what the model says it stands for.
  for (const auto& [on, stem] :
       {std::pair{client().systemBuff.mer, mercenaryStem()}, {client().systemBuff.team, teamStem()}}) {
    // State 1 is the picture at rest and 2 the pressed one. The layer's flag isn't known here, so
    // the pictures for mercenaries and for the team are both listed when their switches are on.
    if (on) list.addImages({buttonPicture(stem, 1), buttonPicture(stem, 2)});
  }
}

void RoleHeadLayer::showPortrait() {
  Node* head = node("btn_head");
  // The old portrait goes first, or each refresh would lay another on top of it.
  head->removeAllChildren();
  const int look = client().getMyIntVar(var::icon);
  if (look == 0) return;
  if (Sprite* portrait = Utility::addChildInCenterPos(head, Utility::createCoatHeadIconWithDesCoatId(look))) {
    portrait->setScale(0.8f);
  }
}

void RoleHeadLayer::showExperience() {
  // The last level has no next one, and goes on showing the step that led to it.
  const int level = std::min(Utility::getCurLevel(), safeSubtract(g_sys_maxlv, 1));
  showGauge("lab_exp", "bar_exp", client().getMyIntVar(var::exp), valueAt(g_role_vExp, safeSubtract(level, 1)));
}

void RoleHeadLayer::showGauge(std::string_view label, std::string_view bar, int amount, int full) {
  setText(label, fmt::format("{}/{}", amount, full));
  piece::fillBar(node<Sprite>(bar), fillRatio(amount, full));
}

// The stems are asked for by `preload` and by the button alike, so what is loaded ahead matches
// what is shown as long as the position stays the same.
std::string_view RoleHeadLayer::mercenaryStem() { return client().mercenary.merpos == 0 ? "yongbin" : "yuanbin"; }
std::string_view RoleHeadLayer::teamStem() { return client().mercenary.teampos == 0 ? "team_mer" : "team_user"; }

std::string RoleHeadLayer::buttonPicture(std::string_view stem, int state) {
  return fmt::format("atlas/{}-{}.png", stem, state);
}

void RoleHeadLayer::showMercenaryPictures() {
  // With the switch off, the button keeps the pictures it has. The same goes for the team below.
  if (!client().systemBuff.mer) return;
  showButtonPictures(mercenaryStem());
}

void RoleHeadLayer::showTeamPictures() {
  if (!client().systemBuff.team) return;
  showButtonPictures(teamStem());
}

/// The holder bears the picture at rest, and the button the pressed one.
void RoleHeadLayer::showButtonPictures(std::string_view stem) {
  const TouchRect* area = getTouch(node("btn_mer"));
  if (!area) return;
  const auto show = [stem](Node* target, int state) {
    Utility::resetSpriteTexture(dynamic_cast<Sprite*>(target), Utility::getImagePath(buttonPicture(stem, state)));
  };
  show(holderOf("btn_mer"), 1);
  show(area->selectedImage(), 2);
}

void RoleHeadLayer::refreshMTBtnStatus() {
  if (!hasMainTask_) return;
  Node* task = holderOf("btn_maintask");
  const bool open = client().mainTask.hasTask;
  // With the mercenary button hidden the task moves up into slot 0, else it takes its own slot 1.
  // This reads the holder's visibility, so that has to be set before the call.
  if (open) task->setPosition(buttonSlots_[holderOf("btn_mer")->visible() ? 1 : 0]);
  task->setVisible(open);
}

void RoleHeadLayer::event_maintask_finish() {
  constexpr int badgeTag = 100;
  // The badge counts 1 while `fin` is set and 0 otherwise, and the fixed tag names the same badge
  // at each call.
  Utility::createAlertNum(holderOf("btn_maintask"), client().mainTask.fin ? 1 : 0, {0.8f, 0.8f}, badgeTag);
}

void RoleHeadLayer::openOverHost(LayerId id) {
  // The popup goes over the bar's parent rather than the bar. A bar without a parent leaves the
  // place to the router.
  if (Node* host = parent()) return openPopupOver(*host, id);
  openPopup(id);
}

void RoleHeadLayer::handleBag() {
  Middle::setFlurryEvent("click_bag");
  openOverHost(LayerId::Bag);
}

void RoleHeadLayer::handleSkill() {
  Middle::setFlurryEvent("click_skill");
  openOverHost(LayerId::Skill);
}

void RoleHeadLayer::handleMer() {
  // For the team the click is neither counted nor held back by the mercenaries' gate.
  if (fieldsTeam_) return openOverHost(LayerId::MercenaryTeam);
  Middle::setFlurryEvent("click_mercenary");
  if (passesGate(Feature::Mercenary)) openOverHost(LayerId::AtlasMercenary);
}

void RoleHeadLayer::handleBuyEnergy() {
  const int bought = client().player.systemInfo.energyBought;
  // With an allowance of 3, the third purchase (2 bought so far) still goes through. After that a
  // prompt is shown, and confirming it opens the VIP screen.
  if (bought < Utility::getVipTimes(VipAllowance::energyPurchases)) return Utility::buyEnergy();
  Utility::showConfirmCallFun(word("warningWord.plist", "no_times"), {*this, &RoleHeadLayer::enterVip});
}

// Unlike the other popups, this one opens on the bar itself and not over its parent.
void RoleHeadLayer::enterMaintask() { openPopupOn(*this, LayerId::MainTask, PopupOpenStyle::Drop); }

void RoleHeadLayer::enterVip() { openOverHost(LayerId::Vip); }
