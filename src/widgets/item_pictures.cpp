/*
 * Turns item ids, reward types and qualities into picture paths without touching a sprite. One
 * constant table ties a currency's id, reward type and image together; it is searched by id in
 * specialPicture and rewardTypeOf and by type in rewardPicture. itemPicture instead applies a
 * numbering rule chosen by kind, because several ids may share one drawing. The frame functions
 * choose a coloured rim from quality, coat type, suit or evolution. No state is kept between
 * calls.
 */
#include "widgets/item_pictures.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "client/items/item.h"
#include "core/checked.h"
#include "core/coat_looks.h"
#include "core/resource_paths.h"

namespace {

// One row serves the lookups in both directions, so a currency added here is known to
// specialPicture, rewardPicture and rewardTypeOf at once. `image` is relative and becomes a path
// in imageOrNone.
struct Currency {
  int id;
  RewardType type;
  std::string_view image;
};

constexpr Currency currencies[] = {
    {itemId::diamond, RewardType::Diamond, "public/icon_dia.png"},
    {itemId::gold, RewardType::Gold, "public/icon_gold.png"},
    {itemId::coupon, RewardType::Coupon, "public/icon_coupon.png"},
    {itemId::experience, RewardType::Experience, "public/icon_exp.png"},
    {itemId::reputation, RewardType::Reputation, "public/icon_reward.png"},
    {itemId::energy, RewardType::Energy, "public/icon_ENG.png"},
    {itemId::reputationCoin, RewardType::ReputationCoin, "public/icon_reward-2.png"},
    {itemId::refineStone, RewardType::RefineStone, "tomb/jingshi.png"},
    {itemId::warriorStone, RewardType::WarriorStone, "public/icon_xingshi.png"},
    {itemId::spirit, RewardType::Spirit, "public/icon_lingshi.png"},
    {itemId::holyWater, RewardType::HolyWater, "public/icon_holywater.png"},
    {itemId::blueEnergy, RewardType::BlueEnergy, "public/icon_blueeng.png"},
    {itemId::redEnergy, RewardType::RedEnergy, "public/icon_redeng.png"},
    {itemId::star, RewardType::Star, "zuanpan/p-star.png"},
    {itemId::star + 1, RewardType::Star1, "xing/x_1.png"},
    {itemId::star + 2, RewardType::Star2, "xing/x_2.png"},
    {itemId::star + 3, RewardType::Star3, "xing/x_3.png"},
    {itemId::star + 4, RewardType::Star4, "xing/x_4.png"},
    {itemId::petEnergy, RewardType::PetEnergy, "public/icon_peteng.png"},
    {itemId::soul, RewardType::Soul, "soul/soul6-3.png"},
};

/// The glyphs that rewards name, in the order of their pictures.
constexpr std::array rewardGlyphs{90101, 90102, 90103, 90105, 90106};

constexpr std::string_view greenFrame = "ui_bag/suit_mask_green.png", blueFrame = "ui_bag/suit_mask_blue.png",
                           purpleFrame = "ui_bag/suit_mask_purple.png", redFrame = "ui_bag/suit_mask_red.png",
                           goldenFrame = "ui_bag/suit_mask.png";

// An empty name is answered before getImagePath is asked, so callers can test the result with
// empty(), as createItemInfoIcon does.
std::string imageOrNone(std::string_view name) { return name.empty() ? "" : Utility::getImagePath(name); }

/// Suits of neighbouring levels share their pictures, and so do the special weapons of a class.
int equipmentPictureNumber(int id) {
  // Indexed by the last digit of the id: digit 1 gives 3 and digit 5 gives 8.
  static constexpr std::array pictureOfPiece{0, 3, 4, 5, 7, 8, 9, 10};
  const int digit = id % 10;
  const int piece = valueAt(pictureOfPiece, digit);
  // This range and the next lie inside 201-699, so they must be tested before it: 475 gives 98
  // here, but would give 108 by the general rule.
  if (itemId::within(id, 441, 449)) return id;
  if (itemId::within(id, 452, 479)) return 90 + piece;
  // Thirty neighbouring ids share one group of ten pictures: 235 and 245 both give (35 or 45) / 30
  // + 1 = 2, and with digit 5 picture 28.
  if (itemId::within(id, 201, 699)) return ((id - 200) / 30 + 1) * 10 + piece;
  // Only the last digit counts here, so 715 and 725 both give 715.
  if (itemId::within(id, 711, 739)) return 710 + digit;
  if (itemId::within(id, 741, 999)) return 740 + digit;
  // The hundreds stay and the tens become 7: 1235 gives 1200 + 75 = 1275. Ids with another last
  // digit keep their own number below.
  if (id > 1000 && (digit == 0 || digit == 5)) return safeAdd(id - id % 100, 70 + digit);
  return id;
}

std::string propPicture(int id, int variant) {
  const bool isGem = itemId::within(id, 10014, 10019);
  // Variants count from 0 and the pictures from 1, so a gem of variant 0 ends in "_1".
  const std::string level = isGem ? fmt::format("_{}", safeAdd(variant, 1)) : "";
  return fmt::format("others/itemIcon/item_icon_{}{}.png", id % itemId::firstProp, level);
}

int boxPictureNumber(int id) {
  if (id == 40018) return 19;
  if (id == 40019 || id == 42046) return 6;
  return id % itemId::firstBox;
}

std::string glyphPicture(int number) { return fmt::format("others/glyphsIcon/item_icon_{}.png", number); }

std::string tombPicture(int id) {
  if (id == itemId::unknownCurio) return "images/tomb/weizhi-1.png";
  if (id == itemId::refineStone) return rewardPicture(RewardType::RefineStone);
  if (id == Utility::getCurioId(1)) return "images/tomb/jinglianshi.png";
  // Numbers start at 0 right after `unknownCurio`: the id three above it gives 2. The ids with
  // pictures of their own are answered before this.
  return fmt::format("images/tomb/bi-{}.png", safeSubtract(id, 1) % itemId::unknownCurio);
}

}  // namespace

std::string itemPicture(ItemKind kind, int id, int variant) {
  switch (kind) {
    case ItemKind::Equipment: return fmt::format("others/equipIcon/equ_icon_{}.png", equipmentPictureNumber(id));
    case ItemKind::Prop: return propPicture(id, variant);
    case ItemKind::Coat:
      return fmt::format("others/coatIcon/coat_icon_{}.png", Utility::getCurCoatIcon(id % itemId::firstCoat));
    case ItemKind::Pet: return fmt::format("others/petIcon/pet_icon_{}.png", id % itemId::firstPet);
    case ItemKind::Box: return fmt::format("others/boxIcon/{}.png", boxPictureNumber(id));
    case ItemKind::Glyph: return glyphPicture(id % itemId::firstGlyph);
    case ItemKind::TombItem: return tombPicture(id);
    case ItemKind::Amulet: return "images/tomb/hushenfu.png";
    default: return {};
  }
}

std::string specialPicture(int id) {
  // Currencies are looked up first, so an id in the table takes its image from there even if it
  // also falls among the curios.
  if (const Currency* currency = findBy(currencies, &Currency::id, id)) return imageOrNone(currency->image);
  if (itemId::within(id, itemId::unknownCurio, Utility::getCurioId(5))) return tombPicture(id);
  for (std::size_t index = 0; index < rewardGlyphs.size(); ++index) {
    // The picture number is the position in the array plus one, not a digit of the id: 90105
    // stands at index 3 and gives picture 4.
    if (rewardGlyphs[index] == id) return glyphPicture(static_cast<int>(index) + 1);
  }
  return {};
}

std::string rewardPicture(RewardType type) {
  // Prop46 has no row in the table and borrows the picture of prop 46. Item, Text and Blank have
  // no row either and end as the empty text.
  if (type == RewardType::Prop46) return propPicture(46, 0);
  const Currency* currency = findBy(currencies, &Currency::type, type);
  return currency ? imageOrNone(currency->image) : "";
}

RewardType rewardTypeOf(int id) {
  const Currency* currency = findBy(currencies, &Currency::id, id);
  return currency ? currency->type : RewardType::Item;
}

std::string qualityFrame(const EmhItem& item) {
  static constexpr std::array frames{greenFrame, blueFrame, purpleFrame};
  static constexpr std::array coatFrames{greenFrame, blueFrame, purpleFrame, redFrame};
  constexpr int greenQuality = 2;

  if (const auto* equipment = dynamic_cast<const EmhEquipment*>(&item)) {
    const int grade = safeSubtract(equipment->iQuality, greenQuality);
    // A suit piece is golden whatever its quality. Otherwise quality 2 is index 0, green, and
    // quality 4 is index 2, purple.
    return imageOrNone(equipment->iSuitId >= 1 ? goldenFrame : valueAt(frames, grade));
  }
  if (item.iKind != ItemKind::Coat) return {};
  // Evolution outranks the coat's type, as a suit does for equipment; type 3 gives the red frame,
  // which equipment does not have.
  return imageOrNone(item.isEvolve ? goldenFrame : valueAt(coatFrames, Utility::getConvertDesCoatType(item.iItemId)));
}

std::string amuletFrame(int quality) {
  static constexpr std::array frames{greenFrame, blueFrame, purpleFrame, goldenFrame};
  // Amulet qualities count from 1, not from 2 as for equipment: 1 is green and 4 golden.
  return imageOrNone(valueAt(frames, safeSubtract(quality, 1)));
}
