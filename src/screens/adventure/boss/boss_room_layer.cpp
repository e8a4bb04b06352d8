/*
 * Runs the screen that all boss rooms share: a list of open parties, the player's own party and
 * the call for helpers. `build` must succeed before anything else, as it finds the nodes and
 * creates the lists that the rest writes to. Subclasses feed it through `showRooms` and
 * `showMembers` and turn its presses into their own requests. The members last shown and the
 * length of their fighting order are kept here, and later presses are checked against them,
 * because a menu or a cell may be older than the party it acts on.
 */
#include "screens/adventure/boss/boss_room_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/atlas/atlas.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "core/constants/events/adventure.h"
#include "core/event_bus.h"
#include "core/game_time.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view words = "atlasWord.plist";
constexpr int listedRooms = 5;
constexpr int talkCooldown = 60;
constexpr int bossTalkChannel = 1;
constexpr float panelWidth = 400;
constexpr Color4 dimColor{0, 0, 0, 178};
constexpr Color readyColor{255, 180, 0}, countdownColor{0, 255, 255}, countColor{250, 167, 11};
constexpr Point menuPlaceOnCell{0.5f, 0.7f};

void stretchToWidth(Node& panel, float width) {
  // A panel 200 wide gets a scale of 2 to fill 400. One without a width is left alone, as it would
  // divide by zero.
  if (panel.width() > 0) panel.setScaleX(width / panel.width());
}

}  // namespace

bool BossRoomLayer::build(LayerId id) {
  if (!initLayerWithMapFile(routeTable().layoutOf(id))) return false;
  // Behind all the layout's nodes, and moved to the window's origin, since the layer itself may
  // stand elsewhere.
  addChild(ColorLayer::create(dimColor), -1)->setPosition(toLocal({}));
  stretchToWidth(*node("left_bg"), panelWidth);
  stretchToWidth(*node("right_bg"), panelWidth);
  closeButton = node("btn_close");
  newTeamButton = node("btn_newteam");
  dismissButton = node("btn_dismiss");
  fightButton = node("btn_fight");
  roomArea = node("layer_left");
  memberArea = node("layer_right");
  teamSizeLabel = node("lab_teamnum");
  memberCountLabel = node("lab_curnum");
  fightLabel = node("lab_attack");
  talkButton = node("btn_talk");
  newTeamPanel = node("layer_new");
  teamPanel = node("layer_team");
  leagueOnlyArea = node("check_faction_bg");
  leagueOnlyCheck = node("check_faction");
  const RoomsState& rooms = client().rooms;
  setText(teamSizeLabel, word(words, "boss1", rooms.minMembers, rooms.maxMembers));
  // Looked up for the layout's sake: nothing is written into them.
  node("lab_curboss");
  node("lab_recommend");
  // Before the badge, which shows this number. It is read once, so the room keeps its chapter even
  // if another is chosen later.
  chapter_ = client().atlas.currentAtlasId;
  addBossBadge();

  onTap(closeButton, &BossRoomLayer::handleClose);
  onTap(newTeamButton, &BossRoomLayer::handleNewTeam, "atlas_new_team.wav");
  onTap(dismissButton, &BossRoomLayer::handleDismiss);
  onTap(fightButton, &BossRoomLayer::handleAttack);
  leagueOnly.bindBox(*this, leagueOnlyArea, leagueOnlyCheck, Choice::tickBox());
  onTap(talkButton, &BossRoomLayer::handleBossTalk);
  roomList_ = addListOver<ScrollLayer>(roomArea);
  memberList = addListOver(memberArea);
  chatStrip_ = addChatStrip(*this, options_.chatHost, 10);

  const auto hasTalk = [](int talk) { return !findWord(words, fmt::format("boss_talk{}", talk)).value_or("").empty(); };
  for (int talk = 0; hasTalk(talk); ++talk) talkIds.push_back(talk);
  resetTalkButton();
  // Starts as if without a party; `showMembers` swaps the two panels once the party is known.
  setVisible(newTeamPanel, true);
  setVisible(teamPanel, false);
  // Any member may be sent into the fight, by the owner's press.
  askForFight(*this, options_.returnScene);
  return true;
}

void BossRoomLayer::addBossBadge() {
  Node* badge = node("flag_boss_bg");
  const Node* flag = node("flag_boss");
  Sprite* plate = piece::put(*badge, piece::image(badgePlate), anchor::left, {flag->x(), badge->height() / 2});
  auto number = GlyphLabel::create(std::to_string(chapter_), Utility::getImagePath(chapterDigits), {16, 16}, '0');
  piece::put(*plate, std::move(number), anchor::left, plate->size().at(anchor::right));
}

void BossRoomLayer::handleClose() {
  closeMenu();
  // The subclass leaves its party or stops watching the rooms here, so every way of closing has to
  // pass through this method.
  leaveRooms();
  fire(event::worldMapChatBack);
  UILayer::handleClose();
}

void BossRoomLayer::handleNewTeam() { createParty(leagueOnly.ticked()); }

void BossRoomLayer::handleAttack() {
  // For anybody but the owner this button reads as leaving the party, and does just that.
  if (!ownsParty()) return handleDismiss();
  const int least = client().rooms.minMembers;
  // Only members within the fighting order count: a party of four with one ordered is too small
  // for a least of 2. The test for 0 also stops an empty order when the least is 0.
  if (ordered_ == 0 || ordered_ < least) {
    return Utility::showInfo(word("warningWord.plist", "error6", least));
  }
  // Before the request goes out, so that the fight finds its return scene already set when the
  // answer comes.
  askForFight(*this, options_.returnScene);
  sendFight();
}

// Calling for helpers

void BossRoomLayer::handleBossTalk() {
  // Without a line to say, the button stays as it is.
  if (talkIds.empty() || talking_) return;
  // The draw needs at least one talk, which the check above ensures.
  const int talk = talkIds[Utility::getIntRandom(static_cast<int>(talkIds.size()))];
  talking_ = true;
  // Set before the countdown starts, because the countdown reads it through its callback.
  talkStart = Utility::getCurrentTime();
  setEnabled(talkButton, false);
  talkButton->removeAllChildren();
  talkLabel = piece::put(*talkButton, piece::text("", piece::textSize, countdownColor), anchor::centre,
                         talkButton->size().centre());
  // The remaining time follows from the moment of the press, not from counted ticks. At zero the
  // button gets its ready text back and can be pressed again.
  ticking::countdown(
      *talkLabel, [this] { return Countdown{.seconds = talkCooldown, .recvTime = talkStart}; },
      [this](int seconds) {
        if (seconds == 0) resetTalkButton();
      },
      CountdownFormat::MinutesSeconds);
  ChatRequests::sendSystemPublicChat(bossTalkChannel, talkLine(talk), true);
}

void BossRoomLayer::resetTalkButton() {
  talking_ = false;
  // Takes away the countdown or an earlier text, either of which would otherwise lie under the new
  // one.
  talkButton->removeAllChildren();
  talkLabel = piece::put(*talkButton, piece::text(word(words, "boss0"), piece::textSize, readyColor), anchor::centre,
                         talkButton->size().centre());
  setEnabled(talkButton, true);
}

// The lists

void BossRoomLayer::showRooms(const std::vector<GameRoom>& rooms) {
  roomList_->removeAllSubNode(false);
  // Eight rooms show five cells, three rooms show three. The cells start with the first room, so a
  // cell's index is also the room's index in the full list.
  shownRooms_ = std::min(static_cast<int>(rooms.size()), listedRooms);
  for (int index = 0; index < shownRooms_; ++index) {
    const GameRoom& room = rooms[index];
    UILayer* cell = roomList_->addRow(roomRowLayout);
    cell->setText("lab_creatorname", room.name);
    cell->setText("lab_count", fmt::format("{}/{}", room.userCount, room.maxUsers));
    cell->setText("lab_leaguename", room.leaderName);
    cell->setVisible("lab_leaguename", !room.leaderName.empty());
    roomList_->addTouchCallFunc(cell->node("btn_enter"), [this, index] { handleJoinRoom(index); });
  }
}

// The first `ordered` members form the fighting order and the rest follow without a place in it. A
// subclass must have renewed its own state before it calls this, since the panels and buttons
// depend on `inParty` and `ownsParty`.
void BossRoomLayer::showMembers(const std::vector<RoomMember>& members, int ordered) {
  memberList->removeAllSubNode(false);
  // Kept even when the player is in no party, so that a press on an older menu is checked against
  // the present list.
  members_ = members;
  ordered_ = ordered;
  const bool joined = inParty();
  setVisible(newTeamPanel, !joined);
  setVisible(teamPanel, joined);
  if (!joined) return;

  const bool owner = ownsParty();
  talkButton->parent()->setVisible(owner);
  dismissButton->parent()->setVisible(owner);
  setText(fightLabel, word("btnWord.plist", owner ? "btn_att" : "btn_exitTeam"));
  showMemberCount(static_cast<int>(members.size()));
  for (int index = 0; index < std::ssize(members); ++index) addMemberCell(members[index], index, ordered);
}

void BossRoomLayer::showMemberCount(int count) {
  // The number is a child of the label, so the old one has to go before the new one is put beside
  // it.
  memberCountLabel->removeAllChildren();
  piece::put(*memberCountLabel, piece::text(std::to_string(count), piece::textSize, countColor), anchor::left,
             {memberCountLabel->width() + 5, memberCountLabel->height() / 2});
}

void BossRoomLayer::addMemberCell(const RoomMember& member, int index, int ordered) {
  UILayer* cell = memberList->addRow(routeTable().layoutOf(LayoutId::BossRoomMemberRow));
  cell->setText("lab_name", member.user.name);
  Node* iconHolder = cell->node("icon_bg");
  Owned<Sprite> head = Utility::createCoatHeadIconWithDesCoatId(member.user.icon);
  head->setScale(iconHolder->height() / head->height());
  Utility::addChildInCenterPos(iconHolder, std::move(head));

  const bool owner = ownsParty();
  const int uid = member.user.id;
  // Moves stay within the fighting order. With four members of whom three are ordered, the first
  // can go down, the second both ways, the third up, and the fourth not at all.
  const bool up = owner && index > 0 && index < ordered, down = owner && index + 1 < ordered;
  cell->setVisible("btn_up", up);
  cell->setVisible("btn_down", down);
  if (up) memberList->addTouchCallFunc(cell->node("btn_up"), [this, uid] { handleUpExchangePos(uid); });
  if (down) memberList->addTouchCallFunc(cell->node("btn_down"), [this, uid] { handleDownExchangePos(uid); });
  Node* name = cell->node("name_bg");
  memberList->addTouchCallFunc(name, [this, member, name, owner] {
    owner ? handlePopMenu(member, *name) : handlePopMenuNotCreator(member, *name);
  });
}

// Moves within the fighting order name the members, not their places, so that a press acts on whom it was drawn for.

void BossRoomLayer::handleUpExchangePos(int uid) {
  const int position = positionOf(uid);
  // Checked again at the press, as the order may have changed since the cell was drawn. The member
  // in front is named first: with 11, 22, 33, moving 22 up swaps 11 and 22.
  if (ownsParty() && position > 0 && position < ordered_) swapMembers(members_[position - 1].user.id, uid);
}

void BossRoomLayer::handleDownExchangePos(int uid) {
  const int position = positionOf(uid);
  // Moving 22 down in the same order swaps 22 and 33. A member who has left has position -1 and
  // fails the test.
  if (ownsParty() && position >= 0 && position + 1 < ordered_) swapMembers(uid, members_[position + 1].user.id);
}

int BossRoomLayer::positionOf(int uid) const {
  const auto found = std::ranges::find(members_, uid, [](const RoomMember& member) { return member.user.id; });
  return found == members_.end() ? -1 : static_cast<int>(found - members_.begin());
}

// The member menu

void BossRoomLayer::handlePopMenu(const RoomMember& member, Node& cell) { openMemberMenu(member, cell, true); }

void BossRoomLayer::handlePopMenuNotCreator(const RoomMember& member, Node& cell) {
  openMemberMenu(member, cell, false);
}

void BossRoomLayer::openMemberMenu(const RoomMember& member, Node& cell, bool owner) {
  // At most one member menu is open at a time.
  closeMenu();
  // The player's own cell goes straight to the check, since no other entry would fit. A mercenary
  // gets the menu whatever its id.
  if (!member.mercenary && Utility::getIsMySelf(member.user.id)) return checkMember(member);
  auto menu = createScreen<PopMenuLayer>();
  if (!menu) return;
  addMenuEntry(*menu, "btn_check", member, [this](const RoomMember& chosen) { checkMember(chosen); });
  addMenuEntries(*menu, member, owner);
  // Only once all entries are in, including those that the subclass adds.
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  const Point onCell = Utility::getPositionInDesNode(this, &cell, menuPlaceOnCell);
  // Shifts the menu so that the middle of its left edge, where the arrow is, meets the chosen
  // point on the name.
  menu->setPosition(onCell - menu->size().at(anchor::left));
  popMenu = addChild(std::move(menu), 20);
}

void BossRoomLayer::addMenuEntry(PopMenuLayer& menu, std::string_view wordKey, const RoomMember& member,
                                 std::function<void(const RoomMember&)> act) {
  // Keeps a copy of the member, so the entry survives a redrawing of the list. If that member is
  // no longer in the party at the press, the menu closes and nothing is sent.
  menu.addMenuItem(word("btnWord.plist", wordKey), {*this, [this, member, act = std::move(act)] {
                                                      closeMenu();
                                                      if (positionOf(member.user.id) >= 0) act(member);
                                                    }});
}

void BossRoomLayer::closeMenu() {
  if (popMenu) popMenu->removeFromParent();
}
