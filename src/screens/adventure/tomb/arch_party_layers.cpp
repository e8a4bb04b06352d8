/*
 * Runs three pop-ups of a tomb run: hiring captives, ordering and dismissing the party, and
 * looking at a room's monsters. Each asks the server for its list when it opens and redraws from
 * the client's arch state when the matching event arrives. Taps send requests and do not change
 * the lists themselves, so the view follows the server's answers. The first two share the team
 * list, which sets both the count of helpers and whether another captive fits.
 */
#include "screens/adventure/tomb/arch_party_layers.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "app/global_event.h"
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/item_ids.h"
#include "core/lists.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// The player counts as one of the three, which leaves room for two helpers. The same number also
// stands for the captives on offer.
constexpr int partySize = 3, monsterSlots = 4;
constexpr float portraitScale = 0.5f;

// Slots count from 0 in the code and from 1 in the layout: "btn_use" with slot 0 is "btn_use1".
std::string slotted(std::string_view stem, int slot) { return fmt::format("{}{}", stem, slot + 1); }

/// Figures and portraits wear the look of the member's coat.
int lookOf(const DefCoastTeamHeros& member) { return itemId::coatLookOf(member.cid); }

void showPortrait(Node* holder, const DefCoastTeamHeros& member) {
  // The same holder is filled again at each refresh, so the old portrait has to go first.
  holder->removeAllChildren();
  if (Sprite* head = Utility::addChildInCenterPos(holder, Utility::createCoatHeadIconWithDesCoatId(lookOf(member)))) {
    head->setScale(portraitScale);
  }
}

}  // namespace

// Rescue

bool ArchRescueLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchRescue))) return false;
  onTap("btn_close", &ArchRescueLayer::handleClose);
  for (int slot = 0; slot < partySize; ++slot) {
    // The button, the portrait and the name plate all open the same details.
    for (std::string_view stem : {"btn_view", "head_area", "name_bg"}) {
      onTap(slotted(stem, slot), [this, slot] { handleViewDetail(slot); });
    }
    onTap(slotted("btn_use", slot), [this, slot] { handleUseRescue(slot); });
  }
  onTap("btn_refresh", &ArchRescueLayer::handleRefresh);
  setText("lab_refresh_price", client().arch.archInfo.p4);

  listen(event::eventKeyArchRescueListGot, &ArchRescueLayer::eventRescueGot);
  listen(event::showRoleInfo2, &ArchRescueLayer::eventRescueDetailGot);
  // The listeners come first, so that the answer finds them.
  ArchRequests::sendArchGetRescue();
  // Until the party arrives it counts as the player alone.
  const auto showPartySize = [this] {
    // The player is taken off the team: 3 members make 2 helpers, and an empty list gives 0
    // instead of -1. The size is signed for this reason.
    const int helpers = std::max(0, static_cast<int>(std::ssize(client().arch.archTeam)) - 1);
    setText("lab_cur_rescue", word("archWord.plist", "rescue_num", helpers, "2"));
  };
  showPartySize();
  // Read every frame, as this layer does not listen for the team's own event.
  everyFrame("party", [showPartySize](float) { showPartySize(); });
  Utility::checkTeach(*this);
  return true;
}

void ArchRescueLayer::eventRescueGot() {
  const ArchState& arch = client().arch;
  // Only the slots that the answer fills are touched; with two captives the third slot keeps what
  // it shows.
  for (int slot = 0; slot < std::min<int>(partySize, std::ssize(arch.archRescues)); ++slot) {
    const DefCoastTeamHeros& captive = arch.archRescues[slot];
    setText(slotted("lab_name", slot), captive.uname);
    // Prices go by slot, and a slot without one shows 0.
    setText(slotted("lab_money", slot), valueAt(arch.archInfo.p3, slot, 0));
    showPortrait(node(slotted("head_area", slot)), captive);
    // Only a captive whose pos is 0 can be hired; any other value turns the button off.
    setEnabled(slotted("btn_use", slot), captive.pos == 0);
  }
  // The team is asked for after each rescue list, so that the count of helpers and the test for a
  // full party use fresh members.
  ArchRequests::sendArchUserTeam();
}

void ArchRescueLayer::eventRescueDetailGot() { GlobalEvent::showRoleInfo2Layer(nullptr); }

void ArchRescueLayer::handleRefresh() {
  // The request needs nothing of this layer, so the callback has no owner.
  Utility::confirmPrice("confirm_refresh_rescue", Callback::unowned(ArchRequests::sendArchRefRescue),
                        client().arch.archInfo.p4);
}

void ArchRescueLayer::handleUseRescue(int slot) {
  const ArchState& arch = client().arch;
  const DefCoastTeamHeros* captive = findAt(arch.archRescues, slot);
  if (!captive) return;
  // A full party is refused before the price is asked, so that nobody confirms a purchase that
  // cannot be made.
  if (std::ssize(arch.archTeam) >= partySize) {
    return Utility::showWarning(word("archWord.plist", "full_team_num"));
  }
  // The callback calls back into this layer and therefore belongs to it, unlike the one for the
  // refresh.
  Utility::confirmPrice(slot == 0 ? "confirm_rescue_by_gold" : "confirm_rescue_by_dia",
                        {*this, [this, slot] { doSendRescue(slot); }}, valueAt(arch.archInfo.p3, slot, 0),
                        captive->uname);
}

/// The first captive is paid in gold and the others in diamonds, at the prices of the tomb.
void ArchRescueLayer::doSendRescue(int slot) {
  const ArchState& arch = client().arch;
  // The captive is looked up again, because the list may have changed while the prompt was open.
  const DefCoastTeamHeros* captive = findAt(arch.archRescues, slot);
  // Nothing is sent unless the price list covers all three slots, which also keeps the index below
  // in range.
  if (!captive || std::ssize(arch.archInfo.p3) < partySize) return;
  const int price = arch.archInfo.p3[slot];
  if (slot == 0 && Utility::getCurGlod() < price) return GlobalEvent::handleNotEnoughGold();
  // Captives in the second and third slots need enough diamonds, and without them nothing is sent.
  if (slot != 0 && !Utility::isCanSendCmd(CostType::Diamonds, price)) return;
  ArchRequests::sendArchUseRescue(captive->uid, captive->type);
}

void ArchRescueLayer::handleViewDetail(int slot) {
  if (const DefCoastTeamHeros* captive = findAt(client().arch.archRescues, slot)) {
    ArchRequests::sendArchRescueInfo(captive->uid);
  }
}

// The party

bool ArchConfigTeamLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchConfigTeam))) return false;
  onTap("btn_close", &ArchConfigTeamLayer::handleClose);
  for (int place = 0; place < partySize; ++place) {
    for (std::string_view stem : {"btn_view", "head_area", "name_bg"}) {
      onTap(slotted(stem, place), [this, place] { handleViewDetail(place); });
    }
    onTap(slotted("btn_fire", place), [this, place] { handleFire(place); });
    onTap(slotted("btn_up", place), [this, place] { handleUpPos(place); });
    onTap(slotted("btn_down", place), [this, place] { handleDownPos(place); });
  }
  // The places stay blank until the team arrives.
  clearView();
  listen(event::eventKeyArchTeamMemberGot, &ArchConfigTeamLayer::eventConfigGot);
  listen(event::showRoleInfo2, &ArchConfigTeamLayer::eventRescueDetailGot);
  listen(event::showRoleInfo, &ArchConfigTeamLayer::eventSelfDetailGot);
  ArchRequests::sendArchUserTeam();
  Utility::checkTeach(*this);
  return true;
}

void ArchConfigTeamLayer::clearView() {
  for (int place = 0; place < partySize; ++place) {
    for (std::string_view stem : {"btn_view", "btn_fire", "btn_up", "btn_down"})
      setVisible(slotted(stem, place), false);
    setText(slotted("lab_name", place), "");
    node(slotted("head_area", place))->removeAllChildren();
  }
}

void ArchConfigTeamLayer::eventConfigGot() {
  // Every place is emptied first, since a member who has left or moved would otherwise stay
  // visible in the old one.
  clearView();
  for (const DefCoastTeamHeros& member : client().arch.archTeam) {
    // The layout has places 0 to 2 only; a member outside them has no nodes to fill.
    if (member.pos < 0 || member.pos >= partySize) continue;
    setText(slotted("lab_name", member.pos), member.uname);
    showPortrait(node(slotted("head_area", member.pos)), member);
    for (std::string_view stem : {"btn_view", "btn_up", "btn_down"}) setVisible(slotted(stem, member.pos), true);
    // The player cannot be dismissed from the party, so the button shows only for helpers.
    setVisible(slotted("btn_fire", member.pos), member.uid != Utility::getSelfId());
  }
}

void ArchConfigTeamLayer::eventRescueDetailGot() { GlobalEvent::showRoleInfo2Layer(nullptr); }
void ArchConfigTeamLayer::eventSelfDetailGot() { GlobalEvent::showRoleInfoLayer(nullptr); }

// true moves the member up and false down. Nothing moves on the screen until the server's team
// event redraws it.
void ArchConfigTeamLayer::handleUpPos(int place) { ArchRequests::sendArchConfigTeam(place, true); }
void ArchConfigTeamLayer::handleDownPos(int place) { ArchRequests::sendArchConfigTeam(place, false); }

void ArchConfigTeamLayer::handleFire(int place) {
  // The name serves only the prompt; the request itself goes by place.
  std::string name;
  for (const DefCoastTeamHeros& member : client().arch.archTeam) {
    if (member.pos == place) name = member.uname;
  }
  Utility::confirmPrice("confirm_fire", Callback::unowned([place] { ArchRequests::sendArchFireRescue(place); }), name);
}

/// The player's own details are the player's card; a helper's are a fighter's.
void ArchConfigTeamLayer::handleViewDetail(int place) {
  const auto& team = client().arch.archTeam;
  // The portrait and the name plate can be tapped even where "btn_view" is hidden, so a tap on an
  // empty place has to end here.
  if (std::ranges::find(team, place, &DefCoastTeamHeros::pos) == team.end()) return;
  const int member = getRoleIdByPos(place);
  if (member == Utility::getSelfId()) return PlayerRequests::sendSystemCheckUser(member);
  ArchRequests::sendArchRescueInfo(member);
}

// Gives 0 for an empty place; handleViewDetail has already ruled that out.
int ArchConfigTeamLayer::getRoleIdByPos(int place) {
  const auto& team = client().arch.archTeam;
  const auto member = std::ranges::find(team, place, &DefCoastTeamHeros::pos);
  return member == team.end() ? 0 : member->uid;
}

// The monsters

bool ArchViewEnemyLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArchViewEnemy))) return false;
  onTap("btn_close", &ArchViewEnemyLayer::handleClose);
  // The room must have been chosen before the pop-up opens, as its id is read here once.
  ArchRequests::sendArchMonsterList(client().arch.curRoomId);
  constexpr float numberBelow = 70;
  for (int slot = 0; slot < monsterSlots; ++slot) {
    setText(slotted("lab_name", slot), "");
    Node* area = node(slotted("area_role", slot));
    // The digits come from a strip of 40 by 40 cells that starts at '0'; slot 0 shows "1".
    auto number =
        GlyphLabel::create(std::to_string(slot + 1), Utility::getImagePath("haian/hai-num.png"), {40, 40}, '0');
    number->setAnchor(anchor::centre);
    // The number is a sibling of the area, so it is placed in the parent's coordinates: centred on
    // the area, and at 130 when the area stands at 200.
    number->setPosition(area->boundingBox().centre().x, area->y() - numberBelow);
    area->parent()->addChild(std::move(number));
    onTap(area, [this, slot] { handleViewDetail(slot); });
  }
  listen(event::eventKeyArchEnemyListGot, &ArchViewEnemyLayer::eventEnemyGot);
  listen(event::showRoleInfo2, &ArchViewEnemyLayer::eventEnemyDetailGot);
  Utility::checkTeach(*this);
  return true;
}

void ArchViewEnemyLayer::eventEnemyGot() {
  for (Handle<ActionSprite>& figure : figures_) {
    // A handle is empty once its figure has gone, so only living figures are removed.
    if (figure) figure->removeFromParent();
  }
  // Emptied so that an index in figures_ means the slot again when the new figures are added in
  // order.
  figures_.clear();
  constexpr float figureScale = 0.8f, raise = 10;
  const auto& monsters = client().arch.archEnemies;
  // Monsters beyond the fourth have no area and are left out.
  for (int slot = 0; slot < std::min<int>(monsterSlots, std::ssize(monsters)); ++slot) {
    const DefCoastTeamHeros& monster = monsters[slot];
    Node* area = node(slotted("area_role", slot));
    auto figure = Utility::getWaitActSpriteWithCoat(1, lookOf(monster), true);
    figure->setScale(figureScale);
    // The figure carries the monster's uid as its tag, which handleViewDetail reads back for the
    // request.
    figure->setTag(monster.uid);
    // Stands at the middle of the area, 10 above its lower edge. The area takes ownership, and
    // figures_ keeps only a handle.
    ActionSprite* shown = piece::put(*area, std::move(figure), anchor::bottom, {area->width() / 2, raise});
    shown->playAni(PlayMode::Loop);
    figures_.emplace_back(shown);
    setText(slotted("lab_name", slot), monster.uname);
  }
}

void ArchViewEnemyLayer::eventEnemyDetailGot() { GlobalEvent::showRoleInfo2Layer(nullptr); }

void ArchViewEnemyLayer::handleViewDetail(int slot) {
  const Handle<ActionSprite>* figure = findAt(figures_, slot);
  // Before the answer, or in a slot without a monster, there is no figure and the tap does
  // nothing.
  if (figure && *figure) ArchRequests::sendArchMonsterInfo((*figure)->tag());
}
