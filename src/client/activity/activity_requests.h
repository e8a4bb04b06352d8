#pragma once

/// The timed activities. The number in a name is the activity's type.
struct ActivityRequests {
  static void sendActivityGetList();

  // Opening one for the first time
  static void sendActivityInit1(int id);
  static void sendActivityInit2(int id);
  static void sendActivityInit3(int id);
  static void sendActivityInit4(int id);
  static void sendActivityInit5(int id);
  static void sendActivityInit6(int id);
  static void sendActivityInit7(int id);
  static void sendActivityInit8(int id);
  static void sendActivityInit10(int id);
  static void sendActivityInit11(int id);
  static void sendActivityInit12(int id);
  static void sendActivityInit13(int id);

  // Opening it again
  static void sendActivityGetInfo1(int id);
  static void sendActivityGetInfo2(int id);
  static void sendActivityGetInfo3(int id);
  static void sendActivityGetInfo4(int id);
  static void sendActivityGetInfo5(int id);
  static void sendActivityGetInfo6(int id);
  static void sendActivityGetInfo7(int id);
  static void sendActivityGetInfo8(int id);
  static void sendActivityGetInfo10(int id);
  static void sendActivityGetInfo11(int id);
  static void sendActivityGetInfo12(int id);
  static void sendActivityGetInfo13(int id);

  // Taking one of its lines
  static void sendActivityReceive1(int id, int detailId);
  static void sendActivityReceive2(int id);
  static void sendActivityReceive3(int id, int detailId);
  static void sendActivityReceive4(int id, int detailId);
  static void sendActivityReceive5(int id, int detailId);
  static void sendActivityReceive6(int id, int detailId);
  static void sendActivityReceive7(int id, int detailId);
  static void sendActivityReceive8(int id, int detailId);
  static void sendActivityReceive10(int id, int detailId);
  static void sendActivityReceive11(int id, int detailId);
  static void sendActivityReceive12(int id, int detailId);
  static void sendActivityReceive13(int id, int detailId);
  static void sendActivityDrop11(int id, int detailId);

  // Leaving one whose changes the server pushes
  static void sendActivityExit11(int id);
  static void sendActivityExit12(int id);
  static void sendActivityExit13(int id);

  // The month card of the store
  static void sendActivityGetInfo9();
  static void sendActivityReceive9();

  // The month cards that are earned
  static void sendActivityMonthCard();
  static void sendActivityMonthCardGetInfo();
  static void sendActivityMonthCardBuy(int type);
  static void sendActivityMonthCardGet();
};
