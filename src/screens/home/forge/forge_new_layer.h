#pragma once

#include <array>

#include "screens/home/forge/engrave_tab.h"
#include "screens/home/forge/gem_tab.h"
#include "screens/home/forge/reinforce_tab.h"
#include "screens/home/forge/reset_tab.h"
#include "screens/home/forge/synthesis_tab.h"
#include "screens/home/items/item_grid.h"
#include "screens/home/items/worn_slots.h"
#include "ui/screen/drag_screen.h"
#include "widgets/set_switch.h"

class GoldLayer;

/// The numbers are those in the names of the tabs' nodes.
enum class ForgePage { Reinforce = 0, Reset = 1, Gems = 2, Synthesis = 3, Engrave = 4 };
enum class ForgeList { Worn, Bag, Attributes };

/// The forge. The player picks an item from the lists on the left, by tap or by drag, and works on it in one of five
/// tabs on the right.
class ForgeNewLayer : public DragScreen {
 public:
  bool init() override;
  void handleHelp() override;
  /// For its loader: the worn slots, and what a tap and a piece of work bring up.
  static void preload(PreloadList& list);

  // The tutorial plays these for the player.

  /// A tap on a slot of the shown set, given as its position in set 0: -1 is the weapon.
  void showBodyItemInfo(int slot);
  void doBtnReinforce() { reinforce_.sendEquReinforce(); }

 protected:
  void onCleanUp() override;

 private:
  ForgeTab& tab() const { return *tabs_[static_cast<std::size_t>(page_)]; }

  void bindTabs();
  void bindLists();
  void listenToReplies();
  void initTeachStatus();

  void doClickBtn(ForgePage page);
  void showPage(ForgePage page);
  void doSwitchBagAndBody(ForgeList list);

  void showBagItemInfoWithBagIndex(int position);
  void tapItem(int position);
  void placeEqu(const ItemRef& item, Node& target);
  void setCurSel(int position);
  Node* cellOf(int position) const;
  void markSelection();

  void refreshForge() { tab().draw(); }
  void eventRefresh_bag();
  void eventRefresh_body();
  void eventRefreshGold();
  void showRoleAtt();

  ForgeSelection selection_;
  ReinforceTab reinforce_{*this, selection_};
  ResetTab reset_{*this, selection_};
  GemTab gems_{*this, selection_};
  SynthesisTab synthesis_{*this, selection_};
  EngraveTab engrave_{*this, selection_};
  /// By `ForgePage`.
  const std::array<ForgeTab*, 5> tabs_{&reinforce_, &reset_, &gems_, &synthesis_, &engrave_};
  ForgePage page_ = ForgePage::Reinforce;
  /// Where selecting equipment leads back to from the synthesis tab.
  ForgePage previousPage_ = ForgePage::Reinforce;

  ForgeList list_ = ForgeList::Worn;
  ItemGrid grid_;
  WornSlots worn_;
  SetSwitch sets_;
  Handle<Node> markedCell_;
  GoldLayer* goldBar_ = nullptr;
};
