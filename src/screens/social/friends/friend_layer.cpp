#include "screens/social/friends/friend_layer.h"

#include "client/client.h"
#include "client/friends/friends.h"
#include "client/friends/friends_requests.h"
#include "client/mail/mail.h"
#include "client/mercenary/hiring_requests.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/middle.h"
#include "core/config/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/friends/fb_friend_item_layer.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/edit_box_over.h"
#include "widgets/badges.h"

namespace {

using Player = PlayerSlots::Player;

constexpr std::string_view tabGroup = "group1";
constexpr float searchHeight = 46;
constexpr int searchMargin = 10;
constexpr int pageMargin = 20;
constexpr int menuWidth = 130;
constexpr Point menuPlaceOnRow{0.8f, 0.5f};
constexpr Point badgePlace{1, 0.8f};
constexpr int badgeTag = 100;
/// Facebook friends stand two to a line.
constexpr int cellsPerLine = 2;

std::string tabButton(FriendLayer::Tab tab) { return fmt::format("btn_{}", static_cast<int>(tab)); }

template <class Record>
std::vector<Player> playersOf(const std::vector<Record>& records) {
  std::vector<Player> players;
  for (const Record& record : records) {
    if constexpr (requires { record.uid; }) {
      players.push_back({.id = record.uid, .icon = record.icon, .name = record.name, .level = record.level});
    } else {
      players.push_back({.id = record.id, .icon = record.icon, .name = record.name, .level = record.level});
    }
  }
  return players;
}

}  // namespace

bool FriendLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Friend))) return false;
  coverFather();
  FriendsRequests::sendSystemRandomUser();

  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (const Tab tab : {Tab::Friends, Tab::Requests, Tab::Others}) {
    addTab(
        tabButton(tab), look, [this, tab] { handleSwitchTab(tab); }, tabGroup);
  }
  // The social network's invitation is not offered from here.
  onTap("btn_3", &Middle::invaiteFriendsFB);
  setVisible("btn_3", false);
  // Waiting requests come first.
  if (!client().friends.buddyInvitations.empty()) tab_ = Tab::Requests;

  onTap("btn_close", &FriendLayer::handleClose);
  onTap("btn_search", &FriendLayer::handleSearch);
  setTouchRectWithOffset("btn_search", searchMargin);
  setVisible("layer_fb_invite", false);
  facebookList_ = addListOver(node("layer_fb_friend_bg"));
  onTap("btn_invite", &FriendLayer::handleInviteFBFriend);

  slots_.bind(*this, {.previous = "btn_up", .next = "btn_down", .label = "lab_page", .margin = pageMargin},
              [this](const Player& player, Node& row) { handleTapRole(player, row); });
  search_ = addEditBoxOver(
      node("input_bg"),
      {.background = "talk/input_bg.png", .hint = word("friendWord.plist", "friend_3"), .height = searchHeight});

  FriendsRequests::sendBuddyList();
  listen(event::refreshBuddy, &FriendLayer::event_refresh);
  listen(event::facebookGetFriendsSuccess, &FriendLayer::refreshFacebookFriends);
  setCurTab(tab_);
  Utility::checkTeach(*this);
  return true;
}

void FriendLayer::setCurTab(Tab tab) {
  tab_ = tab;
  closeMenu();
  if (tab != Tab::Facebook) selectedInTouchGroup(tabButton(tab), tabGroup);
  const bool listsPlayers = tab != Tab::Facebook;
  setVisible("btn_bg", tab == Tab::Requests || tab == Tab::Others);
  if (tab == Tab::Requests) {
    setText("lab_btnword", word("btnWord.plist", "btn_ignoreall"));
    onTap("btn_random", &FriendLayer::handleIgnoreAll);
  } else {
    setText("lab_btnword", word("btnWord.plist", "btn_refresh"));
    onTap("btn_random", &FriendLayer::handleRandom);
  }
  setVisible("layer_friend", listsPlayers);
  setVisible("layer_page", listsPlayers);
  setVisible("layer_fb_invite", !listsPlayers);
  if (listsPlayers) {
    slots_.showFirstPage(listed());
    if (tab == Tab::Requests) drawRequestBadge();
  } else if (!Middle::isLoginFB()) {
    Middle::getFriendListFB();
  } else {
    refreshFacebookFriends();
  }
}

void FriendLayer::handleSwitchTab(Tab tab) {
  if (tab == tab_) return;
  setCurTab(tab);
  event_refresh();
}

/// Whichever list changed, the page stays, unless the list has grown too short for it.
void FriendLayer::event_refresh() {
  if (tab_ == Tab::Facebook) return;
  if (tab_ == Tab::Requests) {
    fire(event::newInfo);
    drawRequestBadge();
  }
  slots_.show(listed());
}

void FriendLayer::drawRequestBadge() {
  Utility::createAlertNum(node("btn_1"), static_cast<int>(client().friends.buddyInvitations.size()), badgePlace,
                          badgeTag);
}

std::vector<Player> FriendLayer::listed() const {
  const FriendsState& friends = client().friends;
  switch (tab_) {
    case Tab::Friends: return playersOf(friends.buddies);
    case Tab::Requests: return playersOf(friends.buddyInvitations);
    case Tab::Others: return playersOf(friends.netFriends);
    case Tab::Facebook: break;
  }
  return {};
}

bool FriendLayer::isListed(int id) const {
  return std::ranges::any_of(listed(), [id](const Player& player) { return player.id == id; });
}

// The menu

void FriendLayer::handleTapRole(const Player& player, Node& row) {
  closeMenu();
  auto menu = createScreen<PopMenuLayer>();
  if (!menu) return;
  menu->setItemWidth(menuWidth);
  const SystemBuff& switches = client().systemBuff;
  addMenuEntry(*menu, "btn_check", player,
               [](const Player& chosen) { PlayerRequests::sendSystemCheckUser(chosen.id); });
  switch (tab_) {
    case Tab::Friends:
      addMenuEntry(*menu, "btn_pri_mail", player, [this](const Player& chosen) { writeTo(chosen); });
      addMenuEntry(*menu, "btn_del", player, [](const Player& chosen) { FriendsRequests::sendBuddyRemove(chosen.id); });
      addMenuEntry(*menu, "btn_fight", player, [this](const Player& chosen) { fight(chosen, false); });
      if (switches.team && Utility::getCurLevel() >= g_team_iReqLevel) {
        addMenuEntry(*menu, "btn_team_fight", player, [this](const Player& chosen) { fight(chosen, true); });
      }
      if (switches.present) {
        addMenuEntry(*menu, "btn_gift", player, [this](const Player& chosen) { giftTo(chosen); });
      }
      break;
    case Tab::Requests:
      addMenuEntry(*menu, "btn_agree", player,
                   [](const Player& chosen) { FriendsRequests::sendBuddyReply(chosen.id, 1); });
      addMenuEntry(*menu, "btn_ignore", player,
                   [](const Player& chosen) { FriendsRequests::sendBuddyReply(chosen.id, 2); });
      break;
    case Tab::Others:
      addMenuEntry(*menu, "btn_friend", player,
                   [](const Player& chosen) { FriendsRequests::sendBuddyInvite(chosen.id); });
      addMenuEntry(*menu, "btn_pri_mail", player, [this](const Player& chosen) { writeTo(chosen); });
      break;
    case Tab::Facebook: return;
  }
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  const Point onRow = Utility::getPositionInDesNode(this, &row, menuPlaceOnRow);
  menu->setPosition(onRow - menu->size().at(anchor::left));
  menu_ = addChild(std::move(menu));
}

/// Each entry acts on the player whose row opened the menu, and on nobody once they have left the list.
void FriendLayer::addMenuEntry(PopMenuLayer& menu, std::string_view wordKey, const Player& player,
                               std::function<void(const Player&)> act) {
  menu.addMenuItem(word("btnWord.plist", wordKey), {*this, [this, player, act = std::move(act)] {
                                                      closeMenu();
                                                      if (isListed(player.id)) act(player);
                                                    }});
}

void FriendLayer::closeMenu() {
  if (menu_) menu_->removeFromParent();
}

void FriendLayer::writeTo(const Player& player) {
  openPopupOn(*this, LayerId::WriteMail, PopupOpenStyle::Dim,
              WriteMailData{.receiverId = player.id, .receiverName = player.name});
}

void FriendLayer::fight(const Player& player, bool asTeam) {
  askForFight(*this, SceneId::Friend);
  if (asTeam) {
    HiringRequests::sendTeamBuddyFight(player.id);
  } else {
    FriendsRequests::sendBuddyFight(player.id);
  }
}

void FriendLayer::giftTo(const Player& player) {
  if (const auto buddy = client().friends.getBuddyById(player.id))
    openPopup(LayerId::GiftCharge, PopupOpenStyle::Plain, *buddy);
}

// The buttons

void FriendLayer::handleIgnoreAll() { FriendsRequests::sendBuddyClearInv(); }

void FriendLayer::handleRandom() {
  setCurTab(Tab::Others);
  FriendsRequests::sendSystemRandomUser();
}

void FriendLayer::handleSearch() {
  setCurTab(Tab::Others);
  if (!search_->text().empty()) FriendsRequests::sendSystemFindUser(search_->text());
}

// The social network's friends

void FriendLayer::refreshFacebookFriends() {
  if (tab_ != Tab::Facebook) return;
  facebookList_->removeAllSubNode(true);
  Owned<Layer> line;
  const auto& friends = client().friends.facebookFriends;
  const FacebookPictures pictures;
  for (std::size_t index = 0; index < friends.size(); ++index) {
    auto cell = createScreen<FBFriendItemLayer>(
        friends[index],
        [this](bool chosen) {
          facebookChosen_ += chosen ? 1 : -1;
          showFacebookChosen();
        },
        pictures.pathOf(friends[index].pictureId));
    if (!cell) continue;
    const int place = static_cast<int>(index % cellsPerLine);
    if (place == 0) {
      line = make<Layer>();
      line->setSize({facebookList_->width(), cell->height()});
    }
    cell->setPosition({place * cell->width(), 0});
    line->addChild(std::move(cell), 0, place + 1);
    if (place == cellsPerLine - 1 || index + 1 == friends.size()) facebookList_->addSubNode(std::move(line));
  }
  facebookChosen_ = 0;
  showFacebookChosen();
}

void FriendLayer::showFacebookChosen() {
  const int count = static_cast<int>(client().friends.facebookFriends.size());
  facebookChosen_ = std::clamp(facebookChosen_, 0, count);
  setText("lab_fb_invite_count", fmt::format("{}/{}", facebookChosen_, count));
}

void FriendLayer::handleInviteFBFriend() {
  if (facebookChosen_ == 0) return Utility::showWarningWithKey("fb_invite_list_null");
  Middle::invaiteFriendsFB();
}
