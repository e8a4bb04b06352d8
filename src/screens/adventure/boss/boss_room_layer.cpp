#include "screens/adventure/boss/boss_room_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/atlas/atlas.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "core/constants/events.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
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
  if (panel.width() > 0) panel.setScaleX(width / panel.width());
}

}  // namespace

bool BossRoomLayer::build(LayerId id) {
  atlasLayer_ = dynamic_cast<AtlasLayer*>(father());
  if (!initLayerWithMapFile(routeTable().layoutOf(id))) return false;
  addChild(ColorLayer::create(dimColor), -1)->setPosition(toLocal({}));
  stretchToWidth(*node("left_bg"), panelWidth);
  stretchToWidth(*node("right_bg"), panelWidth);
  const RoomsState& rooms = client().rooms;
  setText("lab_teamnum", word(words, "boss1", rooms.minMembers, rooms.maxMembers));
  // Looked up for the layout's sake: nothing is written into them.
  node("lab_curboss");
  node("lab_recommend");
  chapter_ = client().atlas.currentAtlasId;
  addBossBadge();

  onTap("btn_close", &BossRoomLayer::handleClose);
  onTap("btn_newteam", &BossRoomLayer::handleNewTeam, "atlas_new_team.wav");
  onTap("btn_dismiss", [this] { leaveParty(); });
  onTap("btn_fight", &BossRoomLayer::handleAttack);
  onTap("check_faction_bg", &BossRoomLayer::handleCheckFaction);
  onTap("btn_talk", &BossRoomLayer::handleBossTalk);
  roomList_ = addListOver<ScrollLayer>(node("layer_left"));
  memberList_ = addListOver(node("layer_right"));
  addChatStrip(*this, options_.chatHost, 10);

  const auto hasTalk = [](int talk) { return !findWord(words, fmt::format("boss_talk{}", talk)).value_or("").empty(); };
  for (int talk = 0; hasTalk(talk); ++talk) talkIds_.push_back(talk);
  resetTalkButton();
  setVisible("layer_new", true);
  setVisible("layer_team", false);
  // Any member may be sent into the fight, by the owner's press.
  askForFight(*this, options_.returnScene);
  return true;
}

void BossRoomLayer::addBossBadge() {
  Node* badge = node("flag_boss_bg");
  const Node* flag = node("flag_boss");
  Sprite* plate = piece::put(*badge, piece::image("atlas_bg/f-.png"), anchor::left, {flag->x(), badge->height() / 2});
  auto number =
      GlyphLabel::create(std::to_string(chapter_), Utility::getImagePath("atlas_bg/f-num1.png"), {16, 16}, '0');
  piece::put(*plate, std::move(number), anchor::left, plate->size().at(anchor::right));
}

void BossRoomLayer::handleClose() {
  closeMenu();
  leaveRooms();
  if (atlasLayer_) atlasLayer_->addTalkLayer();
  UILayer::handleClose();
}

void BossRoomLayer::handleNewTeam() { createParty(leagueOnly_); }

void BossRoomLayer::handleCheckFaction() {
  leagueOnly_ = !leagueOnly_;
  Utility::resetSpriteTexture(node<Sprite>("check_faction"),
                              Utility::getImagePath(leagueOnly_ ? "atlas/fang-2.png" : "atlas/fang-1.png"));
}

void BossRoomLayer::handleAttack() {
  if (!ownsParty()) return leaveParty();
  const int least = client().rooms.minMembers;
  if (ordered_ == 0 || ordered_ < least) {
    return Utility::showInfo(word("warningWord.plist", "error6", least));
  }
  askForFight(*this, options_.returnScene);
  sendFight();
}

// Calling for helpers

void BossRoomLayer::handleBossTalk() {
  // Without a line to say, the button stays as it is.
  if (talkIds_.empty() || talking_) return;
  const int talk = talkIds_[Utility::getIntRandom(static_cast<int>(talkIds_.size()))];
  talking_ = true;
  talkCountdown_.start(talkCooldown);
  Node* button = node("btn_talk");
  setEnabled(button, false);
  button->removeAllChildren();
  Label* left =
      piece::put(*button, piece::text("", piece::textSize, countdownColor), anchor::centre, button->size().centre());
  ticking::countdown(
      *left, [this] { return talkCountdown_; },
      [this](int seconds) {
        if (seconds == 0) resetTalkButton();
      },
      CountdownFormat::MinutesSeconds);
  ChatRequests::sendSystemPublicChat(bossTalkChannel, talkLine(talk), true);
}

void BossRoomLayer::resetTalkButton() {
  talking_ = false;
  Node* button = node("btn_talk");
  button->removeAllChildren();
  piece::put(*button, piece::text(word(words, "boss0"), piece::textSize, readyColor), anchor::centre,
             button->size().centre());
  setEnabled(button, true);
}

// The lists

void BossRoomLayer::showRooms(const std::vector<GameRoom>& rooms) {
  roomList_->removeAllSubNode(false);
  shownRooms_ = std::min(static_cast<int>(rooms.size()), listedRooms);
  for (int index = 0; index < shownRooms_; ++index) {
    const GameRoom& room = rooms[index];
    UILayer* cell = roomList_->addRow("atlas_boss_teamlayer.map");
    cell->setText("lab_creatorname", room.name);
    cell->setText("lab_count", fmt::format("{}/{}", room.userCount, room.maxUsers));
    cell->setText("lab_leaguename", room.leaderName);
    cell->setVisible("lab_leaguename", !room.leaderName.empty());
    roomList_->addTouchCallFunc(cell->node("btn_enter"), [this, index] { joinParty(index); });
  }
}

void BossRoomLayer::showMembers(const std::vector<RoomMember>& members, int ordered) {
  memberList_->removeAllSubNode(false);
  members_ = members;
  ordered_ = ordered;
  const bool joined = inParty();
  setVisible("layer_new", !joined);
  setVisible("layer_team", joined);
  if (!joined) return;

  const bool owner = ownsParty();
  node("btn_talk")->parent()->setVisible(owner);
  node("btn_dismiss")->parent()->setVisible(owner);
  setText("lab_attack", word("btnWord.plist", owner ? "btn_att" : "btn_exitTeam"));
  showMemberCount(static_cast<int>(members.size()));
  for (int index = 0; index < std::ssize(members); ++index) addMemberCell(members[index], index, ordered);
}

void BossRoomLayer::showMemberCount(int count) {
  Node* label = node("lab_curnum");
  label->removeAllChildren();
  piece::put(*label, piece::text(std::to_string(count), piece::textSize, countColor), anchor::left,
             {label->width() + 5, label->height() / 2});
}

void BossRoomLayer::addMemberCell(const RoomMember& member, int index, int ordered) {
  UILayer* cell = memberList_->addRow("atlas_boss_teammemberlayer.map");
  cell->setText("lab_name", member.user.name);
  Node* iconHolder = cell->node("icon_bg");
  if (Owned<Sprite> head = Utility::createCoatHeadIconWithDesCoatId(member.user.icon)) {
    if (head->height() > 0) head->setScale(iconHolder->height() / head->height());
    Utility::addChildInCenterPos(iconHolder, std::move(head));
  }

  // The arrows swap the two members that they were drawn between, the upper one first; a new order draws them anew.
  const bool owner = ownsParty();
  const auto bindSwap = [&](std::string_view arrow, int upper, bool shown) {
    cell->setVisible(arrow, shown);
    if (!shown) return;
    memberList_->addTouchCallFunc(
        cell->node(arrow),
        [this, first = members_[upper].user.id, second = members_[upper + 1].user.id] { swapMembers(first, second); });
  };
  bindSwap("btn_up", index - 1, owner && index > 0 && index < ordered);
  bindSwap("btn_down", index, owner && index + 1 < ordered);
  Node* name = cell->node("name_bg");
  memberList_->addTouchCallFunc(name, [this, member, name] { handlePopMenu(member, *name); });
}

// The member menu

void BossRoomLayer::handlePopMenu(const RoomMember& member, Node& cell) {
  closeMenu();
  if (!member.mercenary && Utility::getIsMySelf(member.user.id)) return checkMember(member);
  auto menu = createScreen<PopMenuLayer>();
  if (!menu) return;
  addMenuEntry(*menu, "btn_check", member, [this](const RoomMember& chosen) { checkMember(chosen); });
  addMenuEntries(*menu, member, ownsParty());
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  const Point onCell = Utility::getPositionInDesNode(this, &cell, menuPlaceOnCell);
  menu->setPosition(onCell - menu->size().at(anchor::left));
  menu_ = addChild(std::move(menu), 20);
}

void BossRoomLayer::addMenuEntry(PopMenuLayer& menu, std::string_view wordKey, const RoomMember& member,
                                 std::function<void(const RoomMember&)> act) {
  menu.addMenuItem(word("btnWord.plist", wordKey), {*this, [this, member, act = std::move(act)] {
                                                      closeMenu();
                                                      if (isMember(member.user.id)) act(member);
                                                    }});
}

bool BossRoomLayer::isMember(int uid) const {
  return std::ranges::any_of(members_, [uid](const RoomMember& member) { return member.user.id == uid; });
}

void BossRoomLayer::closeMenu() {
  if (menu_) menu_->removeFromParent();
}
