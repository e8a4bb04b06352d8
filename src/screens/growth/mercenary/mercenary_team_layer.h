#pragma once

#include <optional>
#include <vector>

#include "client/mercenary/own_sets.h"
#include "screens/growth/mercenary/mercenary_grid.h"

/// The line-up of team fights: system mercenaries hired into its three places, or, once the player's reputation
/// opens it, the player's own equipment sets in an order of the player's choosing. The tab says which fights.
class MercenaryTeamLayer : public MercenaryGrid {
 public:
  bool init() override;

 private:
  static bool isHired(int id);
  static bool hasCoat(const std::vector<OwnSet>& sets, int set);
  /// The place in the line-up of an own set; none when it has none.
  static std::optional<int> placeOf(int set);
  /// The member index that the server counts: the place less the coatless sets before it.
  int memberIndex(int place) const;
  /// Whether the slot has a hire entry that does not hold the player.
  static bool isMercenarySlotOpen(int slot);

  std::vector<LUser> listed() const override;
  std::optional<SlotOccupant> occupantOf(int slot) const override;
  Badge badgeOf(const LUser& person) const override;
  void switchTab(int tab) override;
  void handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) override;
  void handleTapFriends(const LUser& person, Node& cell) override;
  void dropPerson(int id, int slot) override;
  void dropSlotOnSlot(int from, int to) override;
  void dropSlotOff(int slot) override;

  void refreshUserTeam() { sets_ = ownSets(); }
  void refreshMer();
  void event_refreshTeamMer();
  void event_refreshTeamUser();
  void event_refreshFriends();
  void event_showTeamMer();
  void showInfoOf(int place);

  std::vector<OwnSet> sets_;
};
