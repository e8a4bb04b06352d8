#pragma once

/// The bag and what is worn. Pages count from 1.
struct BagRequests {
  /// Page 0 is the whole bag.
  static void sendEquBag(int page);
  static void sendEquSort1(int page);
  static void sendEquBagExtra(int firstPos, int lastPos);
  static void sendEquBody();
  /// `type` names the screen: 2 the bag, 4 conversion, 6 disenchanting.
  static void sendEquEnter(int type);
  static void sendEquBuyBag();
  static void sendEquChange(int set);
  /// What the player plainly cannot wear is refused here, with a banner.
  static void sendEquEquip(int pos, int set);
  /// A `bagPos` of -1 leaves the place to the server.
  static void sendEquUnequip1(int bodyPos, int bagPos);
  static void sendEquUnequip(int itemId, int bagPos);
  static void sendEquExchange(int pos1, int pos2);
  static void sendEquSell(int pos);
  static void sendItemMerge(int pos1, int pos2);
  static void sendItemUse(int pos, int page);
  static void sendItemSell(int pos);
  static void sendItemGetBox(int boxId);
  static void sendItemCheck(int itemId);
  static void sendItemCount(int type);
};
