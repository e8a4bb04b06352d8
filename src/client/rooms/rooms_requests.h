#pragma once

/// The rooms in which parties gather for a chapter's boss.
struct RoomsRequests {
  // On this server
  /// Whether no group of rooms is being watched. One that is gets unsubscribed.
  static bool checkRoomGroups();
  /// Sends only the unsubscription while another group is being watched.
  static void sendRoomSubscribe(int chapter);
  static void sendRoomUnsubscribe();
  static void sendRoomCreate(int chapter, bool leagueOnly);
  /// By its place in `gameRooms`. Nothing is sent for the room that the player is in.
  static void sendRoomJoin(int index);
  static void sendRoomLeave(bool unsubscribes);
  static void sendRoomKick(int uid);
  static void sendRoomExchangePos(int uid1, int uid2);
  static void sendRoomFight();

  // Across servers
  static void sendServerRoomSubscribe(int chapter);
  static void sendServerRoomUnsubscribe();
  static void sendServerRoomType(int chapter);
  static void sendServerRoomCreate(int chapter);
  static void sendServerRoomJoin(int roomId);
  static void sendServerRoomLeave(int roomId, bool unsubscribes);
  static void sendServerRoomKick(int roomId, int uid);
  static void sendServerRoomExchangePos(int roomId, int uid1, int uid2);
  static void sendServerRoomGetUserInfo(int roomId, int uid);
  static void sendServerRoomFight(int roomId);
  static void sendServerRoomUpdateReward(int chapter, int roomId);
};
