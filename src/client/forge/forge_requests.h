#pragma once

/// The forge, conversion and disenchanting. Gem slots count from 1.
struct ForgeRequests {
  static void sendEquEnterForge();
  static void sendEquReinforce1(int pos);
  static void sendEquReset1(int pos);
  static void sendEquEngrave1(int attributeId, int crystals, int pos);
  static void sendEquClear1(int pos);
  static void sendEquRecast();

  // Gems
  static void sendEquSlot1(int pos, int pos2);
  static void sendEquEmbed1(int equipmentPos, int gemPos, int slot);
  static void sendEquRemove1(int pos, int slot);
  static void sendEquCraftGem(int pos, int slot);
  static void sendItemBuyProp(int itemId);

  // Synthesis. An empty position is refused here, with a banner.
  static void sendEquCraft1(int pos0, int pos1, int pos2);
  static void sendEquCraftNew(int pos0, int pos1, int pos2);

  // Conversion and disenchanting
  /// A `targetId` of 0 aims at nothing in particular.
  static void sendEquConvert(int targetId);
  static void sendEquSetStock(int gold);
  static void sendItemConvertList(int type);
  static void sendEquDisenchant(bool doubled);
};
