/*
 * Joins the item lists on the left to the five work tabs on the right through one shared
 * `selection_`, which this screen writes and the tabs read. A tap or a drop ends in `setCurSel`,
 * which voids the tabs' earlier choices and moves the marks, and then the current tab is drawn
 * again. Replies from the server arrive as events that redraw the lists, the tab and the gold bar.
 * Layout and bindings have to be in place before the first page is shown, because showing a page
 * draws its tab.
 */
#include "screens/home/forge/forge_new_layer.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/forge_requests.h"
#include "client/forge/materials.h"
#include "client/main_task/main_task.h"
#include "client/main_task/task_flow.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/config_store.h"
#include "core/constants/config_sections.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/forge/fusion_view.h"
#include "screens/home/items/attribute_panel.h"
#include "ui/action/tab_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/gold_layer.h"
#include "widgets/pieces.h"

namespace {

// `markSelection` finds its two nodes by these tags when it takes them off the old cell, so
// nothing else in a cell should use them.
constexpr int glowTag = 999, cornerTag = 1000;
constexpr std::string_view selectionGlow = "ui-chakan1.act", selectionCorner = "effect/ui/chakan2.png";
constexpr AttributeGaps attributeGaps{.level = 0, .pools = -10};
/// Where the server may lay a piece whose stones the gold bar is to count.
constexpr int reinforceBench = 1004, resetBench = 1005;

constexpr std::array pages{ForgePage::Reinforce, ForgePage::Reset, ForgePage::Gems, ForgePage::Synthesis,
                           ForgePage::Engrave};

// The page's number is in the names of both its nodes: `Gems` has the button "btn_2" and the panel
// "layer_forge2".
std::string buttonOf(ForgePage page) { return fmt::format("btn_{}", static_cast<int>(page)); }

struct ListNodes {
  ForgeList list;
  std::string_view button;
  std::string_view panel;
};

// The lists' buttons form a group of their own, apart from the page buttons, since one of each is
// selected at the same time.
constexpr std::string_view listGroup = "group2";
constexpr std::array<ListNodes, 3> lists{{{ForgeList::Worn, "btn_body", "layer_equip"},
                                          {ForgeList::Bag, "btn_bag", "layer_bag"},
                                          {ForgeList::Attributes, "btn_att", "layer_att"}}};

/// A main task that sends the player here opens the tab that it is about.
ForgePage firstPage() {
  constexpr int resetTask = 8, gemTask = 15;
  constexpr int synthesisTask = 12, secondSynthesisTask = 14;
  const MainTaskInfo& task = client().mainTask;
  if (!task.jumpPending) return ForgePage::Reinforce;
  switch (task.tartype) {
    case resetTask: return ForgePage::Reset;
    case gemTask: return ForgePage::Gems;
    case synthesisTask:
    case secondSynthesisTask: return ForgePage::Synthesis;
    default: return ForgePage::Reinforce;
  }
}

}  // namespace

bool ForgeNewLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Forge))) return false;
  DataBase::readConfig(section::equ);
  coverFather();
  setMoveCancelsTap(true);
  onTap("btn_close", &ForgeNewLayer::handleClose);
  onTap("btn_help", &ForgeNewLayer::handleHelp);
  bindTabs();
  bindLists();
  listenToReplies();
  goldBar_ = Utility::createGoldLayer(this);

  // The page is settled before the list, because the list that opens depends on `page_`: synthesis
  // starts with the bag, the other pages with the worn set.
  showPage(firstPage());
  doSwitchBagAndBody(page_ == ForgePage::Synthesis ? ForgeList::Bag : ForgeList::Worn);
  ForgeRequests::sendEquEnterForge();
  if (Utility::isCheckTeach()) initTeachStatus();
  // The worn set's icons and the hero take a frame of their own, before the forge is shown, unless an answer that
  // came first has drawn them; the tutorial's step, which points at a slot, comes over them.
  staged::buildLater(*this, [this] {
    if (!worn_.isDrawn()) {
      worn_.draw(selection_.shownSet);
      markSelection();
    }
    Utility::checkTeach(*this);
  });
  return true;
}

// `firstPage` follows a pending jump, so the jump is ended here, or the next visit would open on
// the task's tab again.
void ForgeNewLayer::onCleanUp() {
  setTaskJumpPending(false);
  DragScreen::onCleanUp();
}

void ForgeNewLayer::bindTabs() {
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  for (const ForgePage page : pages) addTab(buttonOf(page), look, [this, page] { doClickBtn(page); });
  // All the tabs are bound once, whether they show or not. The tap looks the item up when it
  // happens, so it follows the selection and does nothing on an empty slot.
  for (ForgeTab* each : tabs_) {
    each->bind();
    onTap(each->targetSlot(), [each] {
      if (const ItemRef item = each->item()) each->showDetails(item->iPos);
    });
  }
}

void ForgeNewLayer::bindLists() {
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  for (const ListNodes& nodes : lists) {
    addTab(
        nodes.button, look, [this, list = nodes.list] { doSwitchBagAndBody(list); }, listGroup);
  }
  // Both lists share this handler, so a drag from the bag and one from the worn set end in
  // `placeEqu`.
  const PickUpAt pickUp = pickUpItems(std::bind_front(&ForgeNewLayer::placeEqu, this));
  grid_.bind(*this, {.onTurn = [this] { eventRefresh_bag(); },
                     .onTap = [this](int position) { showBagItemInfoWithBagIndex(position); },
                     .pickUp = pickUp});
  worn_.bind(*this, {.onTap = [this](int position) { tapItem(position); }, .pickUp = pickUp});
  sets_.bind(*this, {}, [this] {
    selection_.shownSet = sets_.shownSet();
    eventRefresh_body();
  });
  // The callback above covers later switches, and this line copies the set that is shown at the
  // start.
  selection_.shownSet = sets_.shownSet();
}

void ForgeNewLayer::listenToReplies() {
  listen(event::refreshBag, &ForgeNewLayer::eventRefresh_bag);
  listen(event::refreshStatus, &ForgeNewLayer::eventRefresh_body);
  listen(event::refreshRoleInfo, &ForgeNewLayer::eventRefreshGold);
  listen(event::refreshRoleAttr, &ForgeNewLayer::showRoleAtt);
  listen(event::refreshForge, &ForgeNewLayer::refreshForge);
}

/// All that the tutorial leaves the player is the weapon, and reinforcing it.
void ForgeNewLayer::initTeachStatus() {
  for (const ForgePage page : pages) setEnabled(buttonOf(page), false, false);
  for (const ListNodes& nodes : lists) setEnabled(nodes.button, false, false);
  // Only the first slot stays enabled.
  for (Node* slot : worn_.slots()) setEnabled(slot, slot == worn_.slots().front(), false);
  for (const auto name : {"btn_pageup", "btn_pagedown", "btn_close", "btn_help"}) setEnabled(name, false, false);
}

void ForgeNewLayer::handleHelp() { openHelp(*this, HelpType::Forge); }

void ForgeNewLayer::doClickBtn(ForgePage page) {
  if (page != page_) showPage(page);
}

// Works for the current page too, which `init` relies on to set up the buttons and panels.
// `previousPage_` changes only on a real change of page: going from `Reset` to `Synthesis` stores
// `Reset`, and tapping equipment there then leads back to it. Automatic reinforcing is stopped on
// each call.
void ForgeNewLayer::showPage(ForgePage page) {
  if (page != page_) previousPage_ = page_;
  page_ = page;
  selectedInTouchGroup(buttonOf(page));
  for (const ForgePage each : pages) setVisible(fmt::format("layer_forge{}", static_cast<int>(each)), each == page);
  reinforce_.stopAutoReinforce();
  refreshForge();
}

// `list_` is set first because the bag's refresh and `showRoleAtt` both read it. The bag is drawn
// here since its events skip the grid while it is hidden, whereas the worn slots are redrawn even
// when hidden and need nothing.
void ForgeNewLayer::doSwitchBagAndBody(ForgeList list) {
  list_ = list;
  for (const ListNodes& nodes : lists) {
    setVisible(nodes.panel, nodes.list == list);
    if (nodes.list == list) selectedInTouchGroup(nodes.button, listGroup);
  }
  sets_.setHidden(list != ForgeList::Worn);
  if (list == ForgeList::Bag) eventRefresh_bag();
  showRoleAtt();
}

// Turns the tutorial's negative position into an index that counts from 0: -1 becomes 0 and -3
// becomes 2. The index then applies to whichever set is shown.
void ForgeNewLayer::showBodyItemInfo(int slot) { tapItem(position::worn(selection_.shownSet, -slot - 1)); }

// The synthesis tab hears of the tap first, before `tapItem` can select the item and redraw.
void ForgeNewLayer::showBagItemInfoWithBagIndex(int position) {
  if (client().bag.getItemByPos(position)) synthesis_.noteBagTap(position);
  tapItem(position);
}

// The first tap on a usable item selects it, and a second tap on the same one opens its details.
// An item that is neither equipment nor fit for synthesis goes straight to its details and leaves
// the selection alone. If the current tab doesn't accept the newly selected item, the page changes
// to one meant for it.
void ForgeNewLayer::tapItem(int position) {
  const ItemRef item = client().bag.getItemByPos(position);
  if (!item) return;
  const bool isEquipment = item->iKind == ItemKind::Equipment;
  if (position == selection_.position || !(isEquipment || synthesis_.accepts(*item)))
    return tab().showDetails(position);

  // Comes before the redraw and the change of page, as both draw from the selection.
  setCurSel(position);
  if (tab().accepts(*item)) return refreshForge();
  showPage(isEquipment ? previousPage_ : ForgePage::Synthesis);
}

// A drop outside the target slot is left to the current tab and doesn't change the selection.
// Unlike a tap, dropping an unsuitable item on the slot is ignored and never changes the page.
void ForgeNewLayer::placeEqu(const ItemRef& item, Node& target) {
  if (&target != tab().targetSlot()) return tab().drop(*item, target);
  if (!tab().accepts(*item)) return;
  setCurSel(item->iPos);
  refreshForge();
}

// Each tab starts over, not just the visible one, because they all read the same selection and a
// hidden tab would otherwise keep choices made for the last item.
void ForgeNewLayer::setCurSel(int position) {
  selection_.position = position;
  for (ForgeTab* each : tabs_) each->startOver();
  markSelection();
}

/// Null for the coat, which is never marked, and for what is on another page or in another set.
Node* ForgeNewLayer::cellOf(int position) const {
  if (!position::isWorn(position)) return grid_.cellAt(position);
  return position == position::coat(selection_.shownSet) ? nullptr : worn_.slotAt(position);
}

void ForgeNewLayer::preload(PreloadList& list) {
  WornSlots::preload(list);
  // What a tap on an item and a piece of work then show.
  for (const std::string_view effect : {selectionGlow, forgeLook::successEffect, forgeLook::sparksEffect}) {
    list.addActionFileInStep(effect);
  }
  list.addImages({std::string(selectionCorner), std::string(GemTab::emptySocket),
                  std::string(ActionCallFun::selectedTab), std::string(ActionCallFun::unselectedTab)});
  SetSwitch::preload(list);
  FusionView::preload(list);
}

// Safe to repeat: the old marks are taken off before new ones are put on, so a cell never gets two
// sets. It has to run after the lists are redrawn, when the cells are current.
void ForgeNewLayer::markSelection() {
  if (markedCell_) {
    markedCell_->removeChildByTag(glowTag);
    markedCell_->removeChildByTag(cornerTag);
  }
  // A non-null item means that `position` has a value, which is what allows the dereference. A
  // selected position that has become empty leaves no cell marked.
  Node* cell = selection_.item() ? cellOf(*selection_.position) : nullptr;
  markedCell_ = cell;
  if (!cell) return;

  ActionSprite* glow = Utility::addChildInCenterPos(cell, ActionSprite::spriteWithActionFile(selectionGlow));
  glow->setTag(glowTag);
  glow->playAni(PlayMode::Loop);
  piece::put(*cell, piece::image(selectionCorner), {0.3f, 0.8f}, cell->size().at(anchor::topLeft), 1)
      ->setTag(cornerTag);
}

// A hidden grid isn't redrawn, as switching to the bag does that. The selection itself is kept, so
// the current tab shows whatever now lies at that position.
void ForgeNewLayer::eventRefresh_bag() {
  if (list_ == ForgeList::Bag) grid_.drawItems(selection_.shownSet);
  // Also while another tab shows: a material's position may hold something else by now.
  synthesis_.startOver();
  refreshForge();
  markSelection();
}

// Draws the slots even while another list shows, so that `doSwitchBagAndBody` only has to make the
// panel visible.
void ForgeNewLayer::eventRefresh_body() {
  worn_.draw(selection_.shownSet);
  refreshForge();
  markSelection();
}

// The replies are bound before the gold bar is created, hence the test for null. The extra count
// is refreshed only when a piece lies on the bench that belongs to the page being shown.
void ForgeNewLayer::eventRefreshGold() {
  if (!goldBar_) return;
  goldBar_->refresh();
  const auto onBench = [](int position) { return client().bag.getItemByPos<EmhEquipment>(position); };
  if (const auto piece = onBench(reinforceBench); piece && page_ == ForgePage::Reinforce) {
    goldBar_->refreshOtherCount(Utility::getCurReinCount(piece->iLevel));
  }
  if (const auto piece = onBench(resetBench); piece && page_ == ForgePage::Reset) {
    goldBar_->refreshOtherCount(Utility::getCurResetCount(piece->iLevel));
  }
}

// Can be called after any change, since it does nothing unless the attributes are listed.
void ForgeNewLayer::showRoleAtt() {
  if (list_ == ForgeList::Attributes) showRoleAttributes(*this, selection_.shownSet, attributeGaps);
}
