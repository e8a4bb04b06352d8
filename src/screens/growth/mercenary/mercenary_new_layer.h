#pragma once

#include <optional>
#include <vector>

#include "screens/growth/mercenary/mercenary_layer.h"

/// The mercenary screen that also hires the server's own mercenaries, for gold or with the day's free hires. With
/// the server's switch on, the tabs choose who fights beside the hero: the friends, or the system mercenaries.
class MercenaryNewLayer : public MercenaryLayer {
 public:
  bool init() override;

 private:
  static bool systemSwitch();
  /// The system mercenaries' side of the screen shows.
  bool onSystemTab() const { return systemSwitch() && tab_ == 1; }
  static bool isHireSysMercenary(int id);
  static std::optional<SlotOccupant> systemOccupant(int slot);
  /// Whether the slot has a hire entry that does not hold the player.
  static bool isSystemSlotOpen(int slot);

  std::vector<LUser> listed() const override;
  std::optional<SlotOccupant> occupantOf(int slot) const override;
  Badge badgeOf(const LUser& person) const override;
  void switchTab(int tab) override;
  void handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) override;
  void handleTapFriends(const LUser& person, Node& cell) override;
  void dropPerson(int id, int slot) override;
  void dropSlotOnSlot(int from, int to) override;
  void dropSlotOff(int slot) override;

  void handleHireInSysMer(int id);
  void eventRefreshSysMerPrice();
  void eventRefreshGold();
  void event_showSysMer();
};
