/*
 * Runs the friends' line-up on the shared grid: it fills both tabs from the client's friend list,
 * split by level range, and turns taps and drops into requests. The handlers never change the
 * line-up themselves; they send a request, and the refresh events redraw from the client's data.
 * In mercenaryIds, whose index is the slot, 0 marks an empty slot. Several handlers go through
 * virtual calls, so a derived screen can swap the lists and slots beneath them.
 */
#include "screens/growth/mercenary/mercenary_layer.h"

#include <algorithm>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "client/friends/friends_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/mercenary/mercenary_queries.h"
#include "client/mercenary/mercenary_requests.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/social.h"

bool MercenaryLayer::init() {
  if (!buildFriends(HelpType::Mercenary)) return false;
  Utility::checkTeach(*this);
  return true;
}

bool MercenaryLayer::buildFriends(HelpType help) {
  if (!build(LayerId::Mercenary, help)) return false;
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Mercenary));
  FriendsRequests::sendBuddyList();
  listen(event::refreshMercenary, &MercenaryLayer::event_refreshMer);
  listen(event::refreshBuddy, &MercenaryLayer::event_refreshFriends);
  return true;
}

// Both ends count: with a limit of 5 and the player at level 30, levels 25 and 35 fit, while 24
// and 36 do not.
bool MercenaryLayer::isFitLevel(int level) {
  const int own = Utility::getCurLevel();
  return safeSubtract(own, g_mer_iLevelLimitm) <= level && level <= safeAdd(own, g_mer_iLevelLimitm);
}

bool MercenaryLayer::isMercenary(int id) {
  // Without the test for 0, any empty slot would make id 0 count as hired.
  return id != 0 && std::ranges::count(client().mercenary.mercenaryIds, id) > 0;
}

std::vector<LUser> MercenaryLayer::friendsInRange() {
  std::vector<LUser> near;
  for (const LUser& buddy : client().friends.buddies) {
    if (isFitLevel(buddy.level)) near.push_back(buddy);
  }
  return near;
}

std::vector<LUser> MercenaryLayer::friendsOutOfRange() {
  std::vector<LUser> far;
  for (const LUser& buddy : client().friends.buddies) {
    if (!isFitLevel(buddy.level)) far.push_back(buddy);
  }
  return far;
}

std::optional<SlotOccupant> MercenaryLayer::friendOccupant(int slot) {
  const int id = client().mercenary.mercenaryIds.at(slot);
  if (id == 0) return std::nullopt;
  if (id == Utility::getSelfId()) {
    return SlotOccupant::player();
  }
  // A mercenary who is no longer a friend leaves the slot empty.
  const Found<LUser> buddy = Utility::getMercenaryWithUid(id);
  if (!buddy) return std::nullopt;
  // isPlayer keeps its default of false, which is what lets a tap open the menu and a drop off the
  // slots fire this friend.
  return SlotOccupant{
      .id = id, .coat = buddy->icon, .name = buddy->name, .level = buddy->level, .inRange = isFitLevel(buddy->level)};
}

int MercenaryLayer::slotForFriend() {
  // With the player's id 5, {5, 0, 9} gives 1, the empty slot. {5, 7, 9} also gives 1, so the hire
  // request then names the slot that 7 holds.
  const auto& ids = client().mercenary.mercenaryIds;
  if (const auto empty = std::ranges::find(ids, 0); empty != ids.end()) return static_cast<int>(empty - ids.begin());
  const auto other = std::ranges::find_if(ids, [](int id) { return id != Utility::getSelfId(); });
  return other == ids.end() ? -1 : static_cast<int>(other - ids.begin());
}

// listed() is virtual, so this follows the tabs of whichever screen is running.
bool MercenaryLayer::isListed(int id) const { return std::ranges::count(listed(), id, &LUser::id) > 0; }

std::vector<LUser> MercenaryLayer::listed() const { return tab_ == 0 ? friendsInRange() : friendsOutOfRange(); }

std::optional<SlotOccupant> MercenaryLayer::occupantOf(int slot) const { return friendOccupant(slot); }

MercenaryGrid::Badge MercenaryLayer::badgeOf(const LUser& person) const {
  return isMercenary(person.id) ? Badge::Hired : Badge::None;
}

// The first friends refresh asks who is hired; that answer draws the slots.
void MercenaryLayer::event_refreshFriends() {
  // Until the first answer about the hired clears the flag, each friends refresh and each tab
  // switch asks again.
  if (firstRefresh_) MercenaryRequests::sendBuddyMercenary();
  drawPage();
}

void MercenaryLayer::event_refreshMer() {
  if (firstRefresh_) {
    // Cleared before the call below. Were it still set, that call would send the request again,
    // and every answer would lead to another request.
    firstRefresh_ = false;
    event_refreshFriends();
  }
  const int level = Utility::getCurLevel();
  // The higher unlock level is tested first. With unlock levels of 20 and 40, a player at level 30
  // gets two frames, and one at level 40 gets three.
  showFrames(level >= g_mer_iLevelUnLockMerTwo ? 3 : level >= g_mer_iLevelUnLockMerOne ? 2 : 1);
  // Every slot is drawn, also those whose frames are hidden, and occupantOf lets a derived screen
  // supply another line-up.
  for (int slot = 0; slot < slotCount; ++slot) drawSlot(slot, occupantOf(slot));
  if (tab_ == 0) redrawBadges();
}

void MercenaryLayer::switchTab(int tab) {
  // The open menu belongs to a person of the old tab, and its check through isListed would be made
  // against the new one.
  closeMenu();
  tab_ = tab;
  event_refreshFriends();
}

void MercenaryLayer::handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) {
  tapFriendSlot(slot, occupant, holder, tab_ == 0);
}

void MercenaryLayer::handleTapFriends(const LUser& person, Node& cell) { tapFriend(person, cell, tab_ == 0); }

// Menus: each entry acts on whoever it was opened for, and on nobody once they have left the slot or the list.

void MercenaryLayer::tapFriendSlot(int slot, const SlotOccupant& occupant, Node& holder, bool offersFire) {
  // The player gets no menu: a tap on their own slot asks for their details at once.
  if (occupant.isPlayer) return PlayerRequests::sendSystemCheckUser(occupant.id);
  const int id = occupant.id;
  // The entries keep copies, since the occupant is only a reference and the lists may be rebuilt
  // before one is chosen.
  const LUser person{.id = id, .name = occupant.name};
  std::vector<MenuEntry> entries{{"btn_check", [id] { PlayerRequests::sendSystemCheckUser(id); }},
                                 {"btn_pri_mail", [this, person] { writeTo(person); }},
                                 {"btn_fight", [this, id] { fight(id); }}};
  if (offersFire) entries.emplace_back("btn_fire", [id] { handleFireInMer(id); });
  openMenu(holder, std::move(entries), [this, slot, id] {
    // The slot is read again when an entry is chosen. If the menu was opened for 7 and an exchange
    // has since put 9 in the slot, the ids differ and nothing is done.
    const std::optional<SlotOccupant> now = occupantOf(slot);
    return now && now->id == id;
  });
}

void MercenaryLayer::tapFriend(const LUser& person, Node& cell, bool offersHire) {
  const int id = person.id;
  std::vector<MenuEntry> entries{{"btn_check", [id] { PlayerRequests::sendSystemCheckUser(id); }},
                                 {"btn_pri_mail", [this, person] { writeTo(person); }},
                                 {"btn_fight", [this, id] { fight(id); }}};
  if (offersHire && !isMercenary(id)) {
    entries.emplace_back("btn_hire", [id] { handleHireInFirends(id); });
  }
  openMenu(cell, std::move(entries), [this, id] { return isListed(id); });
}

void MercenaryLayer::handleFireInMer(int id) { MercenaryRequests::sendBuddyFire(id); }

// The slot is picked when the entry is chosen, not when the menu opens, so it fits the line-up of
// that moment. A result of -1 is sent as it is.
void MercenaryLayer::handleHireInFirends(int id) { MercenaryRequests::sendBuddyHire(id, slotForFriend()); }

// Drops

void MercenaryLayer::dropFriend(int id, int slot) {
  const Found<LUser> buddy = Utility::getMercenaryWithUid(id);
  if (!buddy) return;
  // The player's own slot takes no friend. A slot held by another friend is not refused, and the
  // request names it like an empty one.
  if (client().mercenary.mercenaryIds.at(slot) == Utility::getSelfId()) return;
  if (isFitLevel(buddy->level) && !isMercenary(id)) MercenaryRequests::sendBuddyHire(id, slot);
}

// Unlike dropFriend and fireFriend, this makes no check for the player's slot; both indices go out
// as given.
void MercenaryLayer::exchangeFriends(int from, int to) { MercenaryRequests::sendBuddyExchange(from, to); }

void MercenaryLayer::fireFriend(int slot) {
  // Goes through friendOccupant, so an empty slot, or one whose mercenary is no longer a friend,
  // sends nothing. The request names the person, not the slot.
  const std::optional<SlotOccupant> occupant = friendOccupant(slot);
  if (occupant && !occupant->isPlayer) MercenaryRequests::sendBuddyFire(occupant->id);
}
