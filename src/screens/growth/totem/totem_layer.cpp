/*
 * Runs the totem screen, where a wizard's orbs are lit level by level through feeding and each
 * grade closes with an evolve paid in gold and materials. The state lives in client().wizard:
 * button handlers check costs and send requests, and listeners redraw from the stored state when
 * an event arrives. target() turns that state into the step being worked on, and refresh_info
 * picks the feeding or the evolve panel from it. Feeding and evolving first play a timed chain of
 * effects whose last step redraws the panel, list and balances. browsedType_ remembers the wizard
 * on view, which may be an already finished one.
 */
#include "screens/growth/totem/totem_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/items/item_info_requests.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "client/wizard/wizard.h"
#include "client/wizard/wizard_requests.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/game_time.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/progress.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/preload.h"
#include "ui/list/list_over.h"
#include "ui/prompt/frames.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"
#include "widgets/rewards.h"
#include "widgets/ticking_labels.h"

namespace {

// The figure and the material icons can share 99 because they hang under different parents,
// coat_bg and the two evo_item slots, and tags are looked up within one parent.
constexpr int figureTag = 99;
constexpr int itemIconTag = 99;
// Both kinds of attribute bubble use this tag, the rising text of showOneAttr and the tapped panel
// of handleOneAttr, so showing one removes the other.
constexpr int bubbleTag = 999;
constexpr int feedEffectTag = 10000;
constexpr int evolveEffectTag = 9999;
// Orbs in a row, one for each level of a grade. The same number also caps the wizard types in the
// preloading and in the list.
constexpr int orbCount = 8;
// Closes a grade as its eighth level, and doubles as the last grade of a type where a finished
// wizard is looked up or recognised.
constexpr int lastLevel = 8;
constexpr int bubbleSeconds = 3;
// Time the bar takes to fill. The follow-up is scheduled at twice this, 0.4 seconds, so the filled
// bar stands for a moment before the next effect or redraw.
constexpr float barSeconds = 0.2f;
constexpr Color attributeGreen{0, 255, 0};
constexpr Color countdownOrange{237, 149, 9};

std::string totemWord(std::string_view key) { return word("totemWord.plist", key); }

std::string typeName(int type) { return totemWord("wizard_type" + std::to_string(type)); }

/// A clamped look-up; 0 in an empty list.
int atClamped(const std::vector<int>& values, int index) {
  // The clamp below needs a non-empty list, since its upper bound would be -1 otherwise. Indexes
  // past the end take the last entry: with three values, index 7 reads the third.
  if (values.empty()) return 0;
  return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}

// Gold feeds allowed at the player's VIP level; levels beyond the configured list get its last
// allowance.
int goldFeedsAllowed() { return atClamped(g_wizard_vGoldTimes, Utility::getVipLevel()); }

/// A step whose experience is 0 shows an empty bar.
float percentOf(int exp, int needed) {
  // Guards the division. Otherwise 30 of 120 gives 25, and 150 of 120 is capped at 100 although
  // expText would still print 150/120.
  if (needed <= 0) return 0;
  return std::min(static_cast<float>(exp) / static_cast<float>(needed) * 100, 100.0f);
}

std::string expText(int exp, const WizardData& step) {
  return std::to_string(exp) + "/" + std::to_string(step.expNeeded);
}

// Goes through world coordinates because the target and the parent may sit in different branches
// of the layout, while an effect's position and moves are in its own parent's space.
Point centreIn(const Node& target, const Node& parent) {
  return parent.toLocal(target.toWorld(target.size().at(anchor::centre)));
}

}  // namespace

// Reads type_, so the type has to be set on construction. A false return makes createWizardList
// leave the entry out.
bool WizardItemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::TotemWizardRow))) return false;
  setText("lab_name", typeName(type_));
  Utility::addChildInCenterPos(node("icon_bg"), Utility::createWizardIcon(type_));
  return true;
}

void WizardItemLayer::selected() {
  Utility::resetSpriteTexture(node<Sprite>("icon_kuang"), Utility::getImagePath("wushi/kuang01.png"));
}

// The look of a finished wizard that is not on view; it also puts the sprite back to normal
// drawing after the frame picture is changed.
void WizardItemLayer::unselected() {
  auto* frame = node<Sprite>("icon_kuang");
  Utility::resetSpriteTexture(frame, Utility::getImagePath("wushi/kuang03.png"));
  Utility::setSpriteNormalTexture(frame);
}

// The look of the wizard after the current one, which handleWizard refuses to open.
void WizardItemLayer::setGrayTexture() {
  Utility::resetSpriteTexture(node<Sprite>("icon_kuang"), Utility::getImagePath("wushi/kuang02.png"));
}

void TotemLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::TotemWizardRow));
  list.addImages({"wushi/kuang01.png", "wushi/kuang02.png", "wushi/kuang03.png", "ui_2window/frame.png"});
  for (const char* animation : {"ui-tuteng2.act", "ui-shengshui.act", "ui-wushi.act"}) {
    list.addImages(Utility::readPreLoadImages(animation));
  }
  // The stored state decides which pictures are read. With a step of type 3, types 1 to 4 are
  // listed, giving eight figure parts and four orb pictures.
  const std::optional<WizardData> step = target();
  if (!step) return;
  // The list shows the wizards up to the one after the current, which the answer may make the current one.
  std::vector<std::string> pictures;
  for (int type = 1; type <= std::min(step->type + 1, orbCount); ++type) {
    for (int part = 1; part <= 2; ++part) pictures.push_back(fmt::format("wushi/wushi{}_{}.png", type, part));
    pictures.push_back(fmt::format("wushi/qiu0{}.png", type));
  }
  list.addImages(pictures);
}

bool TotemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Totem))) return false;
  coverFather();
  bindButtons();

  auto skillMark = ActionSprite::spriteWithActionFile("ui-tuteng2.act");
  skillMark->playAni(PlayMode::Loop);
  Utility::addChildByAnchorPos(node("btn_skill"), std::move(skillMark), anchor::bottom, {});
  list_ = addListOver(node("scroll_bg"), {.direction = ScrollDirection::Horizontal});
  auto water = ActionSprite::spriteWithActionFile("ui-shengshui.act");
  water->playAni(PlayMode::Loop);
  Utility::addChildInCenterPos(node("act_water2"), std::move(water));

  // The orbs are looked up once and kept for the life of the layer. They stay hidden until
  // showOrbs knows which type to draw and how many to light.
  for (int orb = 0; orb < orbCount; ++orb) {
    orbs_[orb] = node("icon_qiu" + std::to_string(orb));
    orbs_[orb]->setVisible(false);
  }
  for (const char* hidden : {"layer_holy_water", "layer_evo"}) setVisible(hidden, false);
  node("lab_item1_num")->parent()->setVisible(false);
  node("lab_item2_num")->parent()->setVisible(false);
  setVisible("layer_free_holy_water", true);
  setVisible("layer_addexp", true);
  buildBar();

  // The listeners are in place before sendWizardGetInfo goes out below, so its answer finds them
  // ready.
  listen(event::wizardGetInfo, &TotemLayer::event_getinfo);
  listen(event::wizardAddExp, &TotemLayer::event_addexp);
  listen(event::wizardUpgrade, &TotemLayer::event_upgrade);
  listen(event::wizardUpgradeFail, &TotemLayer::event_upgradeFailed);
  // A refusal that the dispatcher prompts for names no command: only an evolve that is out waits for it.
  listen(event::fail, [this] {
    if (evolving_) event_upgradeFailed();
  });
  listen(event::wizardReward, &TotemLayer::event_reward);
  listen(event::refreshRoleInfo, &TotemLayer::refreshVarInfo);
  listen(event::wizardUpSkillInfo, &TotemLayer::refreshVarInfo);
  listen(event::eventKeyArchItemGot, &TotemLayer::eventShopItemGot);
  listen(event::refreshItemNum, &TotemLayer::refresh_itemnum);
  refreshVarInfo();
  // Must be filled before the first touch, because reachOf and onTouchBegan go straight through
  // browse_.
  browse_.emplace(*this, *node("btn_browse"), BrowsePanel::Options{.size = {180, 270}, .offset = 100});
  WizardRequests::sendWizardGetInfo();
  showFreeWait();
  every("run", 1.0f, [this](float) { run(); });
  Utility::checkTeach(*this);
  return true;
}

void TotemLayer::bindButtons() {
  onTap("btn_close", &TotemLayer::handleClose);
  onTap("btn_help", [this] { openRules(*this, totemWord("rule")); });
  onTap("btn_browse", &TotemLayer::handleBrowse);
  onTap("btn_skill", [this] { openPopupOn(*this, LayerId::TotemSkill, PopupOpenStyle::Dim); });
  // The orb index is captured by value, so each tap handler keeps its own number from 0 to 7.
  for (int orb = 0; orb < orbCount; ++orb) {
    onTap("icon_qiu" + std::to_string(orb), [this, orb] { handleOneAttr(orb); });
  }
  // The numbers are the feed types that handleAddexp checks and sends: 1 for gold, 2 for blue
  // energy, 3 for red energy.
  for (int type = 1; type <= 3; ++type) {
    onTap("btn_addexp" + std::to_string(type), [this, type] { handleAddexp(type); });
  }
  onTap("evo_item1", [this] { handleEvoItem(0); });
  onTap("evo_item2", [this] { handleEvoItem(1); });
  onTap("btn_evo", &TotemLayer::handleEvo);
  onTap("btn_holy_water", &TotemLayer::handleHolyWater);
  onTap("btn_free_holy_water", &TotemLayer::handleHolyWater);
}

// Puts a progress bar exactly where the layout's bar_exp sprite stands, copying its frame, anchor,
// position, scale and depth, then hides the sprite. The change rate of 1 and 0 makes it grow along
// its width only. Feeding effects later use the bar's parent as their holder.
void TotemLayer::buildBar() {
  auto* shape = node<Sprite>("bar_exp");
  auto bar = Progress::createWithFrame(shape->frame(), Progress::Type::bar);
  bar->setMidpoint({0, 1});
  bar->setChangeRate({1, 0});
  bar->setAnchor(shape->anchor());
  bar->setPosition(shape->position());
  bar->setScale(shape->scaleX(), shape->scaleY());
  shape->setVisible(false);
  bar_ = shape->parent()->addChild(std::move(bar), shape->z());
}

// An open browse panel takes the touch that closes it.
TouchReach TotemLayer::reachOf(const Touch& touch) const {
  return browse_->isOpen() ? TouchReach{.claims = true} : UILayer::reachOf(touch);
}

void TotemLayer::onTouchBegan(const Touch& touch) {
  // With the panel open the touch does nothing but close it; the base class is not told of the
  // touch.
  if (!browse_->isOpen()) return UILayer::onTouchBegan(touch);
  browse_->close();
}

std::optional<WizardData> TotemLayer::target() {
  // wizard.id names the last finished row, so the step in progress is the next one: id 5 gives row
  // 6.
  if (auto next = DataBase::getWizardDataWithId(safeAdd(client().wizard.id, 1))) return next;
  const auto& table = DataBase::wizardTable();
  if (table.empty()) return std::nullopt;
  // Past the end of the table the last row stands in, so screens still have something to draw.
  // Callers that would spend or show costs must also ask isComplete(), since the returned row is
  // then already done. Nothing is returned only for an empty table.
  return table.back();
}

bool TotemLayer::isComplete() {
  const auto& table = DataBase::wizardTable();
  // An empty table counts as not complete, which also keeps back() from being called on it.
  return !table.empty() && client().wizard.id >= table.back().id;
}

// Takes the totals from the last finished row, not from the step in progress. Before any row is
// finished, each attribute is listed with 0.
std::vector<std::string> TotemLayer::attributeLines() {
  const std::optional<WizardData> done = DataBase::getWizardDataWithId(client().wizard.id);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < WizardData::totalledAttributes.size(); ++i) {
    lines.push_back(
        Utility::getAttStringWithType(WizardData::totalledAttributes[i], done ? done->attributeTotals[i] : 0, true));
  }
  return lines;
}

void TotemLayer::event_getinfo() {
  // The current wizard goes on view first, matching the entry that createWizardList marks as
  // selected.
  if (const auto step = target()) browsedType_ = step->type;
  refresh_info();
  createWizardList();
}

// Redraws the balances alone, so it can answer frequent changes without rebuilding the figure or
// the list.
void TotemLayer::refreshVarInfo() {
  setText("lab_gold", Utility::getCurGlod());
  setText("lab_diamond", Utility::getCurDia());
  setText("lab_holy_water", client().getMyIntVar(var::holyWater));
  setText("lab_blue_energy", client().getMyIntVar(var::blueEng));
  setText("lab_red_energy", client().getMyIntVar(var::redEng));
}

void TotemLayer::refresh_info() {
  const std::optional<WizardData> step = target();
  if (!step) return;
  const WizardInfo& totem = client().wizard;
  // The price follows the number of holy water rewards already taken, and stays at the last
  // configured price once the list runs out.
  setText("lab_holy_water_price", atClamped(g_wizard_vHolyWater, totem.rewardNum));
  setText("lab_wizard_name", typeName(step->type));
  setText("lab_wizard_grade", word("totemWord.plist", "grade", step->grade));
  showFigure(step->type);
  const bool complete = isComplete();
  // A step in progress has its own orb still dark: a target of level 5 lights orbs 0 to 3. When
  // all is complete the last row itself is done, so level 8 lights all eight.
  showOrbs(step->type, complete ? step->level : step->level - 1);
  if (complete) {
    setVisible("layer_addexp", false);
    setVisible("layer_evo", false);
  } else if (step->level < lastLevel) {
    // Levels 1 to 7 are reached by feeding; level 8 is reached by the evolve in the other branch.
    showFeeding(*step);
  } else {
    showEvolve(*step);
  }
}

void TotemLayer::showFigure(int type) {
  Node* holder = node("coat_bg");
  // The old figure is removed by tag first, or figures would pile up with each refresh.
  holder->removeChildByTag(figureTag);
  auto figure = ActionSprite::spriteWithActionFile("ui-wushi.act");
  figure->playAni(PlayMode::Loop);
  // The animation is the same for all types; its two parts, children tagged 1 and 2, get the
  // pictures of the given type.
  for (int part = 1; part <= 2; ++part) {
    Utility::resetSpriteTexture(
        figure->childByTag<Sprite>(part),
        Utility::getImagePath("wushi/wushi" + std::to_string(type) + "_" + std::to_string(part) + ".png"));
  }
  figure->setTag(figureTag);
  Utility::addChildInCenterPos(holder, std::move(figure));
}

void TotemLayer::showOrbs(int type, int litBelow) {
  for (int orb = 0; orb < orbCount; ++orb) {
    auto* sprite = dynamic_cast<Sprite*>(orbs_[orb]);
    orbs_[orb]->setVisible(true);
    // Clears the flash that act_qiu2 hangs on an orb. That is why the effect chains wait 1.1
    // seconds between the flash and their closing redraw.
    orbs_[orb]->removeAllChildren();
    Utility::resetSpriteTexture(sprite, Utility::getImagePath("wushi/qiu0" + std::to_string(type) + ".png"));
    if (orb < litBelow) {
      Utility::setSpriteNormalTexture(sprite);
    } else {
      Utility::setSpriteGrayTexture(sprite);
    }
  }
}

void TotemLayer::showFeeding(const WizardData& step) {
  const WizardInfo& totem = client().wizard;
  setVisible("layer_addexp", true);
  setVisible("layer_evo", false);
  setText("lab_exp", expText(totem.exp, step));
  bar_->setPercentage(percentOf(totem.exp, step.expNeeded));
  const int allowed = goldFeedsAllowed();
  // Shows the feeds left: with 5 allowed and 2 used it is 3, and the button stays enabled. The
  // button's state is what holds the gold allowance, as handleAddexp checks the gold balance but
  // not the count.
  setText("lab_addexp1_limit", word("totemWord.plist", "gold_addexp_limit", safeSubtract(allowed, totem.goldNum)));
  // With no allowance configured, there is nothing to feed with gold.
  setEnabled("btn_addexp1", totem.goldNum < allowed);
  setText("lab_addexp1_price", "x" + std::to_string(step.goldPerFeed));
  setText("lab_addexp2_price", "x" + std::to_string(step.blueEnergyPerFeed));
  setText("lab_addexp3_price", "x" + std::to_string(step.redEnergyPerFeed));
}

// Fills both material slots and records their ids in shownItems_, which taps on the slots and
// askItemCounts rely on.
void TotemLayer::showEvolve(const WizardData& step) {
  setVisible("layer_addexp", false);
  setVisible("layer_evo", true);
  setText("lab_evo_price", "x" + std::to_string(step.evolveGold));
  for (int index = 0; index < 2; ++index) {
    const WizardData::Material& material = step.evolveMaterials[index];
    Node* slot = node(index == 0 ? "evo_item1" : "evo_item2");
    // Takes out the icon of an earlier refresh, so a slot holds one icon at a time.
    slot->removeChildByTag(itemIconTag);
    Owned<Sprite> icon = Utility::createItemIcon(Utility::getItemType(material.itemId), material.itemId);
    if (icon) icon->setTag(itemIconTag);
    Utility::addChildInCenterPos(slot, std::move(icon));
    shownItems_[index] = material.itemId;
    const std::string suffix = std::to_string(index + 1);
    Node* count = node("lab_item" + suffix + "_num");
    count->parent()->setVisible(true);
    setText(count, material.count);
    // The first evolve panel of the layer asks for both counts even if they are known; later ones
    // ask just for counts still unknown, which are negative.
    if (firstRefresh_ || Utility::getItemNum(material.itemId) < 0) ItemInfoRequests::sendGetItemNum(material.itemId);
    // Comes after the icon is added, because the grey or normal drawing is applied to the slot's
    // children.
    showItemCount(index, step);
  }
  firstRefresh_ = false;
}

// Draws owned against needed and greys a slot that falls short. An unknown count of -1 with 5
// needed reads as 0/5 and grey. The result tells whether the count was known.
bool TotemLayer::showItemCount(int index, const WizardData& step) {
  const WizardData::Material& material = step.evolveMaterials[index];
  const int known = Utility::getItemNum(material.itemId);
  const int owned = std::max(known, 0);
  const std::string suffix = std::to_string(index + 1);
  setText("lab_itemname" + suffix,
          Utility::getItemName(material.itemId) + " " + std::to_string(owned) + "/" + std::to_string(material.count));
  auto* slot = node<Sprite>("evo_item" + suffix);
  if (owned < material.count) {
    Utility::setSpriteChildrenGrayTexture(slot, true);
  } else {
    Utility::setSpriteChildrenNormalTexture(slot, true);
  }
  return known >= 0;
}

void TotemLayer::refresh_itemnum() {
  const std::optional<WizardData> step = target();
  // Counts can change while feeding or after the last step, when no evolve materials are on show.
  if (!step || step->level != lastLevel || isComplete()) return;
  for (int index = 0; index < 2; ++index) {
    // Skips a material whose count is still unknown, leaving its slot as showEvolve drew it.
    if (Utility::getItemNum(step->evolveMaterials[index].itemId) >= 0) showItemCount(index, *step);
  }
}

void TotemLayer::handleAddexp(int type) {
  const std::optional<WizardData> step = target();
  // Feeding belongs to levels below 8 of an unfinished totem; a tap in any other state sends
  // nothing.
  if (!step || step->level >= lastLevel || isComplete()) return;
  if (type == 1 && Utility::getCurGlod() < step->goldPerFeed) return GlobalEvent::handleNotEnoughGold();
  if ((type == 2 && client().getMyIntVar(var::blueEng) < step->blueEnergyPerFeed) ||
      (type == 3 && client().getMyIntVar(var::redEng) < step->redEnergyPerFeed)) {
    return Utility::showWarningWithKey("common_12");
  }
  WizardRequests::sendWizardAddExp(type);
}

// Plays the result of a feed. The stored totem already holds the state after it, so the bar's new
// value is worked out from prevExp and a comparison with prevLevel tells whether a level was
// gained.
void TotemLayer::event_addexp() {
  const WizardInfo& totem = client().wizard;
  const std::optional<WizardData> step = target();
  // Without a step there is nothing to animate against, so the chain goes straight to its end.
  if (!step) return addexp_end();
  Utility::showGetItem(
      {.type = RewardType::Experience, .amount = totem.addExp},
      {.multiplier = std::max(totem.crit, 1), .at = bar_->parent()->toWorld(bar_->parent()->size().at(anchor::top))});
  // A crit of 0 is taken as 1, here and in the reward display above, so an ordinary feed still
  // counts once.
  const int reached = steppedValue(totem.prevExp, totem.addExp, std::max(totem.crit, 1));
  setText("lab_exp", expText(reached, *step));
  bar_->runAction(act::progressTo(barSeconds, percentOf(reached, step->expNeeded)));
  // No new level: the chain ends after the bar has filled, with no sparks and no orb.
  if (totem.level == totem.prevLevel) {
    after("addexp_end", barSeconds * 2, [this](float) { addexp_end(); });
    return;
  }
  auto light = ActionSprite::spriteWithActionFile("ui-xuetiao-guang.act");
  ActionSprite* shown = bar_->parent()->addChild(std::move(light), bar_->z() + 1);
  shown->setPosition(bar_->position());
  // The light waits out the 0.2 seconds in which the bar fills, then flashes over it, one depth
  // above.
  shown->playAniDelay(barSeconds, PlayMode::Once, true);
  after("addexp_particle", barSeconds * 2, [this](float) { addexp_particle(); });
}

// Second stage of a feed that gained a level: sets the bar to the stored experience, then sends
// sparks to the orb just reached.
void TotemLayer::addexp_particle() {
  const std::optional<WizardData> step = target();
  const WizardInfo& totem = client().wizard;
  if (step) {
    setText("lab_exp", expText(totem.exp, *step));
    bar_->setPercentage(percentOf(totem.exp, step->expNeeded));
  }
  // Levels count from 1 and orbs from 0, so level 3 aims at orb 2. The clamp keeps the index
  // inside orbs_ even for level 0.
  const int orb = std::clamp(safeSubtract(totem.level, 1), 0, orbCount - 1);
  Node* holder = bar_->parent();
  Particles* sparks = holder->addChild(Particles::create("particle/UI-texiao/ui-wushilizi.plist"), 0, feedEffectTag);
  sparks->setPosition(centreIn(*bar_, *holder));
  // Runs 0.2 seconds of flight, 0.2 of pause, the orb's flash, and 1.1 seconds for it to be seen.
  // addexp_end has to stand last, since it removes the sparks that carry this sequence.
  sparks->runAction(act::sequence(act::moveTo(barSeconds, centreIn(*orbs_[orb], *holder)), act::delay(0.2f),
                                  act::call([this] { act_qiu2(); }), act::delay(1.1f),
                                  act::call([this] { addexp_end(); })));
}

void TotemLayer::addexp_end() {
  // Feeds without a new level never made sparks; there is then nothing under this tag to remove.
  bar_->parent()->removeChildByTag(feedEffectTag);
  refresh_info();
  createWizardList();
  refreshVarInfo();
}

// The orb of the level just reached lights up.
void TotemLayer::act_qiu2() {
  const int orb = safeSubtract(client().wizard.level, 1);
  // Unlike the flight of the sparks, which clamps, a level without an orb shows no flash at all.
  if (orb < 0 || orb >= orbCount) return;
  showOneAttr(orb);
  auto flash = ActionSprite::spriteWithActionFile("ui-wushi-qiu-2.act");
  ActionSprite* shown = orbs_[orb]->addChild(std::move(flash));
  shown->setPosition(orbs_[orb]->size().at(anchor::centre));
  shown->playAni(PlayMode::Once);
}

// Floats the orb's attribute upwards by 50 points in a second and hides it. The label stays as a
// hidden child until the next bubble in the same parent or the removal in run() takes it out.
void TotemLayer::showOneAttr(int orb) {
  const std::optional<WizardData> step = target();
  if (!step) return;
  const std::optional<WizardData> row = DataBase::getWizardData(step->type, step->grade, orb + 1);
  if (!row) return;
  Node* parent = orbs_[orb]->parent();
  parent->removeChildByTag(bubbleTag);
  auto text = Utility::createWord(Utility::getAttStringWithType(row->attributeType, row->attributeValue, true),
                                  "Helvetica", 25, attributeGreen);
  text->setAnchor(anchor::bottom);
  // Places the text on the orb's top edge whatever its anchor: a height of 40 with an anchor of
  // 0.5 adds 20 to the position.
  text->setPosition(orbs_[orb]->position() + Point{0, orbs_[orb]->height() * (1 - orbs_[orb]->anchor().y)});
  Label* shown = parent->addChild(std::move(text), 3, bubbleTag);
  shown->runAction(act::sequence(act::moveBy(1, {0, 50}), act::hide()));
}

void TotemLayer::handleOneAttr(int orb) {
  const std::optional<WizardData> step = target();
  if (!step) return;
  // The current wizard shows the values of the grade in progress; an older one shows its last
  // grade, the same grade that showOldWizard displays.
  const std::optional<WizardData> row = step->type == browsedType_
                                            ? DataBase::getWizardData(step->type, step->grade, orb + 1)
                                            : DataBase::getWizardData(browsedType_, lastLevel, orb + 1);
  if (!row) return;
  Node* parent = orbs_[orb]->parent();
  parent->removeChildByTag(bubbleTag);
  Owned<Layer> panel = Utility::createBg({180, 32}, false);
  panel->setAnchor(anchor::bottom);
  const Point top = orbs_[orb]->position() + Point{0, orbs_[orb]->height() * (1 - orbs_[orb]->anchor().y)};
  // The last orb's panel sits 8 points lower than the others; -90 is half the panel's width of
  // 180.
  panel->setPosition(top + Point{-90, orb == orbCount - 1 ? -8.0f : 0.0f});
  Utility::addChildInCenterPos(
      panel.get(), Utility::createWord(Utility::getAttStringWithType(row->attributeType, row->attributeValue, true),
                                       "Helvetica", 20, attributeGreen));
  parent->addChild(std::move(panel), 3, bubbleTag);
  // Starts the clock by which run() takes the panel away; tapping another orb starts it afresh.
  bubbleShownAt_ = Utility::getCurrentTime();
}

void TotemLayer::handleEvoItem(int index) {
  // An id of 0 means the slot has not been filled, or was cleared when an evolve ended.
  if (shownItems_[index] > 0) Utility::preShowItemInfo(shownItems_[index], this);
}

void TotemLayer::eventShopItemGot(const ItemRef& item) {
  if (item) Utility::createItemInfoLayer(this, item);
}

void TotemLayer::handleEvo() {
  const std::optional<WizardData> step = target();
  if (!step || step->level != lastLevel || isComplete()) return;
  const bool short_ = std::ranges::any_of(step->evolveMaterials, [](const WizardData::Material& material) {
    // An unknown count is negative and so counts as short, which holds the evolve back until the
    // number has arrived.
    return Utility::getItemNum(material.itemId) < material.count;
  });
  if (short_) return Utility::showWarningWithKey("common_12");
  if (Utility::getCurGlod() < step->evolveGold) return GlobalEvent::handleNotEnoughGold();
  // Set before sending, so that a refusal naming no command is recognised as this evolve's. The
  // button stays disabled until upgrade_end or event_upgradeFailed enables it again, which
  // prevents a second request in between.
  evolving_ = true;
  setEnabled("btn_evo", false);
  WizardRequests::sendWizardUpgrade();
}

void TotemLayer::event_upgradeFailed() {
  evolving_ = false;
  setEnabled("btn_evo", true);
}

// Asks again for the materials last shown. Slots not filled yet hold 0 and are passed over.
void TotemLayer::askItemCounts() {
  for (int id : shownItems_) {
    if (id > 0) ItemInfoRequests::sendGetItemNum(id);
  }
}

void TotemLayer::event_upgrade() {
  // Must come before upgrade_end, which clears shownItems_: these are still the ids of the
  // materials just used.
  askItemCounts();
  const std::optional<WizardData> step = target();
  // An evolve can move on to the next type, so the view follows the step now in progress.
  if (step) browsedType_ = step->type;
  Node* button = node("btn_evo");
  Node* holder = button->parent();
  Particles* sparks =
      holder->addChild(Particles::create("particle/UI-texiao/ui-huangguanglizi.plist"), 9999, evolveEffectTag);
  sparks->setPosition(centreIn(*button, *holder));
  const WizardInfo& totem = client().wizard;
  // Level 8 of grade 8 finishes a type: the sparks fly to the figure instead of an orb, and the
  // figure's change plays 0.3 seconds before the redraw.
  if (totem.grade == lastLevel && totem.level == lastLevel) {
    sparks->runAction(act::sequence(
        act::moveTo(0.3f, centreIn(*node("coat_bg"), *holder)), act::call([this] { act_qiu2(); }), act::delay(1.1f),
        act::call([this] { showTongrenAct(); }), act::delay(0.3f), act::call([this] { upgrade_end(); })));
    return;
  }
  const int orb = std::clamp(safeSubtract(totem.level, 1), 0, orbCount - 1);
  // The ordinary evolve takes 0.3 seconds of flight and 1.1 for the flash. As with feeding, the
  // closing call removes the sparks and so comes last.
  sparks->runAction(act::sequence(act::moveTo(0.3f, centreIn(*orbs_[orb], *holder)), act::call([this] { act_qiu2(); }),
                                  act::delay(1.1f), act::call([this] { upgrade_end(); })));
}

// The totem's figure changes into the next type's.
void TotemLayer::showTongrenAct() {
  // Plays over the old figure; the new one is put in by the refresh_info of upgrade_end.
  auto change = ActionSprite::spriteWithActionFile("ui-tongrenzhuanwaitaoTX.act");
  change->setZ(1);
  ActionSprite* shown = Utility::addChildInCenterPos(node("coat_bg"), std::move(change));
  shown->playAni(PlayMode::Once);
  Utility::playSoundEffect("tongren2.wav");
}

// The lines are built at each opening, so the panel shows the totals as they stand then.
void TotemLayer::handleBrowse() { browse_->open(attributeLines()); }

void TotemLayer::upgrade_end() {
  evolving_ = false;
  setEnabled("btn_evo", true);
  node("btn_evo")->parent()->removeChildByTag(evolveEffectTag);
  // Taps on the slots open nothing from here until showEvolve fills them for a later evolve.
  shownItems_ = {};
  refresh_info();
  createWizardList();
  refreshVarInfo();
}

// Holy water is taken without asking: its price is shown beside the button.
void TotemLayer::handleHolyWater() { WizardRequests::sendWizardReward(); }

void TotemLayer::event_reward() {
  // The reward may have changed how many of the shown materials the player owns.
  askItemCounts();
  const WizardInfo& totem = client().wizard;
  Utility::showGetActivityItem(totem.reward, 0, std::max(totem.rewardCrit, 1));
  // Redraws the holy water price, which depends on the rewards taken so far.
  refresh_info();
  refreshVarInfo();
}

/// The free holy water waits until a moment of the server's clock.
void TotemLayer::showFreeWait() {
  Node* holder = node("lab_free_cd");
  auto time = Utility::createWord("", "Helvetica", 20, countdownOrange);
  time->setAnchor(anchor::left);
  time->setPosition(holder->size().at(anchor::right));
  // Given as a function, so each call works from the current freeTime and not from the one at
  // opening. A freeTime of 1000 at server time 940 leaves 60 seconds.
  const auto untilFree = [] {
    return Countdown{.seconds = safeSubtract(client().wizard.freeTime, Utility::getCurrentServerTime()),
                     .recvTime = Utility::getCurrentTime()};
  };
  ticking::countdown(*holder->addChild(std::move(time)), untilFree, [this](int left) {
    // The two panels exclude each other: the free button at 0, the priced one while time is left.
    setVisible("layer_free_holy_water", left == 0);
    setVisible("layer_holy_water", left > 0);
  });
}

void TotemLayer::run() {
  // A time of 0 means no tapped bubble is waiting. The check runs once a second, so a bubble lasts
  // from 3 to about 4 seconds.
  if (bubbleShownAt_ != 0 && Utility::getCurrentTime() - bubbleShownAt_ >= bubbleSeconds) {
    for (Node* orb : orbs_) orb->parent()->removeChildByTag(bubbleTag);
    bubbleShownAt_ = 0;
  }
}

void TotemLayer::createWizardList() {
  const std::optional<WizardData> step = target();
  if (!step) return;
  list_->removeAllSubNode(false);
  // Rebuilds one entry for each type up to the one after the current. With type 3 in progress, 1
  // and 2 are plain, 3 is selected and 4 is grey; at type 8 nothing follows.
  for (int type = 1; type <= std::min(step->type + 1, orbCount); ++type) {
    auto entry = make<WizardItemLayer>(type);
    if (!entry->init()) continue;
    // Lets a touch on an entry pass on to the list, which needs it for scrolling and for the tap
    // set below.
    entry->setSwallowTouches(false);
    WizardItemLayer* added = list_->addSubNode(std::move(entry));
    if (type == step->type) {
      added->selected();
    } else if (type < step->type) {
      added->unselected();
    } else {
      added->setGrayTexture();
    }
    list_->addTouchCallFunc(added->node("icon_kuang"), [this, type] { handleWizard(type - 1); });
  }
  list_->resetScrollLayerPos(ScrollEnd::End);
}

// Searches by type, not by position, because an entry whose layout failed is missing from the
// list. Returns null when the type has none.
WizardItemLayer* TotemLayer::entryOf(int type) const {
  for (int index = 0; index < list_->getSubNodeCount(); ++index) {
    auto* entry = dynamic_cast<WizardItemLayer*>(list_->getSubNodeByIndex(index));
    if (entry && entry->type() == type) return entry;
  }
  return nullptr;
}

void TotemLayer::handleWizard(int index) {
  const int type = index + 1;
  const std::optional<WizardData> step = target();
  // A tap on the wizard already on view changes nothing.
  if (!step || type == browsedType_) return;
  if (type > step->type) return Utility::showInfoWithKey("wizard_lock");
  // Has to run before browsedType_ changes, as that is how the entry losing its selection is
  // found.
  if (WizardItemLayer* previous = entryOf(browsedType_)) previous->unselected();
  browsedType_ = type;
  if (type == step->type) {
    // Going back to the current wizard brings back its lit orbs and its feeding or evolve panel,
    // which showOldWizard had hidden.
    refresh_info();
  } else {
    showOldWizard(type);
  }
  if (WizardItemLayer* chosen = entryOf(type)) chosen->selected();
}

void TotemLayer::showOldWizard(int type) {
  // A finished wizard is read from its last row, grade 8 and level 8. If the table lacks that row,
  // the screen keeps what it showed.
  const std::optional<WizardData> row = DataBase::getWizardData(type, lastLevel, lastLevel);
  if (!row) return;
  setText("lab_wizard_name", typeName(type));
  setText("lab_wizard_grade", word("totemWord.plist", "grade", row->grade));
  showFigure(type);
  // All orbs are lit, and both panels go away below, because a finished wizard takes no more
  // feeding or evolving.
  showOrbs(type, orbCount);
  setVisible("layer_addexp", false);
  setVisible("layer_evo", false);
}
