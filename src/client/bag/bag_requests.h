#pragma once

/// The bag and what is worn. Pages count from 1.
namespace BagRequests {
/// Page 0 is the whole bag.
void sendEquBag(int page);
void sendEquSort1(int page);
void sendEquBagExtra(int firstPos, int lastPos);
void sendEquBody();
/// `type` names the screen: 2 the bag, 4 conversion, 6 disenchanting.
void sendEquEnter(int type);
void sendEquBuyBag();
void sendEquChange(int set);
/// What the player plainly cannot wear is refused here, with a banner.
void sendEquEquip(int pos, int set);
/// A `bagPos` of -1 leaves the place to the server.
void sendEquUnequip1(int bodyPos, int bagPos);
void sendEquUnequip(int itemId, int bagPos);
void sendEquExchange(int pos1, int pos2);
void sendEquSell(int pos);
void sendItemMerge(int pos1, int pos2);
void sendItemUse(int pos, int page);
void sendItemSell(int pos);
void sendItemGetBox(int boxId);
void sendItemCheck(int itemId);
void sendItemCount(int type);
}  // namespace BagRequests
