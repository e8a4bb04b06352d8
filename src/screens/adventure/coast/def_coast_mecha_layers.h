#pragma once

#include <vector>

#include "client/coast/mecha.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// How worn a mecha is, from its durability.
enum class MechaStatus { Sound = 0, Scratched = 1, Dented = 2, Battered = 3, Wrecked = 4 };
MechaStatus mechaStatus(int durable);

/// What a part can do next: 0 gain experience, 1 be upgraded, 2 nothing until the parts' level limit rises.
enum class UnitTrainStatus { Gaining = 0, Ready = 1, AtLimit = 2 };
UnitTrainStatus unitTrainStatus(const DefCoastMechaEqu& part, int lvup);

/// A part of a mecha, on one line.
class DefCoastMechaUnit : public UILayer {
 public:
  bool init() override;

  void setIcon(int id);
  void setName(std::string_view name, int lv);
  void setExp(int exp, int upexp);
  void setDesc(int attr, int val);
  void setStatus(UnitTrainStatus state);
};

/// One of the league's mechas in detail: its fighting values, its condition, its skills and its parts, with the ways
/// to repair it, to train it, and to reveal and upgrade its parts.
class DefCoastMechaInfoLayer : public UILayer {
 public:
  using Argument = int;  ///< its place in the factory, from 1
  explicit DefCoastMechaInfoLayer(int plantOrder) : plantOrder_(plantOrder) {}
  bool init() override;
  /// The parts of the mecha that the model holds, and the marks of its condition.
  static void preload(PreloadList& list);
  void handleClose() override;

 private:
  void drawMecha();
  void drawGrowth();
  void drawFighting();
  void drawCondition();
  void addUnit(int index);
  void drawUnit(int index);
  void handleReveal(int index);
  void handleUpgrade(int index);

  void eventReveal();
  void eventUpgradeInfo();
  void eventUpgradeSkill();
  void eventRepair();

  int plantOrder_;
  ScrollLayer* parts_ = nullptr;
  std::vector<DefCoastMechaUnit*> units_;
  /// The mechas drawn, so that the parts of one drawn anew are left unmade.
  int drawing_ = 0;
  int chosenPart_ = -1;  ///< whose upgrade was asked about
};

/// The next level of a part, for the league's honour.
class DefCoastMechaUpgradeLayer : public UILayer {
 public:
  using Argument = DefCoastMechaEqu;
  explicit DefCoastMechaUpgradeLayer(DefCoastMechaEqu part) : part_(std::move(part)) {}
  bool init() override;

 private:
  DefCoastMechaEqu part_;
};

/// Restores a mecha's durability for the member's contribution.
class DefCoastMechaRepairLayer : public UILayer {
 public:
  using Argument = int;  ///< the mecha's place in the factory, from 1
  explicit DefCoastMechaRepairLayer(int plantOrder) : plantOrder_(plantOrder) {}
  bool init() override;

 private:
  void showDurability(int durable);
  void eventRepair();

  int plantOrder_;
};

/// Three fights of rising difficulty that give the mecha experience.
class DefCoastMechaTrainLayer : public UILayer {
 public:
  bool init() override;
};
