#pragma once

#include "screens/adventure/boss/boss_room_layer.h"

/// The boss room across servers, whose parties the server holds and reports; the player is in one of them by its id.
/// A player who follows a call for helpers in the chat joins that party as the room opens.
class AtlasServerBossLayer : public BossRoomLayer {
 public:
  AtlasServerBossLayer()
      : BossRoomLayer({.chatHost = ChatHost::AtlasServerBoss, .returnScene = SceneId::AtlasServerBoss}) {}
  bool init() override;

 protected:
  /// Everything but joining the invited party, which comes once the first lists are drawn.
  bool buildServerRoom(LayerId id);
  void joinInvitedParty();
  virtual void event_refresh_userlist();
  /// Whether the member is one of the offered mercenaries.
  virtual bool isMercenary(int /*uid*/) const { return false; }
  virtual void kickMember(const RoomMember& member);

  bool inParty() const override;
  bool ownsParty() const override;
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
};
