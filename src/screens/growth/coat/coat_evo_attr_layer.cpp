/*
 * Shows one coat's three attribute values with their pending changes, its eight skill cells and
 * the price of a new roll, and sends what the player decides. The screen keeps only the coat's bag
 * position and looks the coat up again in each handler, so a reply that swaps the item is picked
 * up by itself. The ticked locks and the chosen kind feed the price fields, which handleActivate
 * puts into words and sendActivate compares with the wallet. Requests leave from small send steps,
 * and the events bound in init redraw the wallet, the attributes or the skills.
 */
#include "screens/growth/coat/coat_evo_attr_layer.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/items/skill_arguments.h"
#include "client/player/offers.h"
#include "client/player/variables.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/coat_looks.h"
#include "core/config/equipment.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// Slots count from 0 here and from 1 in the layout, so slot 0 is the node skill1 and slot 7 is
// skill8.
constexpr int slotCount = 8;
constexpr int attributeCount = 3;
constexpr int kindCount = 4;
constexpr Color valueColor{243, 233, 202};
constexpr int valueSize = 20;
// The entry in vEvoSkillLockList that marks a slot as locked; another value, or no entry, reads as
// unlocked.
constexpr int lockedSlot = 1;

std::string coatWord(std::string_view key) { return word("coatEvoWord.plist", key); }

// The kind must lie in 0 to 3, since it indexes the array unchecked. The array holds references to
// the price lists, not copies, so it shows whatever those lists hold at the time of the call.
const std::vector<int>& costsOf(int kind) {
  static const std::array<std::reference_wrapper<const std::vector<int>>, kindCount> kinds{
      std::cref(g_coatevo_vActivateCurrency1), std::cref(g_coatevo_vActivateCurrency2),
      std::cref(g_coatevo_vActivateCurrency3), std::cref(g_coatevo_vActivateCurrency4)};
  return kinds[static_cast<std::size_t>(kind)];
}

int own(std::string_view variable) { return PlayerVariables::getMyIntVar(variable); }

void showValue(Node* place, const std::string& text) {
  Utility::refreshNodeWithString(place, text, 10, valueColor, valueSize);
}

constexpr std::string_view gainArrow = "world-vs/lvjian.png", lossArrow = "world-vs/hongjian.png";

/// Up for a gain, down for a loss, nothing when it stays.
void showArrow(UILayer& screen, std::string_view name, int change) {
  auto* arrow = screen.node<Sprite>(name);
  arrow->setVisible(change != 0);
  if (change != 0) Utility::resetSpriteTexture(arrow, Utility::getImagePath(change > 0 ? gainArrow : lossArrow));
}

constexpr std::string_view lockedCell = "skill/ji-lock.png", lockedSkillMark = "ui_bag/bagnew-4.png",
                           openCell = "skill/ji-9.png", closedCell = "pet/bet-lock.png";

}  // namespace

void CoatEvoAttrLayer::preload(PreloadList& list) {
  list.addImages({std::string(lockedCell), std::string(lockedSkillMark), std::string(openCell), std::string(closedCell),
                  std::string(gainArrow), std::string(lossArrow)});
  Choice::preloadBoxes(list);
}

// An item that is not an EmhCoat leaves position_ empty; coat() then gives null, and the handlers
// that need a coat return early.
CoatEvoAttrLayer::CoatEvoAttrLayer(ItemRef coat) {
  if (const auto evolved = itemAs<EmhCoat>(coat)) position_ = evolved->iPos;
}

// May be null, so callers test the result before they use it. They also call it again after a
// question has been answered, rather than holding on to the pointer from before.
std::shared_ptr<const EmhCoat> CoatEvoAttrLayer::coat() const {
  return position_ ? client().bag.getItemByPos<EmhCoat>(*position_) : nullptr;
}

bool CoatEvoAttrLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::CoatEvoAttr))) return false;
  coverFather();
  // The three start hidden through their parents. event_refresh_attr later shows either activate
  // or the save and cancel pair, so without a coat none of them appears.
  for (const char* button : {"btn_activate", "btn_save", "btn_cancel"}) node(button)->parent()->setVisible(false);
  bindButtons();
  listen(event::refreshRoleInfo, &CoatEvoAttrLayer::event_refresh_gold);
  listen(event::coatEvoAttr, &CoatEvoAttrLayer::event_refresh_attr);
  listen(event::coatEvoSkill, &CoatEvoAttrLayer::event_refresh_skill);
  // The name, level and figure are drawn only here; the skills and attributes are drawn again
  // whenever their events fire.
  if (coat()) {
    event_refresh();
    event_refresh_skill();
    event_refresh_attr();
  }
  // handleActType is called outright as well, because the price fields are 0 until it has read the
  // first kind's list.
  kinds_.choose(0);
  handleActType(0);
  event_refresh_gold();
  Utility::checkTeach(*this);
  return true;
}

void CoatEvoAttrLayer::bindButtons() {
  onTap("btn_close", &CoatEvoAttrLayer::handleClose);
  onTap("btn_help", &UILayer::handleHelp);
  onTap("btn_reset", &CoatEvoAttrLayer::handleReset);
  onTap("btn_skills", &CoatEvoAttrLayer::handleSkills);
  onTap("btn_activate", &CoatEvoAttrLayer::handleActivate);
  onTap("btn_save", &CoatEvoAttrLayer::handleSave);
  onTap("btn_cancel", &CoatEvoAttrLayer::handleCancel);
  for (int slot = 0; slot < slotCount; ++slot) {
    // The closure takes slot by value, since the loop variable is gone by the time of a tap.
    onTap(fmt::format("skill{}", slot + 1), [this, slot] { handleSkill(slot); });
  }
  for (int attribute = 0; attribute < attributeCount; ++attribute) {
    // The new state of the box is ignored: handleLock counts the ticks of all three boxes itself.
    locks_[static_cast<std::size_t>(attribute)].bindBox(*this, fmt::format("icon_lock{}", attribute + 1),
                                                        Choice::tickBox(),
                                                        [this, attribute](bool) { handleLock(attribute); });
  }
  kinds_.bind(*this, Choice::numbered("icon_act", 1, kindCount), Choice::dot(),
              [this](int kind) { handleActType(kind); });
}

void CoatEvoAttrLayer::event_refresh() {
  const auto shown = coat();
  if (!shown) return;
  setText("lab_name", shown->sName);
  setText("lab_lv", fmt::format("+{}", shown->iEvolveLevel));
  setText("lab_reset_gold", g_coatevo_iResetGold);
  showFigure(node("coat_pos"),
             CoatFigure{.coatId = Utility::getSuperCoatId(shown->iCoatId, shown->iUpLevel), .evolved = shown->isEvolve},
             {.at = {0.5f, 0.8f}, .scale = 0.7f});
}

void CoatEvoAttrLayer::event_refresh_gold() {
  setText("lab_gold", own(var::gold));
  setText("lab_dia", own(var::diamond));
  setText("lab_spirit", own(var::spirit));
}

void CoatEvoAttrLayer::event_refresh_attr() {
  // A change of spirit alone tells nobody: the reply that spent it redraws the wallet.
  event_refresh_gold();
  const auto shown = coat();
  if (!shown) return;
  const std::array<int, attributeCount> values{shown->iCoatStr, shown->iCoatAgi, shown->iCoatSta};
  const std::array<int, attributeCount> changes{shown->iStrAdd, shown->iAgiAdd, shown->iStaAdd};
  // Signed overflow is undefined in C++, so the sums go through safeAdd. Values 100, 120 and 80
  // with changes 5, -3 and 0 give a total of 300 and a new total of 302.
  const int total = safeAdd(safeAdd(values[0], values[1]), values[2]);
  const int newTotal = safeAdd(total, safeAdd(safeAdd(changes[0], changes[1]), changes[2]));
  showValue(node("flag_attr"), std::to_string(total));
  showValue(node("flag_newattr"), std::to_string(newTotal));

  // Level 1 reads entry 0. Where the table has no entry for the level, the text ends in a bare
  // slash, as in "120/" instead of "120/200".
  const int* maximum = findAt(g_coatevo_vAttrMax, shown->iEvolveLevel - 1);
  const std::string ofMaximum = maximum ? fmt::format("/{}", *maximum) : "/";
  static constexpr std::array<const char*, attributeCount> names{"strength", "agility", "stamina"};
  static constexpr std::array<const char*, attributeCount> arrows{"flag_str_arrow", "flag_agi_arrow", "flag_sta_arrow"};
  for (std::size_t k = 0; k < attributeCount; ++k) {
    showValue(node(fmt::format("flag_{}", names[k])), std::to_string(values[k]) + ofMaximum);
    showValue(node(fmt::format("flag_{}2", names[k])), std::to_string(changes[k]));
    showArrow(*this, arrows[k], changes[k]);
  }
  // This arrow follows the sum alone: changes of 5 and -5 cancel out and show none here, though
  // both of their rows have one.
  showArrow(*this, "flag_new_arrow", newTotal - total);

  // One change other than 0 is enough to make a roll pending, even if the three add up to 0. Until
  // it is saved or cancelled, activate stays hidden, so a second roll can't be started from here.
  const bool pending = changes != std::array<int, attributeCount>{};
  node("btn_activate")->parent()->setVisible(!pending);
  node("btn_save")->parent()->setVisible(pending);
  node("btn_cancel")->parent()->setVisible(pending);
}

void CoatEvoAttrLayer::event_refresh_skill() {
  const auto shown = coat();
  if (!shown) return;
  const std::vector<int>& skills = shown->vEvoSkillList;
  for (int slot = 0; slot < slotCount; ++slot) {
    auto* cell = node<Sprite>(fmt::format("skill{}", slot + 1));
    // Redraws come with every skill event, so the old icons and marks go first or they would pile
    // up in the cell.
    cell->removeAllChildren();
    const int* skill = findAt(skills, slot);
    // A list shorter than eight leaves the remaining cells with the lock picture.
    if (!skill) {
      Utility::addChildInCenterPos(cell, piece::image(lockedCell));
      continue;
    }
    if (*skill > 0) {
      Utility::addChildInCenterPos(cell, Utility::createCoatEvolveSkillIcon(*skill));
      // The locks stand in a list of their own, matched to the skills by slot, and it may be the
      // shorter of the two.
      const int* lock = findAt(shown->vEvoSkillLockList, slot);
      if (lock && *lock == lockedSlot) {
        auto mark = piece::image(lockedSkillMark);
        mark->setScale(0.5f);
        Utility::addChildByAnchorPos(cell, std::move(mark), {0.2f, 0.8f}, {});
      }
      continue;
    }
    // An entry of 0 or less is a slot without a skill, and the level table tells whether it is
    // open. If 5 is needed, a coat at level 5 gets the open picture, and one at level 4 gets the
    // closed picture with the 5 written on it.
    const int* needed = findAt(g_coatevo_vSkillLv, slot);
    if (!needed) continue;
    if (shown->iEvolveLevel >= *needed) {
      // This changes the cell's own texture, which removeAllChildren does not touch, while skill
      // icons are laid over it as children.
      Utility::resetSpriteTexture(cell, Utility::getImagePath(openCell));
      continue;
    }
    Utility::resetSpriteTexture(cell, Utility::getImagePath(closedCell));
    Utility::addChildInCenterPos(
        cell, Utility::createWord(word("petWord.plist", "open", *needed), {70, 0}, engine::TextAlign::centre,
                                  "Helvetica", 18, engine::color::black));
  }
}

void CoatEvoAttrLayer::handleSkills() { openPopupOn(*this, LayerId::CoatEvoAllSkillContent, PopupOpenStyle::Pop); }

void CoatEvoAttrLayer::handleSkill(int slot) {
  const auto shown = coat();
  if (!shown) return;
  // Empty slots and slots past the end of the list do not react to a tap.
  const int* skill = findAt(shown->vEvoSkillList, slot);
  if (!skill || *skill <= 0) return;
  const int* lock = findAt(shown->vEvoSkillLockList, slot);
  openPopupOn(
      *this, LayerId::CoatEvoSkillInfo, PopupOpenStyle::Pop,
      CoatEvoSkillArg{.skill = *skill, .slot = slot, .coatPos = shown->iPos, .locked = lock && *lock == lockedSlot});
}

// At most two are kept: a third lock lets go of strength, or of agility when strength was the one just locked.
void CoatEvoAttrLayer::handleLock(int attribute) {
  // A lambda, because the count is taken twice: the tick taken off in between lowers it from three
  // to two, and the price must use the later count.
  const auto locked = [this] { return static_cast<int>(std::ranges::count_if(locks_, &Choice::ticked)); };
  if (locked() == attributeCount) locks_[attribute == 0 ? 1 : 0].tick(false);
  // With a lock price of 50, two locks make 100; on a base price of 20 diamonds the label then
  // reads 120.
  lockCost_ = safeMultiply(locked(), g_coatevo_iAttrLockDia);
  setText("lab_act_dia", safeAdd(diamonds_, lockCost_));
}

// A kind whose prices are not all known keeps the prices of the one before.
void CoatEvoAttrLayer::handleActType(int kind) {
  kind_ = kind;
  const std::vector<int>& costs = costsOf(kind);
  // The order in the list is spirit, gold, diamonds, and entries past the third are not read.
  if (costs.size() >= 3) {
    spirit_ = costs[0];
    gold_ = costs[1];
    diamonds_ = costs[2];
  }
  showActivationCosts();
}

void CoatEvoAttrLayer::showActivationCosts() {
  setText("lab_act_gold", gold_);
  setText("lab_act_dia", safeAdd(diamonds_, lockCost_));
  setText("lab_act_spirit", spirit_);
}

void CoatEvoAttrLayer::handleActivate() {
  if (!coat()) return;
  std::string text;
  const auto add = [&](int amount, int item) {
    // Amounts of 0 or less are left out of the sentence. Gold 1000, diamonds 0 and spirit 5 give
    // "1000", the name of gold, the word for "and", "5" and the name of spirit.
    if (amount <= 0) return;
    if (!text.empty()) text += word("confirmWord.plist", "and") + " ";
    text += fmt::format("{} {} ", amount, Utility::getItemName(item));
  };
  add(gold_, itemId::gold);
  // The price of the locks is part of the diamond amount and gets no mention of its own.
  add(safeAdd(diamonds_, lockCost_), itemId::diamond);
  add(spirit_, itemId::spirit);
  Utility::confirmPrice("coatevo_activate", {*this, &CoatEvoAttrLayer::sendActivate}, text);
}

void CoatEvoAttrLayer::sendActivate() {
  // The coat is looked up anew, since it may have been replaced or moved while the question was
  // open.
  const auto shown = coat();
  if (!shown) return;
  // The wallet is tested in the order gold, diamonds, spirit, and the first shortage ends the
  // attempt with its own notice. Owning exactly the price is enough.
  if (own(var::gold) < gold_) return GlobalEvent::handleNotEnoughGold();
  if (own(var::diamond) < safeAdd(diamonds_, lockCost_)) return GlobalEvent::handleNotEnougDia();
  if (own(var::spirit) < spirit_) return Utility::showWarningWithKey("no_spirit");
  // Kinds count from 0 on this screen and from 1 in the request, so kind_ 3 goes out as 4.
  EvolutionRequests::sendCoatActivate(shown->iPos, kind_ + 1, locks_[0].ticked(), locks_[1].ticked(),
                                      locks_[2].ticked());
}

void CoatEvoAttrLayer::handleSave() {
  // Saving asks no question first, unlike cancelling and resetting.
  if (const auto shown = coat()) EvolutionRequests::sendCoatAttrSave(shown->iPos);
}

void CoatEvoAttrLayer::handleCancel() {
  if (!coat()) return;
  Utility::confirmPrice("coatevo_activate_cancel", {*this, [this] {
                                                      // The lookup sits inside the callback so that the
                                                      // position sent is that of the coat held when the
                                                      // player agrees.
                                                      if (const auto shown = coat())
                                                        EvolutionRequests::sendCoatAttrCancel(shown->iPos);
                                                    }});
}

void CoatEvoAttrLayer::handleReset() {
  if (!coat()) return;
  Utility::confirmPrice("coatevo_reset_skill", {*this, &CoatEvoAttrLayer::sendSkillReset}, g_coatevo_iResetGold);
}

void CoatEvoAttrLayer::sendSkillReset() {
  const auto shown = coat();
  if (!shown) return;
  // The gold is counted after the player agrees, so the amount tested is the current one.
  if (own(var::gold) < g_coatevo_iResetGold) return GlobalEvent::handleNotEnoughGold();
  EvolutionRequests::sendCoatReset(shown->iPos);
}

void CoatEvoAttrLayer::handleHelp() { openRules(*this, coatWord("help_coatevo")); }

// Both the preload and the constructor take their settings from here, so what is read ahead
// matches what is listed. It has to be static: the constructor calls it before its base class
// exists.
SkillCatalogue CoatEvoAllSkillContent::catalogue() {
  return {.id = LayerId::CoatEvoAllSkillContent,
          .titleWords = "petWord.plist",
          .titleKey = "skills",
          .skillWords = "skillWord.plist",
          .nameKey = "coatevo_skill_name",
          .descriptionKey = "coatevo_skill_des",
          .first = 1,
          .last = 81,
          .iconFile = Utility::coatEvolveSkillIconFile};
}

CoatEvoAllSkillContent::CoatEvoAllSkillContent() : AllSkillsLayer(catalogue()) {}
