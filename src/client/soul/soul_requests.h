#pragma once

/// Exploring for souls, and the soul bag.
namespace SoulRequests {
/// What can be done to all souls at once.
enum class OneKey { Explore = 1, Pick = 2, Sell = 3, Craft = 4 };

// Exploring
void sendExploreGetStorage();
void sendExploreDoOnce();
void sendExploreOneKey(OneKey action);
void sendExplorePick(int pos);
void sendExploreSell(int pos);
void sendExploreSummon();
void sendExploreRepeat();
void sendExploreRepeatCraft(int setting);

// The bag
void sendExploreGetBag();
void sendExploreGetPara();
void sendExploreCraft(int pos1, int pos2);
void sendExploreEquip(int bagPos, int bodyPos);
void sendExploreUnequip(int bagPos, int bodyPos);
void sendExploreLock(int pos);
void sendExploreAddBag(int pos);
void sendExploreSort();

// Fragments
void sendExploreExchangeInfo();
void sendExploreExchange(int type, int attribute);
}  // namespace SoulRequests
