#pragma once

#include <optional>

#include "screens/home/bag/amulet_panel.h"
#include "screens/home/bag/bag_tabs.h"
#include "screens/home/bag/synthesis_bench.h"
#include "screens/home/items/item_grid.h"
#include "screens/home/items/worn_slots.h"
#include "ui/screen/drag_screen.h"
#include "ui/screen/stroke.h"
#include "widgets/set_switch.h"

/// What fills the half of the bag screen that the grid leaves.
enum class BagView { Equipment, Attributes, Arrange, Synthesis, Amulet };

/// The bag: a page of items, amulets or glyphs on one side, and on the other whatever they can be dragged to.
class BagLayer : public DragScreen {
 public:
  /// The looks of its tabs and of the sets' buttons, which it swaps as the player chooses.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;
  void handleHelp() override;

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;

 private:
  void onEnter() override;
  void onCleanUp() override;

  void bindViews();
  void bindItems();
  void bindButtons();
  void listenToReplies();
  void initTeachStatus();

  // Views and tabs
  void showView(BagView view);
  void showRoleEquip();
  void showRoleAtt();
  void showBagOrder();
  void showRoleAmulet();
  void setBtnBagStatus(BagTab tab);
  /// On its first page.
  void selectTab(BagTab tab);
  void doGetBagPage();

  // Drawing
  void refreshBag();
  void refreshShownSet();
  void refreshBagAmulet();

  // Acting
  void showBagItemInfo(int position);
  void showItemDetails(int position);
  std::optional<Cargo> pickUpFromGrid(Node& cell, int position);
  void dropItem(const ItemRef& item, Node& target);
  /// Answers whether a request was sent.
  bool placeEqu(const EmhItem& item, const Node& target);
  void doClickRole();
  void handleBuyBag();
  void handleUse();
  void handleShare();

  int shownSet() const { return sets_.shownSet(); }
  PickUpAt itemPickUp();

  ItemGrid grid_;
  /// The second page of the arrange view.
  ItemGrid arrangeGrid_;
  WornSlots worn_;
  SetSwitch sets_;
  SynthesisBench bench_;
  AmuletPanel amulet_;

  BagView view_ = BagView::Equipment;
  BagTab tab_ = BagTab::Items;
  /// A finger that goes further than this from where it came down is not clicking the hero.
  static constexpr float clickSlack = 2;
  /// The finger came down on the hero, and has kept still.
  bool clickingFigure_ = false;
  Stroke figureStroke_{clickSlack};
  /// The worn amulets are asked for once the chosen tab's page has come.
  bool fetchWornAmulets_ = false;
};
