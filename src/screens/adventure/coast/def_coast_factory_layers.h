#pragma once

#include <string_view>
#include <vector>

#include "client/coast/mecha.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/screen/ui_layer.h"

/// Who controls a mecha of the factory, as its line offers it.
enum class LeaMechaControl { Other = 0, Free = 1, Own = 2 };

/// A line of the factory: one of the league's mechas, or an empty berth.
class DefCoastLeaMechaCell : public UILayer {
 public:
  bool init() override;

  void setCoat(int coatItem);
  void setLev(int lv);
  /// Nobody's mecha is free, and its name plate is grey.
  void setName(std::string_view text);
  void setExp(int exp, int upexp);
  void setDur(int durable);
  void setControl(LeaMechaControl state);
  void setEmptyStatus();
};

/// The league's mechas: who controls which, how they stand, and the way to each one's detail and to the shop.
class DefCoastFactoryLayer : public UILayer {
 public:
  bool init() override;
  void handleClose() override;
  void handleHelp() override;

  /// The factory with the trained mecha's detail over it, and after a while what the training gave.
  static Owned<Scene> sceneWithMechainfo();

 private:
  struct WheelRow {
    std::vector<Node*> wheels;
    float firstX = 0, lastX = 0;  ///< where the row's ends started
    bool rightward = true;
  };

  void animate();
  void update();
  void eventLeaMechaList();
  /// A mecha's line, or an empty berth past the last of them.
  void addLine(int line);
  void eventControl();
  void selectLine(int line);

  PagedScrollLayer* list_ = nullptr;
  std::vector<DefCoastMechaMain> mechas_;
  std::vector<DefCoastLeaMechaCell*> cells_;
  /// Counts the lists drawn, so that the lines of one drawn over are not made.
  int drawing_ = 0;
  int selected_ = 0;
  std::vector<Node*> clouds_;
  std::vector<WheelRow> wheelRows_;
};

/// A mecha that the league may buy with its honour.
class DefCoastShopMechaCell : public UILayer {
 public:
  bool init() override;

  void setCoat(int coatItem);
  void setName(std::string_view text);
  void setHon(int hon);
  void setDesc(std::string_view text);
  void setSkill(const std::vector<int>& skills);
  void setHadBuy(bool bought);
  /// Not for sale at any price.
  void setUnableBuy();
};

/// The mechas for sale. A purchase is made at a tap, for the price on its line.
class DefCoastShopLayer : public UILayer {
 public:
  bool init() override;
  void handleClose() override;

 private:
  void eventMechaList();
  void addOffer(int index);
  void eventBuyMecha();

  PagedScrollLayer* list_ = nullptr;
  std::vector<DefCoastShopMecha> offers_;
  std::vector<DefCoastShopMechaCell*> cells_;
  /// The lists asked for, so that the cells of one drawn anew are left unmade.
  int drawing_ = 0;
  int selected_ = -1;
};
