/*
 * Declares the bus events for what the player owns and buys: amulets and glyphs, shops, the bag
 * and the forge. Events about a particular bag, hole or item carry it, so one listener can serve
 * several bags by looking at the value. The others are bare signals.
 */
#pragma once

#include <memory>

#include "core/event.h"

// Without a stated base the enum rests on int, so its size is known here and an event can carry it
// by value. The full definition must keep that base, or the two declarations conflict.
enum class AmuletBagKind;
struct EmhItem;
using ItemRef = std::shared_ptr<const EmhItem>;

namespace event {

// Amulets and glyphs
/// The bag whose cells changed, as with the next.
inline constexpr Event<AmuletBagKind> bagAmuletGetBag{"bag_amulet_getbag"};
inline constexpr Event<AmuletBagKind> bagGlyphGetBag1{"bag_glyph_getbag1"};
inline constexpr Event<> bagAmuletGetEqu{"bag_amulet_getequ"};
/// The hole that was emptied.
inline constexpr Event<int> bagAmuletUnembed{"bag_amulet_unembed"};
inline constexpr Event<> bagAmuletSameGlyph{"bag_amulet_same_glyph"};
inline constexpr Event<> bagAmuletUpgradeGlyphs{"bag_amulet_upgradeglyphs"};
/// The glyph bag's free cells.
inline constexpr Event<int> bagAmuletGlyphsBagNum{"bag_amulet_glyphsbagnum"};
/// The reply's "num", or `refineLostLevels`.
inline constexpr Event<int> bagAmuletUpRefine{"bag_amulet_uprefine"};
/// The refine points that came back.
inline constexpr Event<int> bagAmuletResetFine{"bag_amulet_resetfine"};
inline constexpr Event<> bagAmuletDisen{"bag_amulet_disen"};
// Its text extends that of bagAmuletUpRefine, yet it carries nothing. Whoever reads the number
// from that other event must test for `refineLostLevels` before using it as a count.
inline constexpr Event<> bagAmuletUpRefineRefreshBag{"bag_amulet_uprefine_refreshBag"};

// Shops and purchases
inline constexpr Event<> refreshShop{"refresh_shop"};
inline constexpr Event<> refreshItemShop{"refresh_itemshop"};
inline constexpr Event<> iapGetProductId{"iap_getproductid"};
// Shares its name with std::exchange, so keep the `event::` qualifier.
inline constexpr Event<> exchange{"exchange"};
inline constexpr Event<> refreshCoupon{"refresh_coupon"};
inline constexpr Event<> refreshRepuCoin{"refresh_repu_coin"};
inline constexpr Event<> refreshCode{"refresh_code"};
inline constexpr Event<> exGold{"exgold"};
inline constexpr Event<> getGift{"getgift"};
inline constexpr Event<> itemShowVipBuy{"itemshow_vipbuy"};
inline constexpr Event<> chargeHasSms{"charge_has_sms"};

// The bag and the forge
inline constexpr Event<> refreshBag{"refresh_bag"};
inline constexpr Event<> sortBag{"sort_bag"};
inline constexpr Event<> refreshBagExt{"refresh_bagext"};
inline constexpr Event<> equChangeSuccceed{"equ_change_succceed"};
// Reinforcing, resetting and crafting each have a success and a failure event. Setting a gem and
// engraving have only the success one in this group, so a screen cannot wait for a matching
// failure.
inline constexpr Event<> reinforceSucceed{"reinforce_succeed"};
inline constexpr Event<> reinforceFail{"reinforce_fail"};
inline constexpr Event<> resetSucceed{"reset_succeed"};
inline constexpr Event<> resetFail{"reset_fail"};
inline constexpr Event<> gemSucceed{"gem_succeed"};
inline constexpr Event<> engraveSucceed{"engrave_succeed"};
inline constexpr Event<> craftSucceed{"craft_succeed"};
inline constexpr Event<> craftFail{"craft_fail"};
inline constexpr Event<> refreshForge{"refresh_forge"};
inline constexpr Event<> forgeBuyItem{"forge_buy_item"};
/// The item to describe.
inline constexpr Event<ItemRef> showItemInfo{"show_iteminfo"};
/// The reply's "success".
inline constexpr Event<int> convertAuto{"convert_auto"};
inline constexpr Event<> checkItemInfo{"check_iteminfo"};
inline constexpr Event<> checkCoatList{"check_coatlist"};
inline constexpr Event<> checkBoxInfo{"check_boxinfo"};
inline constexpr Event<> refreshDecompose{"refresh_decompose"};
inline constexpr Event<> refreshItemNum{"refresh_itemnum"};

}  // namespace event
