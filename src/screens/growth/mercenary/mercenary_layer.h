#pragma once

#include <optional>
#include <vector>

#include "screens/growth/mercenary/mercenary_grid.h"

/// The friends who fight beside the hero: three slots over the player's friends, those within the level range on
/// the first tab and the others on the second.
class MercenaryLayer : public MercenaryGrid {
 public:
  bool init() override;

 protected:
  /// Builds the screen, asks for the friends, and listens; the system mercenaries' screen adds to it. `help` is the
  /// page of its help button; the first-time hint is the friends' either way.
  bool buildFriends(HelpType help);

  static bool isFitLevel(int level);
  static bool isMercenary(int id);
  static std::vector<LUser> friendsInRange();
  static std::vector<LUser> friendsOutOfRange();
  /// Slot `slot` as the friends' line-up has it.
  static std::optional<SlotOccupant> friendOccupant(int slot);
  /// The first empty slot; else the first without the player; else -1.
  static int slotForFriend();
  /// Whether the person is still one of the selected tab's.
  bool isListed(int id) const;

  void event_refreshFriends();
  /// The slots, as the selected tab has them.
  void event_refreshMer();

  void tapFriendSlot(int slot, const SlotOccupant& occupant, Node& holder, bool offersFire);
  void tapFriend(const LUser& person, Node& cell, bool offersHire);
  static void handleFireInMer(int id);
  static void handleHireInFirends(int id);
  void dropFriend(int id, int slot);
  void exchangeFriends(int from, int to);
  void fireFriend(int slot);

  std::vector<LUser> listed() const override;
  std::optional<SlotOccupant> occupantOf(int slot) const override;
  Badge badgeOf(const LUser& person) const override;
  void switchTab(int tab) override;
  void handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) override;
  void handleTapFriends(const LUser& person, Node& cell) override;
  void dropPerson(int id, int slot) override { dropFriend(id, slot); }
  void dropSlotOnSlot(int from, int to) override { exchangeFriends(from, to); }
  void dropSlotOff(int slot) override { fireFriend(slot); }

  bool firstRefresh_ = true;
};
