#pragma once

/// The rooms in which parties gather for a chapter's boss.
namespace RoomsRequests {
// On this server
/// Whether no group of rooms is being watched. One that is gets unsubscribed.
bool checkRoomGroups();
/// Sends only the unsubscription while another group is being watched.
void sendRoomSubscribe(int chapter);
void sendRoomUnsubscribe();
void sendRoomCreate(int chapter, bool leagueOnly);
/// By its place in `gameRooms`. Nothing is sent for the room that the player is in.
void sendRoomJoin(int index);
void sendRoomLeave(bool unsubscribes);
void sendRoomKick(int uid);
void sendRoomExchangePos(int uid1, int uid2);
void sendRoomFight();

// Across servers
void sendServerRoomSubscribe(int chapter);
void sendServerRoomUnsubscribe();
void sendServerRoomType(int chapter);
void sendServerRoomCreate(int chapter);
void sendServerRoomJoin(int roomId);
void sendServerRoomLeave(int roomId, bool unsubscribes);
void sendServerRoomKick(int roomId, int uid);
void sendServerRoomExchangePos(int roomId, int uid1, int uid2);
void sendServerRoomGetUserInfo(int roomId, int uid);
void sendServerRoomFight(int roomId);
void sendServerRoomUpdateReward(int chapter, int roomId);
}  // namespace RoomsRequests
