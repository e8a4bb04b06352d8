/*
 * Runs the skill screen: it wires the grid, the hero's row of slots and the set switch to taps and
 * drags, and turns drops into requests. A drop changes no skill data here; the events that the
 * screen listens for redraw the grid and the row from the client's data. A derived screen binds
 * its own parts between build and checkTutorial, and overrides what a drop from the grid and a
 * refresh do.
 */
#include "screens/growth/skill/skill_layer.h"

#include <utility>

#include "client/amulet/amulet_requests.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/skill/skill_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "screens/growth/skill/skill_grid.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/icons.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr int g_skill_reset_iReqLevel = 5;
constexpr int sixthSlotVipLevel = 3;
/// The one skill that a new player has, and is taught to equip.
constexpr int tutorialSkill = 1;
constexpr std::string_view dropFlash = "ui-jinengcao-xuanzhong.act";

/// Nothing for an empty slot, or a skill that the game does not know.
std::optional<Cargo> carry(int skillId, std::function<void(Node&)> onDrop) {
  Owned<Sprite> icon = Utility::createSkillIcon(skillId);
  if (!icon) return std::nullopt;
  icon->setVisible(false);
  return Cargo{.icon = std::move(icon), .sound = "skill_touch_began.wav", .onDrop = std::move(onDrop)};
}

}  // namespace

bool SkillLayer::init() {
  if (!build()) return false;
  checkTutorial();
  return true;
}

bool SkillLayer::build() {
  Utility::playSoundEffect("skill_open.wav");
  // A layout that fails to load ends the build here, before any node of it is looked up.
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Skill))) return false;
  coverFather();
  setMoveCancelsTap(true);
  Node* band = node("layer_red_bg");
  // Stretches the band across the screen: a band 640 wide on a screen 960 wide is scaled by 1.5.
  band->setScaleX(safeRatio(Utility::getScreenWidth(), band->width()));

  bindButtons();
  bindGrid();
  bindHeroSlots();
  // The client holds the skills of every set, so a switch of sets only redraws the row and sends
  // no request.
  sets_.bind(*this, {"layer_switch_skill", "btn_skill"}, [this] { event_refreshEquedSkill(); });

  // The handlers use the grid and heroRow_, which is empty until bindHeroSlots has run, so the
  // binding comes first. The listeners are in place before the requests go out, so that the
  // answers find them. As event_refresh is virtual, its member pointer reaches a derived screen's
  // override.
  listen(event::refreshSkill, &SkillLayer::event_refresh);
  listen(event::refreshEquedSkill, &SkillLayer::event_refreshEquedSkill);
  listen(event::bagAmuletGetEqu, &SkillLayer::event_refreshEquedSkill);
  SkillRequests::sendSkillGetInfo();
  AmuletRequests::isSendAmuGetEqu();
  return true;
}

// Call it after build, because the lock goes over the grid's cells and the slots of heroRow_. The
// lock is set at once; only the step itself waits for the icons.
void SkillLayer::checkTutorial() {
  if (!Utility::isCheckTeach()) return;
  lockForTutorial();
  // The step points at the grid's icons, which come in a frame after the building.
  staged::buildLater(*this, [this] { Utility::checkTeach(*this); });
}

// A head bar that was raised over another screen would take this one's touches.
void SkillLayer::onEnter() {
  if (RoleHeadLayer::sharedTouchPriority() < 0) fire(event::changeHeadPriority);
}

void SkillLayer::bindButtons() {
  onTap("btn_close", &SkillLayer::handleClose, "skill_close.wav");
  onTap("btn_help", &SkillLayer::handleHelp);
  onTap("btn_share", [] { Middle::screenShot(word("shareWord.plist", "share_skill")); });
  setVisible("btn_share", Utility::isShowShareButton());
  onTap("btn_reset", handleReset);
  onTap("skill_lock", showSkillLockWarning);
}

void SkillLayer::bindGrid() {
  grid_.build(*this);
  for (const SkillGrid::Cell& cell : grid_.cells()) {
    const int skillId = cell.skillId;
    onTap(cell.node, [this, skillId] { showSkillInfo(skillId); });
    onDrag(cell.node, [this, skillId]() -> std::optional<Cargo> {
      // Asked when a drag begins, not when the cell is bound, so a skill learned while the screen
      // is open can be dragged without binding again.
      if (!client().skill.hasLearned(skillId)) return std::nullopt;
      return carry(skillId, [this, skillId](Node& target) { dropFromGrid(skillId, target); });
    });
  }
}

void SkillLayer::bindHeroSlots() {
  heroRow_.emplace(*this, "skill_equ", 0, "btn_amulet_bg");
  const auto takeOff = [this](int skillId, Node& target) {
    // A drop on any slot of the hero's row, its own included, sends nothing, so a skill is not
    // moved from slot to slot this way. A drop on another target takes it off the shown set.
    if (!heroRow_->slotOf(target)) SkillRequests::sendSkillUnequip(skillId, sets_.shownSet());
  };
  for (int slot = 0; slot < SkillRow::slotCount; ++slot) {
    // The slot gets a function and not an id, since the shown set and its skills both change while
    // the screen is open.
    bindSlot(
        heroRow_->slots()[slot], [this, slot] { return shownSkills()[slot]; }, takeOff);
  }
  bindAmulet(*heroRow_, [this] { return sets_.shownSet(); });
}

void SkillLayer::bindSlot(Node* slot, std::function<int()> skillId, std::function<void(int, Node&)> onDrop) {
  onTap(slot, [this, skillId] { showSkillInfo(skillId()); });
  // The id is read as the drag begins and bound into the drop. The drop therefore acts on the
  // skill that was picked up, even if the slot has been redrawn in the meantime.
  onDrag(slot, [skillId, onDrop] { return carry(skillId(), std::bind_front(onDrop, skillId())); });
}

void SkillLayer::bindAmulet(const SkillRow& row, std::function<int()> set) {
  // Without an amulet skill the id becomes 0, which showSkillInfo passes over.
  onTap(row.amulet(), [this, set] { showSkillInfo(amuletSkillOf(set()).value_or(0)); });
}

/// All that is left to do is to drag the first skill onto the first slot.
void SkillLayer::lockForTutorial() {
  for (const SkillGrid::Cell& cell : grid_.cells()) setEnabled(cell.node, cell.skillId == tutorialSkill, false);
  for (Node* slot : heroRow_->slots()) setEnabled(slot, slot == heroRow_->slots().front(), false);
  for (const char* name : {"btn_close", "btn_help", "btn_share", "btn_reset", "skill_lock"})
    setEnabled(name, false, false);
}

const SkillRow::SkillIds& SkillLayer::shownSkills() const { return client().skill.equipped[sets_.shownSet()]; }

// Either condition is enough: VIP level 3 opens the slot without the unlock flag, and the flag
// opens it at level 0.
bool SkillLayer::isSixthSlotOpen() { return Utility::getVipLevel() >= sixthSlotVipLevel || client().skill.unlock; }

void SkillLayer::event_refresh() {
  grid_.refresh();
  event_refreshEquedSkill();
  // The lock's mark and the slot itself follow the same test, so the mark is gone exactly when the
  // slot is open.
  setVisible("skill_lock", !isSixthSlotOpen());
  heroRow_->setLastSlotOpen(isSixthSlotOpen());
}

void SkillLayer::event_refreshEquedSkill() { heroRow_->show(shownSkills(), amuletSkillOf(sets_.shownSet())); }

void SkillLayer::dropFromGrid(int skillId, Node& target) {
  const std::optional<int> slot = heroRow_->slotOf(target);
  // A drop outside the hero's row is ignored: no flash, no request.
  if (!slot) return;
  celebrateDrop(target);
  SkillRequests::sendSkillEquip(skillId, *slot, sets_.shownSet());
}

// Beside the slot, not on it: the reply empties the slot before the effect is over.
void SkillLayer::preload(PreloadList& list) {
  SkillGrid::preload(list);
  list.addActionFileInStep(dropFlash);
}

void SkillLayer::celebrateDrop(Node& slot) {
  ActionSprite* flash = slot.parent()->addChild(ActionSprite::spriteWithActionFile(dropFlash));
  // The flash shares the slot's parent, so the slot's position can be used without converting it.
  flash->setPosition(slot.position());
  flash->playAni(PlayMode::Once);
  Utility::playSoundEffect("skill_touch_end.wav");
}

void SkillLayer::showSkillInfo(int skillId) {
  // Ids of 0 and below stand for no skill, as from an empty slot. During the tutorial no skill's
  // popup opens, though the first skill's cell and the first slot still take touches.
  if (skillId > 0 && !Utility::isCheckTeach()) openPopupOn(*this, LayerId::SkillInfo, PopupOpenStyle::Pop, skillId);
}

void SkillLayer::showSkillLockWarning() {
  // With charging switched off the message names no VIP level; otherwise it names level 3.
  if (!client().session.chargeEnabled) return Utility::showWarningWithKey("not_open");
  Utility::showWarning(word("warningWord.plist", "vip_limit", sixthSlotVipLevel));
}

void SkillLayer::handleReset() {
  // Level 4 gets the warning, level 5 the price. The request is only handed to the price prompt as
  // its callback; nothing is sent from here.
  if (Utility::getCurLevel() < g_skill_reset_iReqLevel) {
    return Utility::showWarning(word("warningWord.plist", "skill_reset_lv_limit", g_skill_reset_iReqLevel));
  }
  Utility::confirmPrice("skill_0", Callback::unowned(&SkillRequests::sendSkillReset), g_skill_iResetPrice);
}

void SkillLayer::handleHelp() { openHelp(*this, HelpType::Skill); }
