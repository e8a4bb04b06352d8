/*
 * Runs the bag screen: a paged grid of items, amulets or glyphs beside a panel for equipment,
 * attributes, arranging, synthesis or the worn amulet. `tab_` says what the grid holds and `view_`
 * which panel is open; much of the rest depends on these two. Taps and drops send requests, the
 * replies raise events, and `refreshBag` then draws from the client's model. A page is asked for
 * by `doGetBagPage`, apart from the drawing, so a tab must be chosen before its page is requested.
 */
#include "screens/home/bag/bag_layer.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "app/global_event.h"
#include "client/amulet/amulet_requests.h"
#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/items/item_rules.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/config/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "screens/home/bag/amulet_actions.h"
#include "screens/home/bag/quick_configure.h"
#include "screens/home/items/attribute_panel.h"
#include "screens/home/items/item_actions.h"
#include "ui/action/tab_looks.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/gold_layer.h"
#include "widgets/item_cells.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr int enterAsBag = 2;
constexpr int wholeBag = 0;
constexpr int arrowMargin = 15;

// What changes with the view, kept as data so that `showView`, `handleHelp` and `handleShare` need
// no cases for it.
struct ViewRules {
  std::string_view panel;
  /// The tab that shows as chosen.
  std::string_view button;
  // Without a value the help button does nothing.
  std::optional<HelpType> help;
  /// Of "shareWord.plist"; empty for a view that is not shared.
  std::string_view shareKey;
};

/// By `BagView`.
constexpr std::array<ViewRules, 5> views{{
    {"layer_equip", "btn_equip", HelpType::Equipment, "share_equip"},
    {"layer_att", "btn_att", HelpType::Attributes, "share_att"},
    {"layer_orderright", "btn_equip", std::nullopt, ""},
    {"layer_syn", "btn_synthesis", HelpType::Synthesis, ""},
    {"layer_amulet", "btn_amu", HelpType::Amulet, "share_amulet"},
}};

// The enum's value is the index, so the rows of `views` must stay in the order of `BagView`.
const ViewRules& rulesOf(BagView view) { return views[static_cast<std::size_t>(view)]; }

constexpr std::array tabs{BagTab::Items, BagTab::Amulets, BagTab::Glyphs};

// The button's number is one more than the enum's value, but the picture's is the value itself:
// value 0 has "btn_bag1" with "button-dag01.png" when lit and "button-dag0.png" when not.
std::string tabButton(BagTab tab) { return fmt::format("btn_bag{}", static_cast<int>(tab) + 1); }

constexpr std::string_view tabGroup = "bag_tabs";

/// A tab of the bag's grid shows its own picture, lit while it is chosen.
std::string tabPicture(BagTab tab, bool chosen) {
  return fmt::format("ui_bag/button-dag{}{}.png", static_cast<int>(tab), chosen ? "1" : "");
}

PressLook tabLook(BagTab tab) {
  const auto show = [tab](bool chosen) {
    // The picture's name is kept by value, as the look outlives this call.
    return [picture = tabPicture(tab, chosen)](Node* button) {
      Utility::resetSpriteTexture(dynamic_cast<Sprite*>(button), Utility::getImagePath(picture));
    };
  };
  return {show(true), show(false)};
}

}  // namespace

// Lists both looks of every tab, so that the first change of tab finds its pictures loaded. The
// three tabs add six to the two shared ones.
void BagLayer::preload(PreloadList& list) {
  std::vector<std::string> pictures{std::string(ActionCallFun::selectedTab), std::string(ActionCallFun::unselectedTab)};
  for (const BagTab tab : tabs) {
    for (const bool chosen : {true, false}) pictures.push_back(tabPicture(tab, chosen));
  }
  list.addImages(pictures);
  SetSwitch::preload(list);
}

// The nodes are bound first, then the listeners, and only then is anything drawn or requested,
// since drawing needs the bound grids and the answers need their listeners.
bool BagLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Bag))) return false;
  resortTouchPriority();
  coverFather();
  bindViews();
  bindItems();
  bindButtons();
  listenToReplies();
  Utility::createGoldLayer(this, {}, Utility::isOpenArch());

  // Comes before the first drawing and the request for the page, so neither starts from the items
  // of an earlier visit.
  forgetBagItems();
  Utility::isOpenArch() ? setBtnBagStatus(BagTab::Items) : showRoleEquip();
  // The worn set's icons and the hero take a frame of their own, before the bag is shown, unless an answer that came
  // first has drawn them.
  staged::buildLater(*this, [this] {
    if (!worn_.isDrawn()) worn_.draw(shownSet());
  });
  doGetBagPage();
  // In the tutorial the controls are locked instead of the enter request being sent.
  Utility::isCheckTeach() ? initTeachStatus() : BagRequests::sendEquEnter(enterAsBag);
  return true;
}

void BagLayer::bindViews() {
  const PressLook look{ActionCallFun::selectedCallFun, ActionCallFun::unselectedCallFun};
  addTab("btn_equip", look, [this] { showRoleEquip(); });
  addTab("btn_att", look, [this] { showRoleAtt(); });
  addTab("btn_synthesis", look, [this] { showView(BagView::Synthesis); });
  // "bag.map", the bag of a game without the tombs, has neither the amulets nor the grid's tabs.
  addTab(find("btn_amu"), look, [this] { showRoleAmulet(); });
  onTap("btn_order", &BagLayer::showBagOrder);
  onTap("btn_finishorder", &BagLayer::showRoleEquip);
  // The grid's tabs form a group of their own, so choosing one leaves the lit tab of the view as
  // it is.
  for (const BagTab tab : tabs)
    addTab(
        find(tabButton(tab)), tabLook(tab), [this, tab] { setBtnBagStatus(tab); }, tabGroup);
}

void BagLayer::bindItems() {
  // Turning a page draws at once what the client already holds, then asks for the page. While
  // arranging there is no such request, because `showBagOrder` has asked for the bag on entry.
  grid_.bind(*this, {.arrowMargin = arrowMargin,
                     .pageCount = [this] { return rulesOf(tab_).shownPages(); },
                     .onTurn =
                         [this] {
                           refreshBag();
                           if (view_ != BagView::Arrange) doGetBagPage();
                         },
                     .onTap = [this](int position) { showBagItemInfo(position); },
                     .pickUp = std::bind_front(&BagLayer::pickUpFromGrid, this)});
  // The second grid for arranging has its own nodes and page. It shares the pick-up with the
  // first, so items can be dragged between the two.
  arrangeGrid_.bind(*this, {.names = {"bag2_", "btn_pageup2", "btn_pagedown2", "label_pagenum2"},
                            .arrowMargin = arrowMargin,
                            .onTurn = [this] { arrangeGrid_.drawItems(shownSet()); },
                            .onTap = [this](int position) { showPlainItemDetails(*this, position); },
                            .pickUp = itemPickUp()});

  // A coat is changed for another, never dragged off.
  const PickUpAt allButTheCoat = [this](Node& slot, int position) {
    // Only the position is tested, and the shown set is read at each drag, so the rule follows a
    // change of set.
    return position == position::coat(shownSet()) ? std::nullopt : itemPickUp()(slot, position);
  };
  worn_.bind(*this, {.onTap = [this](int position) { showWornItemDetails(*this, position); }, .pickUp = allButTheCoat});
  bench_.bind(
      *this, [this](int position) { showItemDetails(position); }, itemPickUp());
  sets_.bind(*this, {}, [this] { refreshShownSet(); });

  if (!find("layer_amulet")) return;  // "bag.map", as in `bindViews`
  sets_.addBar({"layer_switch_equAmu", "btn_equ_amu"});
  // While the grid shows items or glyphs its cells are not places for amulets, so a worn amulet
  // dropped there stays on.
  amulet_.bind(*this,
               [this](const Node& cell) { return tab_ == BagTab::Amulets ? grid_.positionOf(cell) : std::nullopt; });
}

void BagLayer::bindButtons() {
  onTap("btn_close", &BagLayer::handleClose, "bag_close.wav");
  onTap("btn_help", &BagLayer::handleHelp);
  onTap("btn_share", &BagLayer::handleShare);
  onTap("btn_use", &BagLayer::handleUse);
  onTap("flag_bag_lock", &BagLayer::handleBuyBag);
  onTap("area_role", &BagLayer::doClickRole, noSound);
  // `tab_` is read at the tap, so the one button sorts whichever tab is open.
  onTap("btn_refresh", [this] { rulesOf(tab_).sortPage(grid_.requestPage()); });
  onTap("btn_quick_configure", [this] { showQuickConfigure(*this, *node("btn_quick_configure")); });

  // The level is read once, so these buttons keep their state until the screen is opened again.
  const int level = Utility::getCurLevel();
  setVisible("btn_star", level >= g_star_iReqLevel);
  onTap("btn_star", [this] { openPopupOver(*this, LayerId::Decompose); });
  // "bag.map", as in `bindViews`, has no team either.
  setVisible(find("btn_team"), client().systemBuff.team && level >= g_team_iReqLevel);
  onTap(find("btn_team"), [this] { openPopupOver(*this, LayerId::MercenaryTeam); });
}

void BagLayer::listenToReplies() {
  listen(event::refreshBag, [this] {
    refreshBag();
    Utility::checkTeach(*this);
  });
  listen(event::refreshStatus, [this] { worn_.draw(shownSet()); });
  listen(event::refreshBagExt, [this] { bench_.draw(); });
  listen(event::equChangeSuccceed, [this] {
    // The switch is moved to the active set before the hero and the grid are drawn for it.
    sets_.showSet(SetSwitch::activeSet());
    refreshShownSet();
  });
  listen(event::bagAmuletGetBag, &BagLayer::refreshBagAmulet);
  listen(event::bagGlyphGetBag1, &BagLayer::refreshBagAmulet);
  // These events and the two above share one handler, which also sends the request that
  // `setBtnBagStatus` has put off.
  for (const auto changed : {event::bagAmuletGetEqu, event::bagAmuletUpRefineRefreshBag}) {
    listen(changed, &BagLayer::refreshBagAmulet);
  }
  listen(event::bagAmuletResetFine, [](int points) { Utility::showGetItem(RewardType::RefineStone, points, Point{}); });
}

/// All that the tutorial leaves the player is to drag the first item onto the hero.
void BagLayer::initTeachStatus() {
  // Taps on the first cell stay enabled for the drag, but `showBagItemInfo` opens no details
  // during the tutorial.
  for (Node* cell : grid_.cells()) setEnabled(cell, cell == grid_.cells().front(), false);
  for (Node* slot : worn_.slots()) setEnabled(slot, false, false);
  for (const auto name :
       {"btn_refresh", "btn_order", "btn_equip", "btn_att", "btn_synthesis", "btn_close", "btn_help", "btn_share",
        "btn_pageup", "btn_pagedown", "btn_amu", "btn_amuicon", "btn_use", "btn_quick_configure"}) {
    if (Node* button = find(name)) setEnabled(button, false, false);  // "bag.map" lacks the amulets' buttons
  }
}

void BagLayer::onEnter() {
  if (RoleHeadLayer::sharedTouchPriority() < 0) fire(event::changeHeadPriority);
}

void BagLayer::onCleanUp() { Utility::dropUnusedPictures(); }

void BagLayer::handleClose() {
  DragScreen::handleClose();
  fire(event::refreshRoleInfo);
  // Something used from the bag may have raised the level.
  fire(event::checkUnlockFunction);
}

void BagLayer::showView(BagView view) {
  // Set before `refreshBag` at the end, which draws the panel of the view it finds here.
  view_ = view;
  const ViewRules& rules = rulesOf(view);
  // "bag.map" has no amulets' panel.
  for (const ViewRules& each : views) setVisible(find(each.panel), each.panel == rules.panel);
  // Arranging has no tab of its own and lights the equipment's.
  selectedInTouchGroup(rules.button);
  setVisible("btn_share", !rules.shareKey.empty() && Utility::isShowShareButton());
  for (const auto name : {"btn_help_bg", "layer_righttab", "layer_leftbutton"})
    setVisible(name, view != BagView::Arrange);
  refreshBag();
}

void BagLayer::showRoleEquip() {
  // This also ends arranging, through "btn_finishorder". With the tombs open the grid goes back to
  // the first page of items; without them there is just the one tab, and the page stays.
  if (Utility::isOpenArch()) selectTab(BagTab::Items);
  showView(BagView::Equipment);
}

void BagLayer::showRoleAtt() {
  // Fills the attributes' panel before `showView` brings it up.
  showRoleAttributes(*this, shownSet());
  selectTab(BagTab::Items);
  showView(BagView::Attributes);
}

void BagLayer::showBagOrder() {
  // The two grids start on different pages, so an item can be moved from one to the other: page 0
  // is paired with page 1, any other page with page 0.
  arrangeGrid_.setPage(grid_.page() == 0 ? 1 : 0);
  showView(BagView::Arrange);
  BagRequests::sendEquBag(wholeBag);
}

void BagLayer::showRoleAmulet() {
  // Coming from the items, the grid changes to amulets and asks for their page. If it already
  // shows amulets or glyphs it is left alone, so the glyphs' tab can stay open beside this panel.
  if (tab_ == BagTab::Items) {
    selectTab(BagTab::Amulets);
    doGetBagPage();
  }
  showView(BagView::Amulet);
  AmuletRequests::isSendAmuGetEqu();
}

void BagLayer::setBtnBagStatus(BagTab tab) {
  selectTab(tab);
  // The refine table is asked for only while the client has none.
  if (client().amulet.amuletRefines.empty()) AmuletRequests::sendAmuUpGradeInfo();
  if (tab == BagTab::Items) return showView(BagView::Equipment);
  // `showRoleAmulet` asks for a page only when it comes from the items, so this tab's page must be
  // requested here.
  doGetBagPage();
  // Leaves the request for the worn amulets to `refreshBagAmulet`, which sends it when the next
  // amulet or glyph event arrives.
  fetchWornAmulets_ = true;
  showRoleAmulet();
}

// Changes the state but draws no cells; the callers follow it with `showView`. The page goes back
// to 0, as a page number of one tab means nothing in another.
void BagLayer::selectTab(BagTab tab) {
  tab_ = tab;
  grid_.setPage(0);
  setVisible("btn_order_bg", tab == BagTab::Items);
  selectedInTouchGroup(find(tabButton(tab)), tabGroup);  // "bag.map", as in `bindViews`
}

void BagLayer::doGetBagPage() { rulesOf(tab_).fetchPage(grid_.requestPage()); }

// Draws the grid for the tab, then the panel of the open view if that one depends on the bag. It
// sends nothing, so it can run after any event.
void BagLayer::refreshBag() {
  switch (tab_) {
    case BagTab::Items:
      // The synthesis view passes a test for items that can be used there; the other views pass an
      // empty one.
      grid_.drawItems(shownSet(), view_ == BagView::Synthesis ? Utility::isSynthesisItem : ItemGrid::Usable());
      break;
    case BagTab::Amulets:
      grid_.draw([](Node& cell, int position) {
        if (const auto amulet = client().amulet.getAmuletByPos(position)) Utility::createAmuletIconBag(&cell, &*amulet);
      });
      break;
    case BagTab::Glyphs:
      grid_.draw([](Node& cell, int position) {
        if (const auto glyph = client().amulet.getGlyphByPos(position)) Utility::createGlyphIconBag(&cell, &*glyph);
      });
      break;
  }
  // Pages count from 0: with three owned, pages 0 to 2 are open and page 3 shows the lock, which
  // offers it for sale.
  setVisible("flag_bag_lock", grid_.page() >= rulesOf(tab_).ownedPages());

  if (view_ == BagView::Arrange) arrangeGrid_.drawItems(shownSet());
  if (view_ == BagView::Synthesis) bench_.draw();
  if (view_ == BagView::Amulet) amulet_.refreshAmuletEqu(shownSet());
}

void BagLayer::refreshShownSet() {
  worn_.draw(shownSet());
  refreshBag();
}

void BagLayer::refreshBagAmulet() {
  refreshBag();
  // The flag is cleared as it is read, so the request goes out once. Left set, it would send
  // another with every amulet event that comes through here.
  if (std::exchange(fetchWornAmulets_, false)) AmuletRequests::sendAmuGetEqu();
}

void BagLayer::showBagItemInfo(int position) {
  if (Utility::isCheckTeach()) return;
  switch (tab_) {
    case BagTab::Items: return showItemDetails(position);
    case BagTab::Amulets: return showAmuletInfoLayer(*this, position, shownSet());
    case BagTab::Glyphs: return showGlyphInfoLayer(*this, position);
  }
}

void BagLayer::showItemDetails(int position) {
  // Passes on the set and the page that are on show now, which the details can't know by
  // themselves.
  showBagItemDetails(*this, position, {.set = shownSet(), .requestPage = grid_.requestPage()});
}

PickUpAt BagLayer::itemPickUp() { return pickUpItems(std::bind_front(&BagLayer::dropItem, this)); }

std::optional<Cargo> BagLayer::pickUpFromGrid(Node& cell, int position) {
  // Amulets and glyphs are picked up by the panel, which also handles their drop; only items end
  // in `dropItem`.
  if (tab_ == BagTab::Amulets) return amulet_.pickUpAmulet(cell, position);
  if (tab_ == BagTab::Glyphs) return amulet_.pickUpGlyph(position);
  return itemPickUp()(cell, position);
}

void BagLayer::dropItem(const ItemRef& item, Node& target) {
  // The bench gets an item only if the hero and the grids didn't take it, and only in the
  // synthesis view.
  if (!placeEqu(*item, target) && view_ == BagView::Synthesis) bench_.placeSynthesis(*item, target);
}

// Answers whether the drop was dealt with. An item from the bag dropped on the hero or a worn slot
// is put on; a worn one dropped there changes nothing and answers false.
bool BagLayer::placeEqu(const EmhItem& item, const Node& target) {
  const bool isWorn = position::isWorn(item.iPos);
  if (worn_.positionOf(target) || &target == node("area_role")) {
    if (!isWorn) BagRequests::sendEquEquip(item.iPos, shownSet());
    return !isWorn;
  }

  auto cell = grid_.positionOf(target);
  // While arranging, the target may lie in the second grid. With amulets or glyphs on show, the
  // cells are not places for an item.
  if (!cell) cell = arrangeGrid_.positionOf(target);
  if (!cell || tab_ != BagTab::Items) return false;
  // A worn item is taken off into the cell; one from the bag changes places or merges with what is
  // there.
  isWorn ? BagRequests::sendEquUnequip1(item.iPos, *cell) : Utility::sendExchangeOrMerge(item, *cell);
  return true;
}

void BagLayer::onTouchBegan(const Touch& touch) {
  DragScreen::onTouchBegan(touch);
  // Noted at the start of the touch, because `doClickRole` must tell a click from a stroke that
  // began on the hero.
  clickingFigure_ = getSeletedcreate() == node("area_role");
  figureStroke_.begin(touch.location);
}

void BagLayer::onTouchMoved(const Touch& touch) {
  DragScreen::onTouchMoved(touch);
  // Once the finger has made a stroke the touch is no click, even if it comes back. Only the next
  // touch starts afresh.
  if (figureStroke_.follow(touch.location)) clickingFigure_ = false;
}

/// The ring of slots whirls away behind the hero, or back.
void BagLayer::doClickRole() {
  constexpr float seconds = 0.5f;
  constexpr int behindHero = 0, beforeHero = 2;
  if (!clickingFigure_) return;

  Node* ring = node("layer_euqip_body");
  // A click may come in the middle of a whirl. The old action is stopped and the angle set back,
  // so the full turn ends upright again.
  ring->stopAllActions();
  ring->setRotation(0);
  const auto whirlTo = [](float scale) {
    return act::spawn(act::scaleTo(seconds, scale), act::rotateBy(seconds, 360));
  };
  // Only a ring at full size shrinks; one caught at 0.6 grows back to 1. It goes behind the hero
  // before it shrinks, but comes to the front only when it has fully grown.
  if (ring->scaleX() >= 1) {
    ring->setZ(behindHero);
    ring->runAction(whirlTo(0));
  } else {
    ring->runAction(act::sequence(whirlTo(1), act::call([ring] { ring->setZ(beforeHero); })));
  }
}

void BagLayer::handleBuyBag() {
  const BagTabRules& bag = rulesOf(tab_);
  // The rules are taken when the lock is tapped, so the price and the purchase belong to the same
  // tab, even if another is open when the player agrees.
  Utility::confirmPrice("buybag", Callback::unowned(bag.buyPage), bag.nextPagePrice());
}

void BagLayer::handleUse() {
  // A set can't be made the active one without a coat, so the player is warned and nothing is
  // sent.
  if (!client().bag.getItemByPos(position::coat(shownSet()))) return Utility::showWarningWithKey("no_coat");
  BagRequests::sendEquChange(shownSet());
}

void BagLayer::handleHelp() {
  // The amulets' view has two helps: with the glyphs' tab open it shows theirs, otherwise the
  // view's own.
  const auto help = view_ == BagView::Amulet && tab_ == BagTab::Glyphs ? HelpType::Glyph : rulesOf(view_).help;
  if (help) openHelp(*this, *help);
}

void BagLayer::handleShare() {
  // Views without a key are not shared, so a call there takes no picture.
  if (const auto key = rulesOf(view_).shareKey; !key.empty()) Middle::screenShot(word("shareWord.plist", key));
}
