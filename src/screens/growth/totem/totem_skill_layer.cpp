/*
 * Shows the player's totem skills on two tabs, one to put them on three sets by dragging, the
 * other to upgrade them with holy water. Taps and drops send requests and leave the skill records
 * alone; the slots, targets and set figures are redrawn from client() when an event comes in. The
 * redraw methods rely on targets_, which bindSets fills, so init binds the nodes before it listens
 * or sends. A slot is a place in the list of held skills, while a set counts from 0 here and from
 * 1 as an equip position.
 */
#include "screens/growth/totem/totem_skill_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/mercenary/hiring_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "client/wizard/wizard_requests.h"
#include "core/config/equipment.h"
#include "core/config/wizard_tables.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "ui/action/tab_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/set_switch.h"

namespace {

// Shares its value with totemMarkTag. The two don't collide because skill icons hang on the slots
// and equip targets, while the totem marks hang on the set figures' holders.
constexpr int iconTag = 99;
constexpr int totemMarkTag = 99;
constexpr int figureTag = 100;
constexpr int badgeTag = 102;
constexpr Color white{255, 255, 255};
constexpr Color unownedInk{44, 44, 44};
constexpr const char* tabGroup = "group1";

std::string at(std::string_view stem, int index) { return std::string(stem) + std::to_string(index); }

std::string skillName(int skillId) { return word("totemWord.plist", "wizard_skill" + std::to_string(skillId)); }

/// A greyed icon stands for a skill that the player does not own yet.
void putIcon(Node* slot, int skillId, bool grey) {
  // The old icon goes before the new one is made, so repeated refreshes don't stack icons, and a
  // skill without an icon leaves the slot empty instead of showing the previous one.
  slot->removeChildByTag(iconTag);
  slot->removeChildByTag(iconTag + 1);
  Owned<Sprite> icon = Utility::createWizardSkillIcon(skillId);
  if (!icon) return;
  icon->setTag(iconTag);
  Sprite* shown = Utility::addChildInCenterPos(slot, std::move(icon));
  if (grey) Utility::setSpriteGrayTexture(shown);
}

/// The model's own record, which the data-less replies change.
}  // namespace

void TotemSkillLayer::preload(PreloadList& list) {
  std::vector<int> skills;
  // A slot without a held skill shows the skill with id slot + 1, so ids 1 to 8 are needed
  // whatever the player holds. The held ids follow, and an id can therefore stand in the list
  // twice.
  for (int slot = 0; slot < slotCount; ++slot) skills.push_back(slot + 1);
  for (const WizardSkill& skill : client().wizard.skills) skills.push_back(skill.id);
  std::vector<std::string> icons, marks;
  for (const int skill : skills) {
    icons.push_back(Utility::wizardSkillIconFile(skill));
    // The same name pattern is built in event_refreshTeamUser for the mark beside a set's figure;
    // change both together, or the wrong images are read ahead.
    marks.push_back(fmt::format("wushi/tuten{}.png", skill));
  }
  list.addFiles(icons);
  list.addImages(marks);
  SetSwitch::preloadPlates(list);
}

// Stops at once when the map file can't be loaded, since everything after it looks up nodes of
// that map. The skill slots are not filled here: that first happens in a skill event such as
// event_skillinfo.
bool TotemSkillLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TotemSkill))) return false;
  setMoveCancelsTap(true);
  onTap("btn_close", &TotemSkillLayer::handleClose);
  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (int tab = 0; tab < 2; ++tab)
    addTab(
        at("btn_", tab), look, [this, tab] { handleSwitchTab(tab); }, tabGroup);
  // Marks the first tab's button as chosen; the page itself is switched by the separate call to
  // handleSwitchTab below.
  selectedInTouchGroup("btn_0", tabGroup);
  handleSwitchTab(0);
  bindSlots();
  bindSets();

  listen(event::hireTeamMercenary, &TotemSkillLayer::event_refreshTeamUser);
  listen(event::showRoleInfo2, &TotemSkillLayer::event_showTeamMer);
  listen(event::wizardSkillInfo, &TotemSkillLayer::event_skillinfo);
  listen(event::wizardUpSkillInfo, &TotemSkillLayer::event_upskill);
  listen(event::wizardEquSkill, &TotemSkillLayer::event_equskill);
  listen(event::wizardUnequSkill, &TotemSkillLayer::event_unequskill);

  refreshVarInfo();
  sets_ = ownSets();
  WizardRequests::sendWizardSkillInfo();
  // An empty list of users means the line-up is not known yet, so it is requested and the figures
  // wait for the event. Otherwise they are drawn at once from what the client holds.
  if (client().mercenary.teamInfo.users.empty()) {
    HiringRequests::sendTeamUserInfo();
  } else {
    event_refreshTeamUser();
  }
  Utility::checkTeach(*this);
  return true;
}

// Changes visibility and nothing else. The refresh methods fill both pages whichever one is
// showing, so a switch needs no redraw.
void TotemSkillLayer::handleSwitchTab(int tab) {
  setVisible("layer_equ", tab == 0);
  setVisible("layer_upgrade", tab == 1);
}

void TotemSkillLayer::bindSlots() {
  for (int slot = 0; slot < slotCount; ++slot) {
    const std::string equ = at("equ_icon_skill", slot);
    onTap(equ, [this, slot] { handleSkill(slot); });
    // The skill is looked up when the drag begins, not when the slot is bound, so the binding
    // stays right after the list changes. An empty result means there is nothing to drag.
    onDrag(equ, [this, slot]() -> std::optional<Cargo> {
      const std::optional<WizardSkill> skill = ownedAt(slot);
      if (!skill) return std::nullopt;
      // The drop keeps the id rather than the slot, so a refresh during the drag can't turn it
      // into another skill.
      const int id = skill->id;
      return Cargo{.icon = Utility::createWizardSkillIcon(id),
                   .onDrop = [this, id](Node& target) { dropOnSet(id, target); }};
    });
    onTap(at("up_icon_skill", slot), [this, slot] { handleSkill(slot); });
    onTap(at("btn_upgrade", slot), [this, slot] { handleUpSkill(slot); });
  }
}

void TotemSkillLayer::bindSets() {
  for (int set = 0; set < setCount; ++set) {
    // setOf later compares drop targets with these pointers, and event_refreshEquSkill uses them
    // without a check, so they must be stored before either runs.
    targets_[set] = node(at("equ_target", set));
    // The level's parent is hidden rather than the number alone, so that its surroundings vanish
    // too until event_refreshEquSkill finds a skill on the set.
    node(at("equ_target_lv", set))->parent()->setVisible(false);
    onTap(targets_[set], [this, set] { handleEquSkill(set); });
    onDrag(targets_[set], [this, set]() -> std::optional<Cargo> {
      const std::optional<WizardSkill> skill = equippedOn(set);
      if (!skill) return std::nullopt;
      const int id = skill->id;
      return Cargo{.icon = Utility::createWizardSkillIcon(id),
                   .onDrop = [this, id](Node& target) { dropOffSet(id, target); }};
    });
    onTap(at("mer_bg", set), [this, set] { handleTapMer(set); });
  }
  // Starts at 1 because isSetOpen is true for set 0 whatever the player's repu.
  for (int set = 1; set < setCount; ++set) {
    if (isSetOpen(set)) continue;
    setVisible(at("equ_target", set), false);
    setVisible(at("equ_index", set), false);
  }
}

// Sets 1 and 2 each open once repu reaches their own threshold; reaching it exactly is enough.
bool TotemSkillLayer::isSetOpen(int set) {
  const int repu = client().getMyIntVar(var::repu);
  if (set == 1) return repu >= g_equ_iQuickChange2Repu;
  if (set == 2) return repu >= g_equ_iQuickChange3Repu;
  return true;
}

// The slot is an index into the held skills, not a skill id. With three skills held, slots 0 to 2
// return them and slots 3 to 7 return nothing, which the callers show as not owned.
std::optional<WizardSkill> TotemSkillLayer::ownedAt(int slot) {
  const std::vector<WizardSkill>& skills = client().wizard.skills;
  if (slot < 0 || slot >= static_cast<int>(skills.size())) return std::nullopt;
  return skills[slot];
}

std::optional<WizardSkill> TotemSkillLayer::equippedOn(int set) {
  // Positions count from 1, so set 0 asks for position 1 and set 2 for position 3. dropOnSet adds
  // the same 1 when it sends, and the two must agree.
  if (auto skill = client().wizard.getWizardSkillWithPos(set + 1)) return *skill;
  return std::nullopt;
}

/// 0 without a step, so that nothing can be upgraded.
int TotemSkillLayer::levelLimit() {
  const std::optional<WizardData> step = DataBase::getWizardDataWithId(client().wizard.id);
  return step ? step->maxSkillLevel : 0;
}

// Without a step for the current wizard id there is no limit to name, so the label is hidden
// instead of keeping an old number.
void TotemSkillLayer::refreshVarInfo() {
  setText("lab_holy_water", client().getMyIntVar(var::holyWater));
  const std::optional<WizardData> step = DataBase::getWizardDataWithId(client().wizard.id);
  setVisible("lab_level_limit", step.has_value());
  if (step) setText("lab_level_limit", word("totemWord.plist", "level_limit", step->maxSkillLevel));
}

// The set figures carry the mark of the equipped skill, so a change of equipment has to redraw
// them along with the slots and targets.
void TotemSkillLayer::refreshAll() {
  event_refreshTeamUser();
  event_refreshSkill();
  event_refreshEquSkill();
}

void TotemSkillLayer::event_skillinfo() {
  refreshVarInfo();
  refreshAll();
}

// Leaves the set figures alone: their marks depend on a skill's id and not on its level. The holy
// water and the levels on both tabs do need redrawing.
void TotemSkillLayer::event_upskill() {
  refreshVarInfo();
  event_refreshSkill();
  event_refreshEquSkill();
}

void TotemSkillLayer::event_equskill() { refreshAll(); }

void TotemSkillLayer::event_unequskill() { refreshAll(); }

void TotemSkillLayer::event_refreshSkill() {
  for (int slot = 0; slot < slotCount; ++slot) {
    showEquipSlot(slot);
    showUpgradeSlot(slot);
  }
}

// The same nodes serve held and missing skills, so each branch sets the icon, level, name, colour
// and texture in full. A property set in one branch alone would linger after the slot changes.
void TotemSkillLayer::showEquipSlot(int slot) {
  auto* cell = node<Sprite>(at("equ_icon_skill", slot));
  Node* level = node(at("equ_lv", slot));
  const std::optional<WizardSkill> skill = ownedAt(slot);
  if (skill) {
    putIcon(cell, skill->id, false);
    level->parent()->setVisible(true);
    Utility::refreshNodeWithString(level, std::to_string(skill->lv), 0, white, 20);
    setText(at("lab_equ_name", slot), skillName(skill->id));
    node<Label>(at("lab_equ_name", slot))->setColor(white);
    // Undoes the grey texture that an earlier refresh may have left while the slot had no skill.
    Utility::setSpriteNormalTexture(cell);
    return;
  }
  putIcon(cell, slot + 1, true);
  level->parent()->setVisible(false);
  setText(at("lab_equ_name", slot), skillName(slot + 1));
  node<Label>(at("lab_equ_name", slot))->setColor(unownedInk);
  Utility::setSpriteGrayTexture(cell);
}

void TotemSkillLayer::showUpgradeSlot(int slot) {
  auto* cell = node<Sprite>(at("up_icon_skill", slot));
  auto* ground = node<Sprite>(at("up_skill_bg", slot));
  Node* level = node(at("up_lv", slot));
  const std::optional<WizardSkill> skill = ownedAt(slot);
  const std::string button = at("btn_upgrade", slot);
  if (skill) {
    putIcon(cell, skill->id, false);
    level->parent()->setVisible(true);
    Utility::refreshNodeWithString(level, std::to_string(skill->lv), 0, white, 20);
    setText(at("lab_up_name", slot), skillName(skill->id));
    node<Label>(at("lab_up_name", slot))->setColor(white);
    // The row of the current level holds the price of the next upgrade. If there is no row the
    // price reads 0, but handleUpSkill then returns without sending.
    const std::optional<WizardSkillData> row = DataBase::getWizardSkillData(skill->id, skill->lv);
    setVisible(at("up_water", slot), true);
    Utility::refreshNodeWithString(node(at("up_water", slot)), std::to_string(row ? row->holyWaterPrice : 0), 0, white,
                                   30);
    setVisible(at("lab_not_open", slot), false);
    setVisible(button, true);
    // With a limit of 10, a skill at level 9 can still be upgraded and one at level 10 can't.
    // Without a step the limit is 0 and the button stays disabled.
    setEnabled(button, skill->lv < levelLimit());
    Utility::setSpriteNormalTexture(ground);
    Utility::setSpriteNormalTexture(cell);
    return;
  }
  putIcon(cell, slot + 1, true);
  level->parent()->setVisible(false);
  setText(at("lab_up_name", slot), skillName(slot + 1));
  node<Label>(at("lab_up_name", slot))->setColor(unownedInk);
  Utility::setSpriteGrayTexture(ground);
  Utility::setSpriteGrayTexture(cell);
  setVisible(button, false);
  setVisible(at("up_water", slot), false);
  setVisible(at("lab_not_open", slot), true);
}

void TotemSkillLayer::event_refreshEquSkill() {
  for (int set = 0; set < setCount; ++set) {
    // Icon and level are cleared before the lookup, so a set whose skill was taken off ends up
    // empty when the loop skips it.
    targets_[set]->removeChildByTag(iconTag);
    Node* level = node(at("equ_target_lv", set));
    level->parent()->setVisible(false);
    const std::optional<WizardSkill> skill = equippedOn(set);
    if (!skill) continue;
    Owned<Sprite> icon = Utility::createWizardSkillIcon(skill->id);
    if (icon) icon->setTag(iconTag);
    Utility::addChildInCenterPos(targets_[set], std::move(icon));
    level->parent()->setVisible(true);
    Utility::refreshNodeWithString(level, std::to_string(skill->lv), 0, white, 20);
  }
}

void TotemSkillLayer::event_refreshTeamUser() {
  // Read again on each refresh, since handleTapMer and the loop below judge by these coats whether
  // a set has a figure.
  sets_ = ownSets();
  const std::vector<int>& order = client().mercenary.teamInfo.users;
  const int inUse = Utility::getCurSet();
  for (int set = 0; set < setCount; ++set) {
    setVisible(at("merbg", set), isSetOpen(set));
    Node* holder = node(at("mer_bg", set));
    // Clears the figure and the totem mark of the last refresh. The badge hangs on \"merbg\", a
    // different node name from \"mer_bg\", and is removed separately.
    for (int tag = 99; tag <= 102; ++tag) holder->removeChildByTag(tag);
    Node* badgeHolder = node(at("merbg", set));
    badgeHolder->removeChildByTag(badgeTag);
    // The list holds set numbers. A set that is not in it, or whose coat is -1, is left without
    // figure, mark and badge, as the old ones are already gone.
    const bool lined = std::ranges::find(order, set) != order.end();
    if (!lined || sets_[set].coat == -1) continue;
    Owned<ActionSprite> figure = Utility::getWaitActSpriteWithCoat(1, sets_[set].coat, true, false);
    figure->setScale(0.55f);
    figure->playAni(PlayMode::Loop);
    figure->setTag(figureTag);
    Utility::addChildByAnchorPos(holder, std::move(figure), {0.3f, 0.3f}, {});
    if (const std::optional<WizardSkill> skill = equippedOn(set)) {
      auto mark = ActionSprite::spriteWithActionFile("ui-tuteng.act");
      // One action file serves all skills: the picture of its child with tag 1 is replaced by the
      // one for this skill's id.
      Utility::resetSpriteTexture(mark->childByTag<Sprite>(1),
                                  Utility::getImagePath("wushi/tuten" + std::to_string(skill->id) + ".png"));
      mark->setScale(0.9f);
      mark->playAni(PlayMode::Loop);
      mark->setTag(totemMarkTag);
      Utility::addChildByAnchorPos(holder, std::move(mark), {0.7f, 0.6f}, {});
    }
    Owned<Sprite> badge = SetSwitch::plate(set, set == inUse);
    badge->setScale(0.8f);
    badge->setTag(badgeTag);
    Utility::addChildInCenterPos(badgeHolder, std::move(badge));
  }
}

void TotemSkillLayer::event_showTeamMer() { GlobalEvent::showRoleInfo2Layer(this); }

// Sends the set's place in the line-up, not its number. With users {2, 0, 1}, a tap on set 2 sends
// 0 and a tap on set 0 sends 1. Sets without a figure don't react.
void TotemSkillLayer::handleTapMer(int set) {
  const std::vector<int>& order = client().mercenary.teamInfo.users;
  const auto found = std::ranges::find(order, set);
  if (found == order.end() || sets_[set].coat == -1) return;
  WizardRequests::sendWizardUserInfo(Utility::getSelfId(), static_cast<int>(found - order.begin()));
}

// A held skill opens at its own level, a missing one as a preview at level 1: an empty slot 4
// shows skill 5. Without a table row nothing opens.
void TotemSkillLayer::handleSkill(int slot) {
  const std::optional<WizardSkill> skill = ownedAt(slot);
  const std::optional<WizardSkillData> row =
      skill ? DataBase::getWizardSkillData(skill->id, skill->lv) : DataBase::getWizardSkillData(slot + 1, 1);
  if (row) openPopupOn(*this, LayerId::WizardSkillInfo, PopupOpenStyle::Pop, *row);
}

void TotemSkillLayer::handleEquSkill(int set) {
  const std::optional<WizardSkill> skill = equippedOn(set);
  if (!skill) return;
  if (const auto row = DataBase::getWizardSkillData(skill->id, skill->lv)) {
    openPopupOn(*this, LayerId::WizardSkillInfo, PopupOpenStyle::Pop, *row);
  }
}

// Checks the price against the holy water before sending; having exactly the price is enough. The
// level limit is applied in showUpgradeSlot, through the button's enabled state.
void TotemSkillLayer::handleUpSkill(int slot) {
  const std::optional<WizardSkill> skill = ownedAt(slot);
  if (!skill) return;
  const std::optional<WizardSkillData> row = DataBase::getWizardSkillData(skill->id, skill->lv);
  if (!row) return;
  if (client().getMyIntVar(var::holyWater) < row->holyWaterPrice) return Utility::showWarningWithKey("common_12");
  WizardRequests::sendWizardUpSkill(skill->id);
}

// Compares addresses, so only the target node itself counts as a set, not a child or a neighbour
// of it.
std::optional<int> TotemSkillLayer::setOf(const Node& target) const {
  for (int set = 0; set < setCount; ++set) {
    if (targets_[set] == &target) return set;
  }
  return std::nullopt;
}

void TotemSkillLayer::dropOnSet(int skillId, Node& target) {
  const std::optional<int> set = setOf(target);
  if (!set) return;
  auto flash = ActionSprite::spriteWithActionFile("ui-jinengcao-xuanzhong.act");
  // The flash is added to the target's parent, because position() is given in the parent's
  // coordinates.
  ActionSprite* shown = target.parent()->addChild(std::move(flash));
  shown->setPosition(target.position());
  shown->playAni(PlayMode::Once);
  Utility::playSoundEffect("skill_touch_end.wav");
  const std::optional<WizardSkill> there = equippedOn(*set);
  // Dropping a skill on the set that already has it plays the flash and the sound but sends
  // nothing.
  if (!there || there->id != skillId) WizardRequests::sendWizardEquSkill(skillId, *set + 1);
}

void TotemSkillLayer::dropOffSet(int skillId, Node& target) {
  // Only a drop away from all three targets takes the skill off. Letting go over its own set, or
  // over another one, changes nothing.
  if (setOf(target)) return;
  WizardRequests::sendWizardUnequSkill(skillId);
}
