/*
 * Adds a second line-up, of system mercenaries, to the friends' screen while the system switch is
 * on. Tab 0 then lists all friends and tab 1 the mercenaries on offer, each with its own slots.
 * Taps and drops go either to the inherited friends' handlers or to the hiring requests, depending
 * on the tab. The offer, the hired and the price are read from the client's data at each use, and
 * the inherited refresh handlers draw them through the virtual methods overridden here.
 */
#include "screens/growth/mercenary/mercenary_new_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/global_event.h"
#include "client/bag/worn.h"
#include "client/client.h"
#include "client/mercenary/hiring_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/mercenary/mercenary_queries.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "widgets/badges.h"

namespace {

constexpr Color freeInk{250, 221, 141};
constexpr float strikeAngle = 5;
constexpr float strikeOverhang = 10;

// A reference to the client's live data, so callers fetch it anew instead of keeping it across
// replies.
const SystemMercenaryInfo& offer() { return client().mercenary.sysMercenaryInfo; }

}  // namespace

bool MercenaryNewLayer::init() {
  // Calls buildFriends and not the base init, which would run checkTeach before the tab is chosen
  // and the labels are filled.
  if (!buildFriends(HelpType::MercenarySystem)) return false;
  if (systemSwitch()) {
    // Tabs 0 and 1 take the words mer_2 and mer_3. With the switch off, this leaves the labels
    // untouched.
    for (int tab = 0; tab < 2; ++tab) {
      setText(fmt::format("lab_btn_{}", tab), word("friendWord.plist", fmt::format("mer_{}", tab + 2)));
    }
    // Must come before the lines below, which read tab_ to mark the button and show the price.
    if (client().mercenary.merpos == 1) tab_ = 1;
  }
  selectedInTouchGroup(fmt::format("btn_{}", tab_), "group1");
  setVisible("layer_gold", true);
  setVisible("layer_sys_mer_price", tab_ == 1);
  // Both are called once by hand to show what the client already holds; the events listened for
  // below bring later changes.
  eventRefreshGold();
  eventRefreshSysMerPrice();
  HiringRequests::sendBuddySysInfo(offer().init);
  listen(event::refreshRoleInfo, &MercenaryNewLayer::eventRefreshGold);
  listen(event::refreshSystemMercenaryPrice, &MercenaryNewLayer::eventRefreshSysMerPrice);
  listen(event::showRoleInfo2, &MercenaryNewLayer::event_showSysMer);
  Utility::checkTeach(*this);
  return true;
}

bool MercenaryNewLayer::systemSwitch() { return client().systemBuff.mer; }

bool MercenaryNewLayer::isHireSysMercenary(int id) {
  return id != 0 && std::ranges::count(offer().hire, id, &SystemMercenaryHire::id) > 0;
}

std::optional<SlotOccupant> MercenaryNewLayer::systemOccupant(int slot) {
  const std::vector<SystemMercenaryHire>& hire = offer().hire;
  // The hire list may be shorter than the row of slots. With two entries, slot 2 counts as empty
  // and is not read.
  if (slot >= std::ssize(hire) || hire[slot].id == 0) return std::nullopt;
  const int id = hire[slot].id;
  if (id == Utility::getSelfId()) {
    return SlotOccupant::player();
  }
  const Found<LUser> mercenary = Utility::getSysMercenaryWithUid(id);
  if (!mercenary) return std::nullopt;
  return SlotOccupant{.id = id,
                      .coat = mercenary->icon,
                      .name = mercenary->name,
                      .level = mercenary->level,
                      .inRange = isFitLevel(mercenary->level)};
}

// True for an empty slot as well as a hired one; false for the player's slot and for any past the
// end of the list.
bool MercenaryNewLayer::isSystemSlotOpen(int slot) {
  const std::vector<SystemMercenaryHire>& hire = offer().hire;
  return slot < std::ssize(hire) && hire[slot].id != Utility::getSelfId();
}

// The tabs

std::vector<LUser> MercenaryNewLayer::listed() const {
  if (!systemSwitch()) return MercenaryLayer::listed();
  if (tab_ == 1) return offer().list;
  // Friends in range come first, each group in its own order: with three in range, the first one
  // out of range stands at index 3.
  std::vector<LUser> all = friendsInRange();
  std::ranges::copy(friendsOutOfRange(), std::back_inserter(all));
  return all;
}

std::optional<SlotOccupant> MercenaryNewLayer::occupantOf(int slot) const {
  return onSystemTab() ? systemOccupant(slot) : friendOccupant(slot);
}

MercenaryGrid::Badge MercenaryNewLayer::badgeOf(const LUser& person) const {
  if (!systemSwitch()) return MercenaryLayer::badgeOf(person);
  // Tested before the hire, so someone hired who has left the level range shows as unhirable. Both
  // line-ups are searched after that, whichever tab is open.
  if (!isFitLevel(person.level)) return Badge::Unhirable;
  return isMercenary(person.id) || isHireSysMercenary(person.id) ? Badge::Hired : Badge::None;
}

void MercenaryNewLayer::switchTab(int tab) {
  closeMenu();
  tab_ = tab;
  const int mode = client().mercenary.merpos;
  // The request names no tab, so it goes out only when the chosen one differs from merpos. With
  // merpos at 1, choosing tab 0 sends it and choosing tab 1 does not.
  if (systemSwitch() && tab != mode) HiringRequests::sendBuddyChange();
  event_refreshFriends();
  // The slots are redrawn too, because here they depend on the tab; in the base class both tabs
  // share one line-up.
  event_refreshMer();
  setVisible("layer_sys_mer_price", tab == 1);
}

// Menus

void MercenaryNewLayer::handleTapMer(int slot, const SlotOccupant& occupant, Node& holder) {
  // Firing is offered whenever the friends' slots show, where the base class offers it on tab 0
  // only.
  if (!onSystemTab()) return tapFriendSlot(slot, occupant, holder, true);
  if (occupant.isPlayer) return PlayerRequests::sendSystemCheckUser(occupant.id);
  const int id = occupant.id;
  openMenu(holder,
           {{"btn_check", [id] { HiringRequests::sendBuddyMerInfo(id, 0); }},
            {"btn_fire", [slot] { HiringRequests::sendBuddySysFire(slot); }}},
           [slot, id] {
             // The fire request names only the slot, so without this check it could dismiss
             // whoever has moved in since the menu opened.
             const std::optional<SlotOccupant> now = systemOccupant(slot);
             return now && now->id == id;
           });
}

void MercenaryNewLayer::handleTapFriends(const LUser& person, Node& cell) {
  if (!onSystemTab()) return tapFriend(person, cell, true);
  const int id = person.id;
  std::vector<MenuEntry> entries{{"btn_check", [id] { HiringRequests::sendBuddyMerInfo(id, 0); }}};
  if (!isHireSysMercenary(id)) entries.emplace_back("btn_hire", [this, id] { handleHireInSysMer(id); });
  openMenu(cell, std::move(entries), [this, id] { return isListed(id); });
}

/// Into the first empty slot; else the first without the player; else -1.
void MercenaryNewLayer::handleHireInSysMer(int id) {
  const std::vector<SystemMercenaryHire>& hire = offer().hire;
  auto slot = std::ranges::find(hire, 0, &SystemMercenaryHire::id);
  // With the player's id 5, hire ids {5, 7, 8} have no 0, and the second search stops at 7 and
  // gives slot 1. An empty list ends both searches at the end and sends -1.
  if (slot == hire.end()) {
    slot =
        std::ranges::find_if(hire, [](const SystemMercenaryHire& entry) { return entry.id != Utility::getSelfId(); });
  }
  HiringRequests::sendBuddySysHire(id, slot == hire.end() ? -1 : static_cast<int>(slot - hire.begin()));
}

// Drops

void MercenaryNewLayer::dropPerson(int id, int slot) {
  if (!onSystemTab()) return dropFriend(id, slot);
  // Nothing is sent for an id that is not a known system mercenary, for a slot that is the
  // player's or past the list, or for someone already hired.
  if (!Utility::getSysMercenaryWithUid(id) || !isSystemSlotOpen(slot) || isHireSysMercenary(id)) return;
  HiringRequests::sendBuddySysHire(id, slot);
}

void MercenaryNewLayer::dropSlotOnSlot(int from, int to) {
  if (!onSystemTab()) return exchangeFriends(from, to);
  HiringRequests::sendBuddySysExchange(from, to);
}

void MercenaryNewLayer::dropSlotOff(int slot) {
  if (!onSystemTab()) return fireFriend(slot);
  // Fires by slot, where fireFriend sends the person's id.
  if (isSystemSlotOpen(slot)) HiringRequests::sendBuddySysFire(slot);
}

// The price, the wallet and the hero pop-up

void MercenaryNewLayer::eventRefreshSysMerPrice() {
  Utility::refreshLabWithNum(node("freeTimes"), offer().num, freeInk);
  auto* price = node<Label>("sys_mer_price");
  // Removes the strike line of an earlier refresh, which would otherwise stay after the free hires
  // run out.
  price->removeAllChildren();
  price->setText(Utility::replaceString(word("friendWord.plist", "sys_mer_price"), "@", std::to_string(offer().gold)));
  if (offer().num <= 0) return;
  // A free hire costs nothing: the price is struck through.
  auto strike = ColorLayer::create({255, 255, 255, 255}, {price->width() + strikeOverhang, 1});
  strike->setPosition({-strikeOverhang / 2, price->height() / 2});
  strike->setRotation(strikeAngle);
  price->addChild(std::move(strike));
}

void MercenaryNewLayer::eventRefreshGold() {
  setText("lab_gold", client().getMyIntVar(var::gold));
  setText("lab_dia", client().getMyIntVar(var::diamond));
}

// The check entries only send a request; the pop-up opens when the showRoleInfo2 event arrives.
void MercenaryNewLayer::event_showSysMer() { GlobalEvent::showRoleInfo2Layer(nullptr); }
