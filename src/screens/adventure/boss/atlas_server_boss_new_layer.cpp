/*
 * Adds the hiring of mercenaries to the boss room across servers. A second list lies over the room
 * list, and one button switches between the two. Its cells depend on both the offers and the
 * party's users, so a refresh of either rebuilds them. Once hired, a mercenary is shown as a party
 * member with a mark, and that mark sends looking and kicking to the hiring requests instead of
 * the ordinary ones.
 */
#include "screens/adventure/boss/atlas_server_boss_new_layer.h"

#include <algorithm>

#include "app/global_event.h"
#include "client/client.h"
#include "client/mercenary/hiring_requests.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/rooms/rooms.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"

namespace {

bool mayHire() { return Utility::getCurLevel() >= g_mer_iLevelUnLockMerOne; }

}  // namespace

bool AtlasServerBossNewLayer::init() {
  // Draws the members through the override below while the nodes here are still null. Joining the
  // invited party is left to the end, once the list and its listeners are ready.
  if (!buildServerRoom(LayerId::AtlasServerBoss)) return false;
  hireButton = node("btn_hire_mercenary");
  hireLabel = node("lab_hire_mercenary");
  mercenaryList = addListOver<ScrollLayer>(roomArea);
  mercenaryList->setVisible(false);
  onTap(hireButton, &AtlasServerBossNewLayer::handleHireMercenary);
  listen(event::refreshMercenaryList, &AtlasServerBossNewLayer::event_refresh_mercenary_list);
  listen(event::showRoleInfo2, [this] { GlobalEvent::showRoleInfo2Layer(this); });
  refreshHireButton();
  // Below the level that unlocks hiring the button stays hidden, so the offers are not asked for
  // either.
  if (mayHire()) HiringRequests::sendServerRoomMerInfo(client().rooms.serverRoomMercenaryStale);
  joinInvitedParty();
  Utility::checkTeach(*this);
  return true;
}

void AtlasServerBossNewLayer::event_refresh_userlist() {
  AtlasServerBossLayer::event_refresh_userlist();
  // Null during the first drawing inside `buildServerRoom`, when there is no hire button to
  // refresh either.
  if (!mercenaryList) return;
  // Without a party the hire button disappears. An open panel would then cover the rooms with no
  // way back to them.
  if (!inParty()) showHirePanel(false);
  refreshHireButton();
  // A cell says whether its mercenary is in the party.
  event_refresh_mercenary_list();
}

bool AtlasServerBossNewLayer::isMercenary(int uid) const {
  return findBy(client().rooms.serverRoomMercenaries, &LUser::id, uid) != nullptr;
}

void AtlasServerBossNewLayer::refreshHireButton() {
  setText(hireLabel, word("btnWord.plist", hirePanelShown ? "btn_back" : "btn_hire_mercenary"));
  // Hides the parent, so that whatever surrounds the button goes with it. All three conditions can
  // change with the user list, hence the refresh on each of its events.
  hireButton->parent()->setVisible(inParty() && ownsParty() && mayHire());
}

void AtlasServerBossNewLayer::handleHireMercenary() { showHirePanel(!hirePanelShown); }

void AtlasServerBossNewLayer::showHirePanel(bool shown) {
  hirePanelShown = shown;
  refreshHireButton();
  mercenaryList->setVisible(shown);
  // Both lists fill the same area, so exactly one of them may be visible.
  roomList()->setVisible(!shown);
}

void AtlasServerBossNewLayer::event_refresh_mercenary_list() {
  const RoomsState& rooms = client().rooms;
  mercenaryList->removeAllSubNode(false);
  for (const LUser& mercenary : rooms.serverRoomMercenaries) {
    UILayer* cell = mercenaryList->addRow(routeTable().layoutOf(LayoutId::ServerBossMercenaryRow));
    cell->setText("lab_name", mercenary.name);
    Node* iconHolder = cell->node("icon_bg");
    Owned<Sprite> head = Utility::createCoatHeadIconWithDesCoatId(mercenary.icon);
    // Fits the head to the holder's width: a head 120 wide in a holder of 60 is scaled by 0.5.
    head->setScale(iconHolder->width() / head->width());
    Utility::addChildInCenterPos(iconHolder, std::move(head));
    mercenaryList->addTouchCallFunc(iconHolder, [this, id = mercenary.id] { handelCheckMer(id); });
    cell->setText("lab_gold", rooms.serverRoomHirePrice);
    // Hired means that the mercenary's id is among the party's users.
    const bool hired = findBy(rooms.serverRoomUsers, &UserBase::id, mercenary.id) != nullptr;
    cell->setText("lab_hire", word("btnWord.plist", hired ? "btn_fire" : "btn_hire"));
    // The handler keeps copies, because the offers may be replaced while the cell is still there.
    // `hired` is as old as the cell, which each refresh of the users draws anew.
    mercenaryList->addTouchCallFunc(cell->node("btn_hire"), [this, hired, mercenary] {
      hired ? HiringRequests::sendServerRoomFire(mercenary.id) : handleHire(mercenary);
    });
  }
}

/// The server judges the gold.
void AtlasServerBossNewLayer::handleHire(const LUser& mercenary) {
  const RoomsState& rooms = client().rooms;
  // A full party is refused before the player is asked to confirm the price.
  if (std::ssize(rooms.serverRoomUsers) >= rooms.maxMembers) return Utility::showInfoWithKey("room_join_full");
  Utility::confirmPrice("hire_mercenary", {*this, [id = mercenary.id] { HiringRequests::sendServerRoomHire(id); }},
                        rooms.serverRoomHirePrice, mercenary.name);
}

void AtlasServerBossNewLayer::handelCheckMer(int mercenaryId) {
  // The owner asks with a level of 0, anybody else with the level that the room requires.
  HiringRequests::sendBuddyMerInfo(mercenaryId, ownsParty() ? 0 : client().rooms.serverRoomReqLevel);
}

void AtlasServerBossNewLayer::checkMember(const RoomMember& member) {
  member.mercenary ? handelCheckMer(member.user.id) : AtlasServerBossLayer::checkMember(member);
}

void AtlasServerBossNewLayer::kickMember(const RoomMember& member) {
  // Sending a mercenary away is the same request as pressing the fire button in its cell.
  member.mercenary ? HiringRequests::sendServerRoomFire(member.user.id) : AtlasServerBossLayer::kickMember(member);
}
