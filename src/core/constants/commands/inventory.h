/*
 * Names the commands for equipment, items, amulets and glyphs, under the modules "equ", "item" and
 * "amu". Several actions end in 1, and that digit is part of the text, so it must be kept when a
 * command is copied, logged or compared. Being inline, each constant is one object for the whole
 * program, however many source files include the header.
 */
#pragma once

#include <string_view>

namespace cmd {

// Equipment, the bag and the forge
inline constexpr std::string_view equEnter = "equ.enter";
inline constexpr std::string_view equEnterForge = "equ.enterforge";
inline constexpr std::string_view equBag = "equ.bag";
// Starts with the whole text of equBag. Equality separates them, since it compares the lengths, 7
// and 10, as well as the letters.
inline constexpr std::string_view equBagExt = "equ.bagext";
inline constexpr std::string_view equSell = "equ.sell";
inline constexpr std::string_view equExc = "equ.exc";
inline constexpr std::string_view equEquip = "equ.equip";
inline constexpr std::string_view equUnequip = "equ.unequip";
// Both "equ.unequip" and "equ.unequip1" are defined, so leaving out the digit still gives a real
// command, but a different one.
inline constexpr std::string_view equUnequip1 = "equ.unequip1";
inline constexpr std::string_view equBody = "equ.body";
// Unlike unequip, this action has no form without the digit: "equ.reinforce" isn't among the
// constants. The same holds for reset1, sort1, slot1, embed1, remove1, engrave1, clear1 and
// craft1.
inline constexpr std::string_view equReinforce1 = "equ.reinforce1";
inline constexpr std::string_view equReset1 = "equ.reset1";
inline constexpr std::string_view equBuy = "equ.buy";
inline constexpr std::string_view equShop = "equ.shop";
inline constexpr std::string_view equSort1 = "equ.sort1";
inline constexpr std::string_view equSlot1 = "equ.slot1";
inline constexpr std::string_view equEmbed1 = "equ.embed1";
inline constexpr std::string_view equRemove1 = "equ.remove1";
inline constexpr std::string_view equEngrave1 = "equ.engrave1";
inline constexpr std::string_view equClear1 = "equ.clear1";
inline constexpr std::string_view equBuyBag = "equ.buybag";
inline constexpr std::string_view equConvert = "equ.convert";
inline constexpr std::string_view equSetStock = "equ.setstock";
inline constexpr std::string_view equRecast = "equ.recast";
inline constexpr std::string_view equCraft1 = "equ.craft1";
inline constexpr std::string_view equCraftNew = "equ.craftnew";
inline constexpr std::string_view equCraftGem = "equ.craftgem";
inline constexpr std::string_view equDisen = "equ.disen";
inline constexpr std::string_view equChange = "equ.change";
inline constexpr std::string_view equGemFuse = "equ.gemfuse";

// Items and their shops
inline constexpr std::string_view itemShop = "item.shop";
inline constexpr std::string_view itemBuy = "item.buy";
// Begins with the text of itemBuy, so a prefix test for buying items would take both.
inline constexpr std::string_view itemBuyProp = "item.buyprop";
inline constexpr std::string_view itemSell = "item.sell";
inline constexpr std::string_view itemUse = "item.use";
inline constexpr std::string_view itemMerge = "item.merge";
inline constexpr std::string_view itemCount = "item.count";
inline constexpr std::string_view itemCoupon = "item.coupon";
// Ends in coupon, like itemCoupon, but the ex in front makes it another command.
inline constexpr std::string_view itemExCoupon = "item.excoupon";
inline constexpr std::string_view itemExRepu = "item.exrepu";
inline constexpr std::string_view itemGetGift = "item.getgift";
inline constexpr std::string_view itemCheck = "item.check";
inline constexpr std::string_view itemConvList = "item.convlist";
inline constexpr std::string_view itemExGift = "item.exgift";
inline constexpr std::string_view itemGetBox = "item.getbox";
inline constexpr std::string_view itemGetItem = "item.getitem";
inline constexpr std::string_view itemGetNum = "item.getnum";

// Amulets and glyphs
inline constexpr std::string_view amuGetBag = "amu.getbag";
inline constexpr std::string_view amuEquip = "amu.equip";
inline constexpr std::string_view amuUnequip = "amu.unequip";
inline constexpr std::string_view amuSort = "amu.sort";
inline constexpr std::string_view amuUpgrade = "amu.upgrade";
inline constexpr std::string_view amuDisen = "amu.disen";
inline constexpr std::string_view amuSlot = "amu.slot";
// getbag1 and sort1 stand beside getbag and sort. The digit is the sole difference, so a dropped
// last character silently picks the other command of the pair.
inline constexpr std::string_view amuGetBag1 = "amu.getbag1";
inline constexpr std::string_view amuSort1 = "amu.sort1";
inline constexpr std::string_view amuEmbed = "amu.embed";
inline constexpr std::string_view amuUnembed = "amu.unembed";
inline constexpr std::string_view amuSameGlyphs = "amu.sameglyphs";
// Three actions start with upgrade: upgrade, upgradeglyphs and upgradeinfo. A test for
// "amu.upgrade" as a prefix matches all three, including the one for info.
inline constexpr std::string_view amuUpgradeGlyphs = "amu.upgradeglyphs";
inline constexpr std::string_view amuGetEqu = "amu.getequ";
inline constexpr std::string_view amuUpgradeInfo = "amu.upgradeinfo";
inline constexpr std::string_view amuBuyAmuletBag = "amu.buyamuletbag";
inline constexpr std::string_view amuBuyGlyphsBag = "amu.buyglyphsbag";
inline constexpr std::string_view amuGlyphsBagNum = "amu.glyphsbagnum";
inline constexpr std::string_view amuDelGlyphs = "amu.delglyphs";

}  // namespace cmd
