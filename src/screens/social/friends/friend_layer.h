#pragma once

#include "ui/list/paged_scroll_layer.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/screen/ui_layer.h"
#include "widgets/player_slots.h"

/// The player's friends, the friend requests they have received, and other players drawn at random or found by name,
/// ten to a page. A row opens a menu of what can be done with that player.
class FriendLayer : public UILayer {
 public:
  enum class Tab { Friends = 0, Requests = 1, Others = 2, Facebook = 3 };

  bool init() override;
  /// The Facebook tab has no button of its own.
  void setCurTab(Tab tab);

 private:
  void handleSwitchTab(Tab tab);
  void event_refresh();
  void drawRequestBadge();
  std::vector<PlayerSlots::Player> listed() const;
  bool isListed(int id) const;

  void handleTapRole(const PlayerSlots::Player& player, Node& row);
  void addMenuEntry(PopMenuLayer& menu, std::string_view wordKey, const PlayerSlots::Player& player,
                    std::function<void(const PlayerSlots::Player&)> act);
  void closeMenu();
  void writeTo(const PlayerSlots::Player& player);
  void fight(const PlayerSlots::Player& player, bool asTeam);
  void giftTo(const PlayerSlots::Player& player);

  void handleIgnoreAll();
  void handleRandom();
  void handleSearch();

  void refreshFacebookFriends();
  void handleInviteFBFriend();
  void showFacebookChosen();

  Tab tab_ = Tab::Friends;
  PlayerSlots slots_;
  Handle<PopMenuLayer> menu_;
  EditBox* search_ = nullptr;
  PagedScrollLayer* facebookList_ = nullptr;
  int facebookChosen_ = 0;
};
