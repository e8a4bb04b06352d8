#pragma once

/// The tombs.
namespace ArchRequests {
void sendArchInit();
void sendArchGetFirst();
void sendArchGetNotice();

void sendArchList(int tomb, bool showWait);
/// Refills the oxygen.
void sendArchTimeReset();
/// Takes the reward for the whole run.
void sendArchReward1();
void sendArchEnd();

void sendArchEnter(int room);
/// Goes down the room's deep passage.
void sendArchGoto(int room);
void sendArchGuess(int room, int hand);
/// Buys the prize of a won guess.
void sendArchExchange(int room);
/// Takes what lies in the room.
void sendArchReward2(int room);
void sendArchFight(int room);

void sendArchMonsterList(int room);
void sendArchMonsterInfo(int monsterId);
void sendArchGetRescue();
void sendArchRefRescue();
void sendArchRescueInfo(int rescuerId);
void sendArchUseRescue(int rescuerId, int type);
void sendArchUserTeam();
void sendArchConfigTeam(int place, bool up);
void sendArchFireRescue(int place);

/// Has an unknown curio appraised.
void sendArchCheck();
void sendArchShop(int tab);
void sendArchBuy(int tab, int itemId);
/// `first` asks for the terms as well as for what the player holds.
void sendArchGetCurioReveal(bool first);
void sendArchCurioReveal(int index);
}  // namespace ArchRequests
