#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/items/item_ref.h"
#include "core/config/wizard_tables.h"
#include "ui/screen/ui_layer.h"
#include "widgets/browse_panel.h"

class PagedScrollLayer;

/// One totem type in the totem list: its name and icon in a frame that says whether it is the one in growth, an
/// earlier one or the next, still locked.
class WizardItemLayer : public UILayer {
 public:
  explicit WizardItemLayer(int type) : type_(type) {}
  bool init() override;

  int type() const { return type_; }
  void selected();
  void unselected();
  void setGrayTexture();

 private:
  int type_;
};

/// The totem: fed with gold or energy up to the eighth level of a grade, then evolved with gold and two items; it
/// also gives holy water. The server decides every outcome; the screen shows its replies, with their effects.
class PreloadList;

class TotemLayer : public UILayer {
 public:
  /// The rows of the wizards that the list shows, their frames, the figure and the orbs, which its loader reads.
  static void preload(PreloadList& list);
  bool init() override;
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;

 private:
  void bindButtons();
  void buildBar();

  /// The step in growth: the one after the last completed, or the last of the table.
  static std::optional<WizardData> target();
  static bool isComplete();

  void event_getinfo();
  void event_addexp();
  void event_upgrade();
  void event_upgradeFailed();
  void event_reward();
  void eventShopItemGot(const ItemRef& item);
  void refresh_itemnum();
  void refreshVarInfo();

  void refresh_info();
  void showFigure(int type);
  void showOrbs(int type, int litBelow);
  void showFeeding(const WizardData& step);
  void showEvolve(const WizardData& step);
  /// The name line and the grey look of an evolve item; false when its count is not known yet.
  bool showItemCount(int index, const WizardData& step);
  void showOldWizard(int type);

  void handleAddexp(int type);
  void handleEvo();
  void handleBrowse();
  static void handleHolyWater();
  void handleEvoItem(int index);
  void handleOneAttr(int orb);
  void handleWizard(int index);

  void addexp_particle();
  void addexp_end();
  void act_qiu2();
  void showOneAttr(int orb);
  void showTongrenAct();
  void upgrade_end();
  void askItemCounts();

  void createWizardList();
  WizardItemLayer* entryOf(int type) const;
  /// The totem's attribute totals, one line each, for the browse panel.
  static std::vector<std::string> attributeLines();
  void showFreeWait();
  void run();

  std::array<Node*, 8> orbs_{};
  PagedScrollLayer* list_ = nullptr;
  std::optional<BrowsePanel> browse_;
  Progress* bar_ = nullptr;
  int browsedType_ = 0;
  /// When the last orb's bubble opened, on the device's clock; 0 for none.
  int bubbleShownAt_ = 0;
  std::array<int, 2> shownItems_{};
  bool firstRefresh_ = true;
  bool evolving_ = false;
};
