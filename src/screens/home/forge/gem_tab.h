#pragma once

#include <optional>
#include <vector>

#include "screens/home/forge/chosen_gems.h"
#include "screens/home/forge/forge_tab.h"

/// Opens a piece's gem slots, fills and empties them, and raises the gems in them.
class GemTab : public ForgeTab {
 public:
  /// What a socket that the player may fill shows.
  static constexpr std::string_view emptySocket = "ui-zhuzao/zhu-kong3.png";

  GemTab(UILayer& owner, const ForgeSelection& selection)
      : ForgeTab(owner, selection, {"equ_gem_icon", "equ_gem_name"}) {}

  void bind() override;
  void draw() override;
  void startOver() override;
  void drop(const EmhItem& gem, const Node& target) override;

 private:
  /// One of a piece's slots. Its row on screen, its record in the piece and its number on the wire all differ.
  struct Slot {
    int row = 0;
    int record = 0;
    /// Armour's second slot, which has an opener of its own and takes only fused gems.
    bool isFifth = false;

    int onWire() const { return record + 1; }
  };

  static std::vector<Slot> slotsOf(const EmhEquipment& equipment);
  Node* nodeOf(std::string_view name, int row) const;

  void clearRow(int row, bool shown);
  void drawOpeners(const Piece& shown);
  void drawClosed(Slot slot);
  void drawOpen(Slot slot);
  void drawFilled(Slot slot, const GemSlot& gem);
  void dressLastRow(bool asFifth);
  void putInSocket(int row, Owned<Sprite> picture);
  void offer(Node* button, TapHandler handler, std::string_view sound = clickSound);

  void doBtnSlot();
  void doBtnSlot5();
  void askToUseOpener(int openerPosition);
  void doBtnChooseGem(Slot slot);
  void doBtnEmbed(Slot slot);
  void doBtnRemove(Slot slot);
  void doBtnGemQuickSyn(Slot slot);
  void doBtnGemHelp();
  void eventGem_Succeed();

  ChosenGems chosen_;
  /// The slot whose quick synthesis is still to show its effect.
  std::optional<Slot> crafting_;
};
