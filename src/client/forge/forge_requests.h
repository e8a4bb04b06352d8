#pragma once

/// The forge, conversion and disenchanting. Gem slots count from 1.
namespace ForgeRequests {
void sendEquEnterForge();
void sendEquReinforce1(int pos);
void sendEquReset1(int pos);
void sendEquEngrave1(int attributeId, int crystals, int pos);
void sendEquClear1(int pos);
void sendEquRecast();

// Gems
void sendEquSlot1(int pos, int pos2);
void sendEquEmbed1(int equipmentPos, int gemPos, int slot);
void sendEquRemove1(int pos, int slot);
void sendEquCraftGem(int pos, int slot);
void sendItemBuyProp(int itemId);

// Synthesis. An empty position is refused here, with a banner.
void sendEquCraft1(int pos0, int pos1, int pos2);
void sendEquCraftNew(int pos0, int pos1, int pos2);

// Conversion and disenchanting
/// A `targetId` of 0 aims at nothing in particular.
void sendEquConvert(int targetId);
void sendEquSetStock(int gold);
void sendItemConvertList(int type);
void sendEquDisenchant(bool doubled);
}  // namespace ForgeRequests
