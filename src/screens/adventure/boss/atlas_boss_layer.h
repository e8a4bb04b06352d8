#pragma once

#include <optional>

#include "client/rooms/rooms.h"
#include "screens/adventure/boss/boss_room_layer.h"

/// The boss room of this server, whose parties are rooms of the game server that the client watches and joins.
class AtlasBossLayer : public BossRoomLayer {
 public:
  AtlasBossLayer() : BossRoomLayer({.chatHost = ChatHost::AtlasBoss, .returnScene = SceneId::AtlasBoss}) {}
  bool init() override;

 protected:
  void onCleanUp() override;

  bool inParty() const override { return joined_.has_value(); }
  bool ownsParty() const override { return joined_ && RoomsState::isRoomOwner(*joined_); }
  void createParty(bool leagueOnly) override;
  void handleJoinRoom(int index) override;
  void handleDismiss() override;
  void leaveRooms() override;
  void sendFight() override;
  void swapMembers(int uid1, int uid2) override;
  void checkMember(const RoomMember& member) override;
  void addMenuEntries(PopMenuLayer& menu, const RoomMember& member, bool owner) override;
  std::string talkLine(int talk) const override;

 private:
  void event_refresh_roomlist();

  std::optional<GameRoom> joined_;
};
