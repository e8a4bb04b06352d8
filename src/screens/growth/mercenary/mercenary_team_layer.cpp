/*
 * Draws and edits the line-up of team fights on two tabs that share the same slots: tab 0 for
 * hired mercenaries, tab 1 for the player's own sets. Changes to the line-up go out as requests,
 * and the slots are redrawn when the hiring events arrive. The line-up is read from the client's
 * team info each time it is needed. The own sets are a copy in sets_, which has to be refreshed
 * before tab 1 is drawn.
 */
#include "screens/growth/mercenary/mercenary_team_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/global_event.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/manor/manor_requests.h"
#include "client/mercenary/hiring_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/mercenary/mercenary_queries.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/equipment.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/prompt/prompts.h"
#include "widgets/set_switch.h"

namespace {

constexpr int setMarkTag = 102;
constexpr Point setMarkAt{0.8f, 0.3f};

const TeamInfo& team() { return client().mercenary.teamInfo; }

int reputation() { return client().getMyIntVar(var::repu); }

std::string tabButton(int tab) { return fmt::format("btn_{}", tab); }

}  // namespace

bool MercenaryTeamLayer::init() {
  if (!build(LayerId::MercenaryTeam, HelpType::MercenaryTeam)) return false;
  // Tab 1 opens first only if the client's state holds it and the reputation still reaches the
  // threshold. The choice comes before the button is marked and the slots are drawn, as both go by
  // tab_.
  if (client().mercenary.teampos == 1 && reputation() >= g_equ_iQuickChange2Repu) tab_ = 1;
  selectedInTouchGroup(tabButton(tab_), "group1");
  refreshUserTeam();
  if (team().init) {
    HiringRequests::sendTeamSysInfo();
  } else {
    event_refreshFriends();
    refreshMer();
  }
  if (team().users.empty()) HiringRequests::sendTeamUserInfo();
  listen(event::hireTeamMercenary, &MercenaryTeamLayer::refreshMer);
  listen(event::refreshTeamMercenary, &MercenaryTeamLayer::event_refreshFriends);
  listen(event::showRoleInfo2, &MercenaryTeamLayer::event_showTeamMer);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::MercenaryTeam));
  Utility::checkTeach(*this);
  return true;
}

bool MercenaryTeamLayer::isHired(int id) {
  // An id of 0 marks an empty hire entry, so it is ruled out first; otherwise an empty place would
  // make id 0 count as hired.
  return id != 0 && std::ranges::count(team().hire, id, &SystemMercenaryHire::id) > 0;
}

bool MercenaryTeamLayer::hasCoat(const std::vector<OwnSet>& sets, int set) {
  // The bounds are checked before the index is used, because the set number comes from the line-up
  // and may lie outside the sets. A coat of -1 means that the set has none.
  return set >= 0 && set < std::ssize(sets) && sets[set].coat != -1;
}

std::optional<int> MercenaryTeamLayer::placeOf(int set) {
  // The line-up lists set numbers in their order of fighting. With {2, 0, 1}, set 0 stands in
  // place 1 and set 3 gives none.
  const std::vector<int>& order = team().users;
  const auto found = std::ranges::find(order, set);
  if (found == order.end()) return std::nullopt;
  return static_cast<int>(found - order.begin());
}

int MercenaryTeamLayer::memberIndex(int place) const {
  int coatless = 0;
  for (int set = 0; set < place && set < std::ssize(sets_); ++set) coatless += sets_[set].coat == -1 ? 1 : 0;
  return place - coatless;
}

bool MercenaryTeamLayer::isMercenarySlotOpen(int slot) {
  const std::vector<SystemMercenaryHire>& hire = team().hire;
  // An empty entry, with id 0, counts as open too. A slot past the end of the hire list does not,
  // and neither does the one that holds the player.
  return slot < std::ssize(hire) && hire[slot].id != Utility::getSelfId();
}

// The tabs: the line-up's mercenaries, or the player's own sets

std::vector<LUser> MercenaryTeamLayer::listed() const {
  if (tab_ == 0) return team().list;
  std::vector<LUser> sets;
  for (const OwnSet& set : sets_)
    sets.push_back({.id = set.index, .icon = set.coat, .name = set.name, .level = set.level});
  return sets;
}

std::optional<SlotOccupant> MercenaryTeamLayer::occupantOf(int slot) const {
  if (tab_ == 1) {
    const std::vector<int>& order = team().users;
    // Two steps lead from slot to set: the line-up gives the set's number, and that number indexes
    // sets_. With the order {2, 0, 1}, slot 0 shows sets_[2].
    if (slot >= std::ssize(order) || !hasCoat(sets_, order[slot])) return std::nullopt;
    const OwnSet& set = sets_[order[slot]];
    return SlotOccupant{.id = set.index, .coat = set.coat, .name = set.name, .level = set.level};
  }
  const std::vector<SystemMercenaryHire>& hire = team().hire;
  if (slot >= std::ssize(hire) || hire[slot].id == 0) return std::nullopt;
  const int id = hire[slot].id;
  if (id == Utility::getSelfId()) {
    return SlotOccupant::player();
  }
  const Found<LUser> mercenary = Utility::getTeamMercenaryWithUid(id);
  // A hired id that the team's list does not hold, or whose icon is -1, is drawn as an empty slot
  // although its entry is taken.
  if (!mercenary || mercenary->icon == -1) return std::nullopt;
  return SlotOccupant{.id = id, .coat = mercenary->icon, .name = mercenary->name, .level = mercenary->level};
}

MercenaryGrid::Badge MercenaryTeamLayer::badgeOf(const LUser& person) const {
  // On tab 1 the ids are set numbers, which could equal a mercenary's id by chance, so badges are
  // limited to tab 0.
  return tab_ == 0 && isHired(person.id) ? Badge::Hired : Badge::None;
}

void MercenaryTeamLayer::switchTab(int tab) {
  closeMenu();
  if (tab == 1 && reputation() < g_equ_iQuickChange2Repu) {
    // A refused switch leaves tab_ as it was and marks the first tab's button.
    selectedInTouchGroup(tabButton(0), "group1");
    return Utility::showInfo(word("infoWord.plist", "team_not_open", g_equ_iQuickChange2Repu));
  }
  tab_ = tab;
  // The request names no tab, so it goes out only when the chosen tab differs from the one in the
  // client's state.
  if (tab != client().mercenary.teampos) HiringRequests::sendTeamChange();
  // This comes before refreshMer, because it renews sets_, from which tab 1 draws its slots.
  event_refreshFriends();
  refreshMer();
}

// Drawing

void MercenaryTeamLayer::refreshMer() {
  if (tab_ == 0) return event_refreshTeamMer();
  event_refreshTeamUser();
}

void MercenaryTeamLayer::event_refreshFriends() {
  refreshUserTeam();
  drawPage();
}

void MercenaryTeamLayer::event_refreshTeamMer() {
  showFrames(slotCount);
  for (int slot = 0; slot < slotCount; ++slot) {
    // Both tabs draw on the same holders, so a set's number plate left over from tab 1 has to go.
    node(fmt::format("mer_bg{}", slot))->removeChildByTag(setMarkTag);
    drawSlot(slot, occupantOf(slot));
  }
  redrawBadges();
}

void MercenaryTeamLayer::event_refreshTeamUser() {
  const int repu = reputation();
  // The higher threshold is tested first. A reputation that reaches it gives three frames, one
  // that reaches the lower threshold alone gives two, and anything less gives one.
  showFrames(repu >= g_equ_iQuickChange3Repu ? 3 : repu >= g_equ_iQuickChange2Repu ? 2 : 1);
  for (int slot = 0; slot < slotCount; ++slot) {
    Node* holder = node(fmt::format("mer_bg{}", slot));
    holder->removeChildByTag(setMarkTag);
    const std::optional<SlotOccupant> occupant = occupantOf(slot);
    drawSlot(slot, occupant);
    // The slot has been drawn empty and its old plate removed by now; without an occupant there is
    // no set to number.
    if (!occupant) continue;
    Owned<Sprite> plate = SetSwitch::plate(occupant->id, false);
    plate->setTag(setMarkTag);
    Utility::addChildByAnchorPos(holder, std::move(plate), setMarkAt, {});
  }
  redrawBadges();
}

// Taps: the mercenaries have a menu; an own set shows its hero at once.

void MercenaryTeamLayer::handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) {
  if (tab_ == 1) return showInfoOf(slot);
  if (occupant.isPlayer) return PlayerRequests::sendSystemCheckUser(occupant.id);
  const int id = occupant.id;
  openMenu(holder,
           {{"btn_check", [id] { HiringRequests::sendBuddyMerInfo(id, 0); }},
            {"btn_fire", [slot] { HiringRequests::sendTeamSysFire(slot); }}},
           [this, slot, id] {
             // The slot may change hands while the menu is open, so the condition compares the
             // present occupant's id with the one that was tapped.
             const std::optional<SlotOccupant> now = occupantOf(slot);
             return tab_ == 0 && now && now->id == id;
           });
}

void MercenaryTeamLayer::handleTapFriends(const LUser& person, Node& cell) {
  if (tab_ == 1) {
    if (const std::optional<int> place = placeOf(person.id)) showInfoOf(*place);
    return;
  }
  const int id = person.id;
  std::vector<MenuEntry> entries{{"btn_check", [id] { HiringRequests::sendBuddyMerInfo(id, 0); }}};
  if (!isHired(id)) {
    entries.emplace_back("btn_hire", [id] {
      // The hire list is read when the button is pressed, not when the menu opens. The first empty
      // entry wins, then the first one that does not hold the player. With the player in slot 0,
      // {player, 5, 0} gives slot 2 and {player, 5, 7} gives slot 1. If neither exists, -1 is
      // sent.
      const std::vector<SystemMercenaryHire>& hire = team().hire;
      auto slot = std::ranges::find(hire, 0, &SystemMercenaryHire::id);
      if (slot == hire.end()) {
        slot = std::ranges::find_if(hire,
                                    [](const SystemMercenaryHire& entry) { return entry.id != Utility::getSelfId(); });
      }
      HiringRequests::sendTeamSysHire(id, slot == hire.end() ? -1 : static_cast<int>(slot - hire.begin()));
    });
  }
  openMenu(cell, std::move(entries),
           [this, id] { return tab_ == 0 && Utility::getTeamMercenaryWithUid(id).has_value(); });
}

void MercenaryTeamLayer::showInfoOf(int place) {
  const std::vector<int>& order = team().users;
  if (place >= std::ssize(order) || !hasCoat(sets_, order[place])) return;
  ManorRequests::sendManorUserInfo(Utility::getSelfId(), memberIndex(place));
}

void MercenaryTeamLayer::event_showTeamMer() { GlobalEvent::showRoleInfo2Layer(nullptr); }

// Drops

void MercenaryTeamLayer::dropPerson(int id, int slot) {
  if (tab_ == 0) {
    // Refuses an id that has left the list, a slot that holds the player, and a mercenary who is
    // already hired. A slot taken by another mercenary is accepted.
    if (!Utility::getTeamMercenaryWithUid(id) || !isMercenarySlotOpen(slot) || isHired(id)) return;
    return HiringRequests::sendTeamSysHire(id, slot);
  }
  const std::optional<int> place = placeOf(id);
  if (place && *place != slot && hasCoat(sets_, slot)) HiringRequests::sendTeamUserExchange(*place, slot);
}

void MercenaryTeamLayer::dropSlotOnSlot(int from, int to) {
  if (tab_ == 0) return HiringRequests::sendTeamSysExchange(from, to);
  if (hasCoat(sets_, from) && hasCoat(sets_, to)) HiringRequests::sendTeamUserExchange(from, to);
}

void MercenaryTeamLayer::dropSlotOff(int slot) {
  // Dragging a slot away dismisses its mercenary. Own sets and the player's own entry stay where
  // they are.
  if (tab_ == 0 && isMercenarySlotOpen(slot)) HiringRequests::sendTeamSysFire(slot);
}
