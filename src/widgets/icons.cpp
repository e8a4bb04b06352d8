/*
 * Turns ids and numbers into pictures, mostly by building a file path and asking for a sprite that
 * may come in later. Numbers with a known range are checked before a path is made, so one outside
 * it gives an empty path. Whatever depends on a picture's size, as a badge or a scale, is put off
 * until the picture is in. Where a `...File` function stands beside a `create...` one, the sprite
 * is made from that same path, so both agree on the file.
 */
#include "widgets/icons.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "client/amulet/amulet.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/player/system_buff.h"
#include "client/soul/soul_queries.h"
#include "core/checked.h"
#include "core/coat_looks.h"
#include "core/constants/resources.h"
#include "core/files.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "core/text.h"
#include "platform/engine/render/frame_cache.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "widgets/item_cells.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

constexpr int smallText = 12;
constexpr int soulGrades = 7;
constexpr int levelledPetSkill = 27, lastPetSkill = 28;
/// What a head portrait measures, so that a blank one is placed and scaled like the others.
constexpr Size headSize{56, 56};

/// The picture whose path has the number in the place of "{}", if the number is one of those that have any.
std::string numberedFile(fmt::format_string<int&> path, int number, int first, int last) {
  // Both ends of the range belong to it. The format takes an `int&` because `number` is handed on
  // as an lvalue, and the path is checked against that type at compile time.
  return number >= first && number <= last ? fmt::format(path, number) : std::string();
}

Owned<Sprite> numbered(fmt::format_string<int&> path, int number, int first, int last) {
  return piece::comingIfAny(numberedFile(path, number, first, last));
}

// Only looks among the frames already in the cache, so the caller must load the sheet first.
Owned<Sprite> frameIfAny(std::string_view name) {
  const engine::SpriteFrame* frame = engine::frameCache().find(name);
  return frame ? Sprite::createWithFrame(*frame) : nullptr;
}

// A picture file of its own is preferred; failing that, the icon is sought as a frame of a sheet
// in the language folder.
Owned<Sprite> coatPicture(const std::string& path) {
  auto icon = piece::comingIfAny(path);
  return icon ? std::move(icon) : createCoatIconWithSpriteFrameName(findResource(folder::language, path));
}

void addLevel(Sprite& icon, int level) {
  piece::put(icon, piece::text(fmt::format("lv:{}", level), smallText, engine::color::green), anchor::bottomLeft,
             {42, 46});
}

constexpr std::string_view soulLock = "soul/lock1.png";

std::string soulFlame(int grade) { return fmt::format("soul{}.act", grade); }

}  // namespace

Owned<Sprite> createItemIcon(ItemKind kind, int id, int variant, int level) {
  const std::string path = itemPicture(kind, id, variant);
  auto icon = kind == ItemKind::Coat ? coatPicture(path) : piece::comingIfAny(path);
  if (icon && level >= 1) {
    // The badge sits at the picture's right edge, and the width is not known before the picture is
    // in.
    icon->whenPictureIn([level](Sprite& shown) {
      piece::put(shown, piece::badge(std::to_string(level)), anchor::bottomRight, {shown.width() + 3, -3}, 1);
    });
  }
  return icon;
}

Owned<Sprite> createItemIconEx(int id) {
  if (const int grade = soulGradeOfReward(id)) return createSoulIcon(grade, false);
  return piece::comingIfAny(specialPicture(id));
}

// The upgrade level goes in as the variant, which picks the picture, and not as the level. So no
// badge is added here; cells draw their own marks.
Owned<Sprite> getIconSprite(const EmhItem& item) { return createItemIcon(item.iKind, item.iconId(), item.iUpLevel); }

Owned<Sprite> createActivityItemIcon(const ActivityItem& item) {
  // Rewards that are no items have to be tried first, as everything after this line treats the id
  // as an item's.
  if (auto special = createItemIconEx(item.id)) return special;
  // The kind always follows from the id, while the picture's number may be overridden: an `icon`
  // of 12 is used in place of the id, an `icon` of 0 is not.
  auto icon = createItemIcon(getItemType(item.id), item.icon >= 1 ? item.icon : item.id, item.lv);
  // A missing icon is passed over by this call. The count of 0 keeps a number from being drawn.
  refreshItemIconWithUpgradeNum(icon.get(), item.lv, 0);
  return icon;
}

void preloadActivityItemIcon(PreloadList& list, const ActivityItem& item) {
  if (const int grade = soulGradeOfReward(item.id)) list.addActionFile(soulFlame(grade));
}

Owned<Sprite> createCoatIcon(int look) {
  return coatPicture(fmt::format("others/coatIcon/coat_icon_{}.png", getCurCoatIcon(look)));
}

Owned<Sprite> createCoatIconWithSpriteFrameName(std::string_view path) {
  // The sheet lies beside the picture under the same name: `coat_icon_5.png` belongs to
  // `coat_icon_5.plist`. Both must exist before the sheet is added.
  const std::string sheet = replaceString(path, ".png", ".plist");
  if (!isExistFile(path) || !isExistFile(sheet)) return nullptr;
  engine::frameCache().addSheet(sheet);
  return frameIfAny(frameNameOf(path));
}

Owned<Sprite> createCoatHeadIconWithDesCoatId(int look) {
  // This comes first because the head is then looked up in the frame cache alone.
  loadCoatImages(0, look);
  if (auto head = frameIfAny(getImageNameWithPartsTag(partTag::head, look, 0))) return head;
  logLine("no head of coat {}", look);
  auto blank = Sprite::create();
  blank->setSize(headSize);
  return blank;
}

Owned<Sprite> createCoatHeadIcon(int coatItemId) { return createCoatHeadIconWithDesCoatId(getCoatId(coatItemId)); }

Owned<Sprite> createSkillIcon(int skill) { return piece::comingIfAny(skillIconFile(skill)); }

std::string skillIconFile(int skill) { return numberedFile("others/skillIcon/skillIcon{}.png", skill, 1, 40); }

std::string petSkillIconFile(int skill, int level) {
  // These two skills have a picture for each level: skill 27 at level 3 is
  // `petskill_icon_27_3.png`. The other numbers up to 26 ignore the level.
  if (skill == levelledPetSkill || skill == lastPetSkill) {
    return fmt::format("others/petskillIcon/petskill_icon_{}_{}.png", skill, level);
  }
  return numberedFile("others/petskillIcon/petskill_icon_{}.png", skill, 1, lastPetSkill);
}

Owned<Sprite> createPetSkillIcon(int skill, int level) { return piece::comingIfAny(petSkillIconFile(skill, level)); }

Owned<Sprite> createPetEvolveSkillIcon(int skill) { return piece::comingIfAny(petEvolveSkillIconFile(skill)); }

std::string petEvolveSkillIconFile(int skill) {
  // Shares folder and name pattern with the pet skills but starts at 31, so 29 and 30 have no icon
  // in either function.
  return numberedFile("others/petskillIcon/petskill_icon_{}.png", skill, 31, 106);
}

// Only slot 1 has a picture. Type 2 is skill 28, with the level's last two digits, so that 203
// asks for level 3. Types 0 and 1 are skills 25 and 26, and appear only while `openPetEvolve` is
// set. Any other type answers null.
Owned<Sprite> createPetSkillIconForBattle(int slot, int level, int type) {
  constexpr int firstBattleSkill = 25;
  if (slot != 1) return nullptr;
  if (type == 2) return createPetSkillIcon(lastPetSkill, level % 100);
  return client().systemBuff.openPetEvolve && (type == 0 || type == 1)
             ? createPetSkillIcon(firstBattleSkill + type, level)
             : nullptr;
}

Owned<Sprite> createCoatEvolveSkillIcon(int skill) { return piece::comingIfAny(coatEvolveSkillIconFile(skill)); }

std::string coatEvolveSkillIconFile(int skill) {
  return numberedFile("others/coatSkillIcon/coatskill_icon{}.png", skill, 1, 81);
}

Owned<Sprite> createWizardIcon(int totem) {
  return piece::comingIfAny(fmt::format("images/wushi/wushi{}_1.png", totem));
}

std::string wizardSkillIconFile(int skill) { return fmt::format("others/totemIcon/tuten_{}.png", skill); }

Owned<Sprite> createWizardSkillIcon(int skill) { return piece::comingIfAny(wizardSkillIconFile(skill)); }

std::string amuletIconFile(const Amulet& amulet) {
  return fmt::format("others/amuletIcon/item_icon_{}.png", amulet.icon);
}

Owned<Sprite> createAmuletIcon(const Amulet& amulet) { return piece::comingIfAny(amuletIconFile(amulet)); }

// The last two digits of the id choose the picture: glyph 304 shows number 4.
Owned<Sprite> createGlyphIcon(const Glyph& glyph) { return createItemIcon(ItemKind::Glyph, glyph.id % 100); }

Owned<Sprite> createSoulIcon(int grade, bool locked) {
  // The grade is checked before the action file is named, as this path does not go through
  // `numberedFile`.
  if (grade < 1 || grade > soulGrades) return nullptr;
  auto flame = ActionSprite::spriteWithActionFile(soulFlame(grade));
  flame->playAni(PlayMode::Loop);
  // The flame has no size to take a centre from, so the lock stands at a fixed point.
  if (locked) piece::put(*flame, piece::image(soulLock), anchor::centre, {32, 32}, 10)->setScale(0.8f);
  return flame;
}

// Must name the same files as the flame overload of `createSoulIcon`; a picture added there
// belongs here too.
void preloadSoulIcons(PreloadList& list) {
  for (int grade = 1; grade <= soulGrades; ++grade) list.addActionFile(soulFlame(grade));
  list.addImages({std::string(soulLock)});
}

Owned<Sprite> createSoulIcon(int grade, int attribute, int level, int exp) {
  auto icon = numbered("others/soulIcon/soul_icon_{}.png", grade, 1, soulGrades);
  if (!icon) return nullptr;
  piece::put(*icon, piece::text(getSoulName(grade, attribute), smallText), anchor::centre, {30, -12});
  // Grades without an attribute show their name only.
  if (soulHasAttribute(grade)) {
    piece::put(*icon, piece::text(fmt::format("exp:{}", exp), smallText), anchor::bottomLeft, {});
    addLevel(*icon, level);
  }
  return icon;
}

std::string landIconFile(int pen) { return numberedFile("images/pet/pen{}.png", pen, 1, landKinds); }

Owned<Sprite> createLandIcon(int pen) { return piece::comingIfAny(landIconFile(pen)); }

Owned<Sprite> createDiceIcon(int face) {
  return face == 0 ? piece::image("question.png") : numbered("images/dig-gold/slot{}.png", face, 1, 6);
}

Owned<Sprite> createRideIcon(int ride, int level) {
  // Rides count from 0 and their files from 1: ride 0 is `horsehead1.jpg`, ride 5 the last. The
  // sum goes through `safeAdd`, as overflow of a plain `int` is undefined.
  auto icon = numbered("images/horsehead{}.jpg", safeAdd(ride, 1), 1, 6);
  if (icon) addLevel(*icon, level);
  return icon;
}

Sprite* addIconWithin(Node* holder, Owned<Sprite> icon) {
  if (!holder || !icon) return nullptr;
  // The holder's width is taken now and kept by value, so the callback does not touch the holder.
  // In a holder 60 wide, a picture of 120 by 80 is scaled by 0.5, and one of 40 by 40 keeps its
  // size.
  icon->whenPictureIn([room = holder->width()](Sprite& shown) {
    const float side = std::max(shown.width(), shown.height());
    if (side > room) shown.setScale(room / side);
  });
  return addChildInCenterPos(holder, std::move(icon));
}

Sprite* addIconAcross(Node* holder, Owned<Sprite> icon) {
  if (!holder || !icon) return nullptr;
  // Unlike `addIconWithin` this also enlarges: a picture 30 wide doubles in a holder of 60. The
  // height follows and may exceed the holder's.
  icon->whenPictureIn([room = holder->width()](Sprite& shown) { shown.setScale(safeRatio(room, shown.width())); });
  return addChildInCenterPos(holder, std::move(icon));
}

Owned<Sprite> createExpendIcon(int type) {
  constexpr int firstCurrency = 8;
  // The order is the numbering: type 8 is the first entry and type 13 the last, so entries must
  // not be moved.
  static constexpr std::array currencies{RewardType::Gold,           RewardType::Diamond, RewardType::Energy,
                                         RewardType::ReputationCoin, RewardType::Coupon,  RewardType::RefineStone};
  const RewardType* currency = findAt(currencies, safeSubtract(type, firstCurrency));
  // Type 3 gives index -5, finds no currency and becomes `lei-3.png`. Type 14 is past both ranges
  // and gets an empty path.
  if (!currency) return numbered("images/public/lei-{}.png", type, 1, firstCurrency - 1);
  auto icon = piece::comingIfAny(rewardPicture(*currency));
  if (icon && *currency == RewardType::RefineStone) icon->setScale(0.7f);
  return icon;
}

}  // namespace Utility
