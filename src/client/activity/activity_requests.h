#pragma once

/// The timed activities. The number in a name is the activity's type.
namespace ActivityRequests {
/// The list opens the events screen at the first activity of `firstType`, or at the screen's own choice.
void sendActivityGetList(int firstType);

// Opening one for the first time
void sendActivityInit1(int id);
void sendActivityInit2(int id);
void sendActivityInit3(int id);
void sendActivityInit4(int id);
void sendActivityInit5(int id);
void sendActivityInit6(int id);
void sendActivityInit7(int id);
void sendActivityInit8(int id);
void sendActivityInit10(int id);
void sendActivityInit11(int id);
void sendActivityInit12(int id);
void sendActivityInit13(int id);

// Opening it again
void sendActivityGetInfo1(int id);
void sendActivityGetInfo2(int id);
void sendActivityGetInfo3(int id);
void sendActivityGetInfo4(int id);
void sendActivityGetInfo5(int id);
void sendActivityGetInfo6(int id);
void sendActivityGetInfo7(int id);
void sendActivityGetInfo8(int id);
void sendActivityGetInfo10(int id);
void sendActivityGetInfo11(int id);
void sendActivityGetInfo12(int id);
void sendActivityGetInfo13(int id);

// Taking one of its lines
void sendActivityReceive1(int id, int detailId);
void sendActivityReceive2(int id);
void sendActivityReceive3(int id, int detailId);
void sendActivityReceive4(int id, int detailId);
void sendActivityReceive5(int id, int detailId);
void sendActivityReceive6(int id, int detailId);
void sendActivityReceive7(int id, int detailId);
void sendActivityReceive8(int id, int detailId);
void sendActivityReceive10(int id, int detailId);
void sendActivityReceive11(int id, int detailId);
void sendActivityReceive12(int id, int detailId);
void sendActivityReceive13(int id, int detailId);
void sendActivityDrop11(int id, int detailId);

// Leaving one whose changes the server pushes
void sendActivityExit11(int id);
void sendActivityExit12(int id);
void sendActivityExit13(int id);

// The month card of the store
void sendActivityGetInfo9();
void sendActivityReceive9();

// The month cards that are earned
void sendActivityMonthCard();
void sendActivityMonthCardGetInfo();
void sendActivityMonthCardBuy(int type);
void sendActivityMonthCardGet();
}  // namespace ActivityRequests
