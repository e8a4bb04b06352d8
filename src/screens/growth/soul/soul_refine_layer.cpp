/*
 * Shows the soul bag beside the worn souls of one set, and moves, merges, sorts and locks souls by
 * asking the server. The souls aren't changed here: a request goes out, and the refresh events
 * redraw from client().soul. Position numbers tell bag cells from worn slots, and pickUp and drop
 * choose the list to search by them. A drop that sends a move hides the icon and sets
 * movePending_; the redraw of the worn souls clears it, and event_fail uses it to bring the icon
 * back. The cells must be bound before anything is drawn, as the redraws go through bag_ and
 * body_.
 */
#include "screens/growth/soul/soul_refine_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/soul/soul.h"
#include "client/soul/soul_queries.h"
#include "client/soul/soul_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/soul.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/name_plates.h"
#include "widgets/set_figure.h"

namespace {

// Bag cell k is position 1000 + k, whichever set is shown.
constexpr int firstBagPos = 1000;
// Slot 2 of set 1 is 3000 + 1000 + 2 = 4002. Positions below 3000 count as the bag's in pickUp and
// drop.
constexpr int firstWornPos = 3000, wornPosPerSet = 1000;
/// A worn slot opens every ten levels, the first at level 1.
constexpr int levelsPerSlot = 10;
constexpr int popupZ = 100;
constexpr float paramsDelay = 0.5f;
constexpr Color tipColour{255, 180, 0};

/// The bag's open cells, of its thirty.
int soulCount() { return std::clamp(client().getMyIntVar(var::soulCnt), 0, SoulRefineLayer::bagCells); }

std::string nameWithLevel(const UserSoul& soul) {
  return fmt::format("{} LV{}", Utility::getSoulName(soul.type, soul.attr), soul.lv);
}

/// The icon that a drag lifts has this tag in its cell.
void drawSoul(Node* cell, const UserSoul& soul, int levelPlacement) {
  auto icon = Utility::createSoulIcon(soul.type, soul.lock);
  if (icon) icon->setTag(cellIconTag);
  Utility::addChildInCenterPos(cell, std::move(icon));
  Utility::createSoulLevel(cell, soul.lv, levelPlacement);
  Utility::createSoulName(cell, soul.type, soul.attr);
}

/// Nothing when the price is not known yet.
std::int64_t bagCellsPrice(int firstShut, int lastCell) {
  const SoulState& souls = client().soul;
  std::int64_t price = 0;
  // Cells are priced by their number counted from 1, each dearer than the one before. With
  // exploreParam 10, a price of 5, firstShut 12 and lastCell 14, n runs from 13 to 15 and the sum
  // is (3 + 4 + 5) * 5 = 60.
  for (int n = firstShut + 1; n <= lastCell + 1; ++n) {
    price += std::int64_t{n - souls.exploreParam} * souls.exploreDiamondPrice;
  }
  return price;
}

/// The light that plays over the refinery.
constexpr std::string_view lightEffect = "lianhun2.act";
constexpr std::string_view lockedCell = "skill/ji-lock.png";

}  // namespace

// Gives 1 when a wins and 2 when b does. Type decides before level and level before experience, so
// type 5 at level 1 beats type 4 at level 9. Only full equality is left to aWinsTies.
int compareSoul(const UserSoul& a, const UserSoul& b, bool aWinsTies) {
  if (a.type != b.type) return a.type > b.type ? 1 : 2;
  if (a.lv != b.lv) return a.lv > b.lv ? 1 : 2;
  if (a.exp != b.exp) return a.exp > b.exp ? 1 : 2;
  return aWinsTies ? 1 : 2;
}

// Souls that one-key merging leaves out of its count. The level limit holds for types 3 to 7; a
// soul of another type is left out only by its lock.
bool isLockOrFullLevel(const UserSoul& soul) {
  return soul.lock || (soul.type >= 3 && soul.type <= 7 && soul.lv == g_soul_iMaxLevl);
}

void SoulRefineLayer::preload(PreloadList& list) {
  list.addImages({std::string(soulLevelPlate), std::string(SoulClouds::picture)});
  list.addActionFile(lightEffect);
  preloadSetFigure(list, SetSwitch::activeSet());
  SetSwitch::preload(list);
  // The souls that the bag's answer names, their names' plates, and the cells still to be bought.
  Utility::preloadSoulIcons(list);
  list.addImages({std::string(Utility::soulNamePlate), std::string(lockedCell)});
}

bool SoulRefineLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::SoulRefine))) return false;
  coverFather();
  // The cells take both taps and drags, so a finger that moves must not also open a soul's info.
  setMoveCancelsTap(true);

  bindCells();
  bindButtons();
  auto light = ActionSprite::spriteWithActionFile(lightEffect);
  light->playAni(PlayMode::Loop);
  Node* spot = node("light_effect_ref");
  light->setPosition(spot->position() + Point{0.3f * spot->width(), 0.5f * spot->height()});
  spot->parent()->addChild(std::move(light), -1);

  listen(event::refreshSoulBag, &SoulRefineLayer::refreshSoulInBag);
  listen(event::refreshSoulBody, &SoulRefineLayer::refreshSoulInBody);
  listen(event::fail, &SoulRefineLayer::event_fail);
  // Zero stands for a number not received yet; offerBagCells needs it for the price.
  if (client().soul.exploreParam == 0)
    after("soul_params", paramsDelay, [](float) { SoulRequests::sendExploreGetPara(); });

  // Changing the set redraws the worn souls and the figure. The bag stays, since its positions
  // don't depend on the set.
  sets_.bind(*this, {"layer_switch_soul", "btn_soul"}, [this] {
    refreshSoulInBody();
    refreshFigure();
  });
  refreshFigure();
  // Asked for after the listeners and cells are in place, so the answer can be drawn.
  SoulRequests::sendExploreGetBag();
  clouds_.build(*this, 4);
  Utility::checkTeach(*this);
  return true;
}

void SoulRefineLayer::bindCells() {
  for (int k = 0; k < bagCells; ++k) {
    bag_[k] = node(fmt::format("btn_pos{}", k));
    onTap(bag_[k], [this, k] { showBagSoulInfo(k); });
    onDrag(bag_[k], [this, k] { return pickUp(*bag_[k], firstBagPos + k); });
  }
  for (int k = 0; k < wornSlots; ++k) {
    body_[k] = node(fmt::format("body_pos{}", k));
    onTap(body_[k], [this, k] { showBodySoulInfo(k); });
    // The position is worked out when the drag starts, not here, because the shown set may have
    // changed by then.
    onDrag(body_[k], [this, k] { return pickUp(*body_[k], getSoulPositionBodyStart() + k); });
  }
}

void SoulRefineLayer::bindButtons() {
  onTap("btn_close", &SoulRefineLayer::handleClose);
  onTap("btn_help", &SoulRefineLayer::handleHelp);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::SoulRefine));
  onTap("btn_share", &SoulRefineLayer::handleShare);
  setVisible("btn_share", Utility::isShowShareButton());
  onTap("btn_enter1", &SoulRefineLayer::handleEnterSoulCreate);
  onTap("btn_compose", &SoulRefineLayer::handleCompose);
  onTap("btn_exchange", [this] { openPopupOn(*this, LayerId::SoulExchange, PopupOpenStyle::Pop); });
  onTap("btn_reorder_auto", &SoulRefineLayer::handleReorderAuto);
}

void SoulRefineLayer::handleHelp() { openHelp(*this, HelpType::SoulRefine); }

void SoulRefineLayer::handleEnterSoulCreate() { openPopupInsteadOf(*this, LayerId::SoulCreate); }

void SoulRefineLayer::handleReorderAuto() { SoulRequests::sendExploreSort(); }

void SoulRefineLayer::handleShare() { Middle::screenShot(word("shareWord.plist", "share_soul")); }

int SoulRefineLayer::getSoulPositionBodyStart() const { return firstWornPos + wornPosPerSet * sets_.shownSet(); }

// Drawing

void SoulRefineLayer::refreshSoulInBag() {
  const SoulState& souls = client().soul;
  Utility::refreshNodeWithString(node("lab_tip"), std::to_string(souls.soulPatchCount), 0, tipColour, 20);
  const bool canMerge = souls.soulBag.size() >= 2;
  // A merge takes two souls. This counts locked ones as well; handleCompose looks closer.
  setEnabled("btn_compose", canMerge);
  if (canMerge) Utility::resetSpriteTexture(node<Sprite>("btn_compose"), Utility::getImagePath("soul/lian-button.png"));

  // Clearing the cells also removes an icon hidden by a drop, so a redraw brings it back into
  // view.
  for (Node* cell : bag_) cell->removeAllChildren();
  for (const UserSoul& soul : souls.soulBag) {
    // The range check guards the index into bag_.
    if (soul.pos >= firstBagPos && soul.pos < firstBagPos + bagCells) drawSoul(bag_[soul.pos - firstBagPos], soul, 1);
  }
  // Cells from the first one not yet bought to the end get the lock picture.
  for (int k = soulCount(); k < bagCells; ++k) {
    Utility::addChildInCenterPos(bag_[k], Sprite::createOrEmpty(Utility::getImagePath(lockedCell)))->setScale(0.8f);
  }
}

void SoulRefineLayer::refreshSoulInBody() {
  // The worn souls are drawn afresh here, so no move is left waiting.
  movePending_ = false;
  // This is the index of the last open slot, not a count: levels 1 to 10 give 0 and open slot 0
  // alone, level 11 gives 1, and level 25 gives 24 / 10 = 2, which opens slots 0 to 2.
  const int openSlots = safeSubtract(Utility::getCurLevel(), 1) / levelsPerSlot;
  for (int k = 0; k < wornSlots; ++k) {
    body_[k]->removeAllChildren();
    const bool shut = k > openSlots;
    setEnabled(body_[k], !shut, false);
    if (shut) Utility::addChildInCenterPos(body_[k], Sprite::createOrEmpty(Utility::getImagePath("soul/lian-17.png")));
  }
  for (const UserSoul& soul : client().soul.soulsEquipped) {
    // Souls of the other sets fall outside the range: with set 0 shown, position 4002 gives 1002,
    // and with set 1 shown, 3002 gives -998.
    const int slot = safeSubtract(soul.pos, getSoulPositionBodyStart());
    if (slot >= 0 && slot < wornSlots) drawSoul(body_[slot], soul, 0);
  }
}

void SoulRefineLayer::refreshFigure() {
  showSetFigure(figure_, node("area_role"), sets_.shownSet(), {.at = {0.5f, 0.15f}, .scale = 0.9f});
}

// Acting

void SoulRefineLayer::showBagSoulInfo(int cell) {
  // A soul shows its info, a shut cell is offered for sale, and an open but empty cell does
  // nothing.
  if (const auto soul = client().soul.getSoulByPos(SoulList::Bag, firstBagPos + cell)) return showSoulInfo(*soul);
  if (cell >= soulCount()) offerBagCells(cell);
}

void SoulRefineLayer::showBodySoulInfo(int slot) {
  if (const auto soul = client().soul.getSoulByPos(SoulList::Equipped, getSoulPositionBodyStart() + slot))
    showSoulInfo(*soul);
}

void SoulRefineLayer::showSoulInfo(const UserSoul& soul) {
  Owned<InfoPopup> popup = Utility::createSoulInfoLayer(soul);
  if (!popup) return;
  // The popup's own centre is subtracted, so its middle lands on the middle of the window wherever
  // its origin lies.
  popup->setPosition(toLocal(Utility::getScreenRect().centre()) - popup->getRect().centre());
  // The button keeps a copy of the position, since the soul itself is only borrowed from the
  // caller.
  popup->setBtnCenterCallFunc({*this, [this, pos = soul.pos] { handleSoulLock(pos); }}, true);
  addChild(std::move(popup), popupZ);
}

/// The server turns the lock over.
void SoulRefineLayer::handleSoulLock(int pos) { SoulRequests::sendExploreLock(pos); }

/// The cells from the first shut one up to the one tapped. Their price counts from a number that the server tells
/// first: until it has, nothing is offered, and it is asked again.
void SoulRefineLayer::offerBagCells(int cell) {
  if (client().soul.exploreParam == 0) return SoulRequests::sendExploreGetPara();
  const int first = soulCount();
  // With 12 cells open and cell 14 tapped, 14 + 1 - 12 = 3 cells are offered: 12, 13 and 14.
  Utility::confirmPrice("soul_add_bag", {*this, [this, cell] { sendAddBag(cell); }}, bagCellsPrice(first, cell),
                        cell + 1 - first);
}

// Only the last cell is named in the request, though the price covers all the shut ones up to it.
void SoulRefineLayer::sendAddBag(int cell) { SoulRequests::sendExploreAddBag(firstBagPos + cell); }

void SoulRefineLayer::handleCompose() {
  const std::vector<UserSoul>& bag = client().soul.soulBag;
  if (bag.size() < 2) return;
  const UserSoul* best = nullptr;
  int eligible = 0;
  for (const UserSoul& soul : bag) {
    if (isLockOrFullLevel(soul)) continue;
    ++eligible;
    // On a tie the earlier soul stays the best, because compareSoul is told that its first
    // argument wins.
    if (!best || compareSoul(*best, soul, true) == 2) best = &soul;
  }
  // Two souls in the bag aren't enough if one is locked or at full level. From here on best is
  // set, since at least two souls were counted.
  if (eligible < 2) return Utility::showInfoWithKey("explore_craft_soul");
  // The best soul is named for the prompt alone; the request carries no position.
  Utility::confirmPrice("soul_craft2", {*this, &SoulRefineLayer::sendExploreOneKeyCraft}, nameWithLevel(*best));
}

void SoulRefineLayer::sendExploreOneKeyCraft() { SoulRequests::sendExploreOneKey(SoulRequests::OneKey::Craft); }

/// A move that the server refused without naming it leaves the souls as they were drawn before.
void SoulRefineLayer::event_fail() {
  // Other refusals raise the same event, and without a move under way there is no hidden icon to
  // bring back.
  if (!movePending_) return;
  refreshSoulInBag();
  refreshSoulInBody();
}

// Dragging

std::optional<Cargo> SoulRefineLayer::pickUp(Node& cell, int pos) {
  const SoulList list = pos < firstWornPos ? SoulList::Bag : SoulList::Equipped;
  const auto soul = client().soul.getSoulByPos(list, pos);
  if (!soul) return std::nullopt;
  Node* lifted = cell.childByTag(cellIconTag);
  // The carried icon is a new one, drawn without the lock. The cell's own icon is held by a Handle
  // because a redraw may remove it during the drag; drop checks it for null.
  return Cargo{.icon = Utility::createSoulIcon(soul->type, false),
               .lifted = lifted,
               .onDrop = [this, pos, lifted = Handle<Node>(lifted)](Node& target) { drop(pos, lifted.get(), target); }};
}

/// The soul is looked up again, since a reply may have come while it was carried. Once it is sent on its way its
/// icon stays lifted until the answer redraws it.
void SoulRefineLayer::drop(int pos, Node* lifted, Node& target) {
  const bool fromBag = pos < firstWornPos;
  const auto soul = client().soul.getSoulByPos(fromBag ? SoulList::Bag : SoulList::Equipped, pos);
  if (!soul) return;
  const auto slot = std::ranges::find(body_, &target);
  const auto cell = std::ranges::find(bag_, &target);
  // From the bag, a slot equips and another cell merges. A worn soul can only go to an open bag
  // cell; worn onto worn, or a drop elsewhere, sends nothing and leaves the icon showing.
  if (slot != body_.end() && fromBag) {
    SoulRequests::sendExploreEquip(soul->pos, getSoulPositionBodyStart() + static_cast<int>(slot - body_.begin()));
  } else if (cell != bag_.end() && fromBag) {
    // Merging asks for confirmation first, so this returns before the icon is hidden or a move is
    // marked as pending.
    return dropOnBag(*soul, static_cast<int>(cell - bag_.begin()));
  } else if (cell != bag_.end() && cell - bag_.begin() < soulCount()) {
    SoulRequests::sendExploreUnequip(firstBagPos + static_cast<int>(cell - bag_.begin()), soul->pos);
  } else {
    return;
  }
  movePending_ = true;
  if (lifted) lifted->setVisible(false);
}

void SoulRefineLayer::dropOnBag(const UserSoul& soul, int cell) {
  // Dropping on an empty or shut cell does nothing: souls aren't moved about within the bag by
  // hand.
  const auto target = client().soul.getSoulByPos(SoulList::Bag, firstBagPos + cell);
  if (!target) return;
  if (soul.lock || target->lock) return Utility::showInfoWithKey("explore_craft_soul");
  craft(soul, *target);
}

void SoulRefineLayer::craft(const UserSoul& dragged, const UserSoul& target) {
  // On a tie the target wins, as the last argument is false.
  const bool draggedWins = compareSoul(dragged, target, false) == 1;
  const UserSoul& winner = draggedWins ? dragged : target;
  const UserSoul& loser = draggedWins ? target : dragged;
  // The prompt names the winner first, but the request keeps the direction of the drag, whichever
  // soul wins.
  Utility::confirmPrice("soul_craft1",
                        {*this, [from = dragged.pos, to = target.pos] { SoulRequests::sendExploreCraft(from, to); }},
                        nameWithLevel(winner), nameWithLevel(loser));
}
