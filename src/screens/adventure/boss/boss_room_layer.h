#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/player/users.h"
#include "client/rooms/rooms.h"
#include "screens/social/chat/home_talk_layer.h"
#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

class PopMenuLayer;
class ScrollList;

/// A member of the party as the room shows him.
struct RoomMember {
  UserBase user;
  bool mercenary = false;  ///< hired from the server, not a player
};

/// Where players gather in a party for a chapter's boss: the open parties on the left, the joined one on the right,
/// with its members in fighting order. The party's owner orders and removes members and starts the fight; everybody
/// may call for helpers in the chat once a minute. The rooms of this server and those across servers differ only in
/// where the parties live and which requests they take, which is what a derived room says.
class BossRoomLayer : public UILayer {
 public:
  /// The layout of a room's row in the list.
  static constexpr std::string_view roomRowLayout = "atlas_boss_teamlayer.map";
  /// The boss's badge: its plate and the chapter's digits.
  static constexpr std::string_view badgePlate = "atlas_bg/f-.png", chapterDigits = "atlas_bg/f-num1.png";

  void handleClose() override;

 protected:
  struct Options {
    ChatHost chatHost;
    SceneId returnScene;
  };

  explicit BossRoomLayer(Options options) : options_(options) {}

  /// Builds what every room has from the layout of `id`, and fills the lists once.
  bool build(LayerId id);

  // What the party's source says and takes

  virtual bool inParty() const = 0;
  virtual bool ownsParty() const = 0;
  virtual void createParty(bool leagueOnly) = 0;
  /// The party of the room list's cell.
  virtual void handleJoinRoom(int index) = 0;
  /// Leaves the party, and stays in the rooms.
  virtual void handleDismiss() = 0;
  /// Leaves the party, or stops watching the rooms, as the room closes.
  virtual void leaveRooms() = 0;
  virtual void sendFight() = 0;
  /// Asks for two members to trade places in the fighting order.
  virtual void swapMembers(int uid1, int uid2) = 0;
  virtual void checkMember(const RoomMember& member) = 0;
  /// The entries of the member menu beyond the check, for the party's owner or for a member.
  virtual void addMenuEntries(PopMenuLayer& menu, const RoomMember& member, bool owner) = 0;
  /// The chat line that calls for helpers, of the chosen talk.
  virtual std::string talkLine(int talk) const = 0;

  // Drawing

  /// The party cells of the first rooms.
  void showRooms(const std::vector<GameRoom>& rooms);
  /// Shows the new-party panel while the player is in no party, and else the party with these members, of whom the
  /// first `ordered` have a place in the fighting order.
  void showMembers(const std::vector<RoomMember>& members, int ordered);
  /// Adds a menu entry that acts on the member whose cell opened the menu, while he is still a member.
  void addMenuEntry(PopMenuLayer& menu, std::string_view wordKey, const RoomMember& member,
                    std::function<void(const RoomMember&)> act);
  void closeMenu();

  int chapter() const { return chapter_; }
  ScrollList* roomList() const { return roomList_; }
  int shownRooms() const { return shownRooms_; }
  /// Null when a layout of the chat is missing.
  HomeTalkLayer* chatStrip() const { return chatStrip_; }

  // The room's nodes, looked up once it is built.
  Node* closeButton = nullptr;
  Node* newTeamButton = nullptr;
  Node* dismissButton = nullptr;
  Node* fightButton = nullptr;
  Node* roomArea = nullptr;
  Node* memberArea = nullptr;
  Node* teamSizeLabel = nullptr;
  Node* memberCountLabel = nullptr;
  Node* fightLabel = nullptr;
  Node* talkButton = nullptr;
  Node* newTeamPanel = nullptr;
  Node* teamPanel = nullptr;
  Node* leagueOnlyArea = nullptr;
  Node* leagueOnlyCheck = nullptr;

 private:
  void addBossBadge();
  void handleNewTeam();
  void handleAttack();
  void handleBossTalk();
  void resetTalkButton();
  void showMemberCount(int count);
  void addMemberCell(const RoomMember& member, int index, int ordered);
  /// The member trades places with the one above him, or below him, wherever the order has put him since.
  void handleUpExchangePos(int uid);
  void handleDownExchangePos(int uid);
  /// The menu of the party's owner, and that of a member.
  void handlePopMenu(const RoomMember& member, Node& cell);
  void handlePopMenuNotCreator(const RoomMember& member, Node& cell);
  void openMemberMenu(const RoomMember& member, Node& cell, bool owner);
  /// Where the member stands in the party; -1 once he has left it.
  int positionOf(int uid) const;

  const Options options_;
  ScrollList* roomList_ = nullptr;
  ScrollList* memberList = nullptr;
  Handle<PopMenuLayer> popMenu;
  /// The text on the talk button: the call, or the time until the next one.
  Label* talkLabel = nullptr;
  /// The numbers of the calls for helpers that the words hold.
  std::vector<int> talkIds;
  std::vector<RoomMember> members_;
  /// When the last call went out.
  int talkStart = 0;
  Choice leagueOnly;
  bool talking_ = false;
  int chapter_ = 0;
  int ordered_ = 0;
  int shownRooms_ = 0;
  HomeTalkLayer* chatStrip_ = nullptr;
};
