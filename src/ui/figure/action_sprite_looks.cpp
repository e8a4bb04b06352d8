// Dressing an `ActionSprite`.

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/script/node_script.h"

using engine::SpriteFrame;

namespace {

/// This skeleton fights with its fists: its weapons are worn in place of its hands.
constexpr int boxerCoatType = 1;
constexpr int bareHands = 1;
constexpr int evolvedIdFactor = 10;

bool isWeaponTag(int tag) { return tag == partTag::weapon || tag == partTag::secondWeapon; }

/// One picture serves a whole series of weapons: 2010 and 2020 look like 2070, and 2015 like 2075.
int weaponLook(int weaponId) {
  const int lastDigit = weaponId % 10;
  // Ids up to 1000, and those that end in neither 0 nor 5, keep their own picture: 2013 stays
  // 2013. The hundreds are kept for the rest, so 2130 becomes 2170.
  if (weaponId <= 1000 || lastDigit % 5 != 0) return weaponId;
  return safeAdd(weaponId / 100 * 100, 70 + lastDigit);
}

/// From a loaded sheet, or else a file of its own. Looks may lack parts, so nothing is reported.
std::optional<SpriteFrame> findPicture(const std::string& name) {
  if (const SpriteFrame* frame = engine::frameCache().find(name)) return *frame;
  const std::string path = Utility::findResource(folder::language, Utility::getImagePath(name));
  // Existence is tested first, so that a picture the look lacks is never asked of the loader.
  const engine::TexturePtr texture = engine::textureCache().exists(path) ? engine::textureCache().load(path) : nullptr;
  if (!texture) return std::nullopt;
  return SpriteFrame::whole(texture);
}

std::optional<SpriteFrame> findPartPicture(int tag, int coatId, int weaponId, bool evolved) {
  if (evolved) {
    // The inner call passes false, so it goes one level deep. Coat 12 tries 120 and then 12,
    // separately for each part, so an evolved look may mix pictures of both.
    if (auto picture = findPartPicture(tag, safeMultiply(coatId, evolvedIdFactor), weaponId, false)) return picture;
  }
  return findPicture(Utility::getImageNameWithPartsTag(tag, coatId, weaponId));
}

}  // namespace

void ActionSprite::changeCoat(int coatId, bool loadSheet, int coatLevel, bool evolved) {
  // The sheet has to be loaded before the parts change, because `findPicture` looks among the
  // loaded frames first.
  if (loadSheet) Utility::loadCoatImages(0, coatId);
  coatId_ = coatId;
  coatLevel_ = coatLevel;
  for (int tag = partTag::firstCoatPart; tag <= partTag::lastCoatPart; ++tag) {
    changeParts(0, coatId, tag, noLook, evolved);
  }
}

void ActionSprite::changeWeapon(int coatType, int coatId, int weaponId) {
  changeParts(coatType, coatId, partTag::weapon, weaponId, false);
  changeParts(coatType, coatId, partTag::secondWeapon, weaponId, false);
  Utility::addChildFromScript(*this, Utility::getWeaponEffectPath(weaponId));
}

std::string ActionSprite::weaponPicture(int weaponId) {
  if (weaponId == noLook || weaponId == bareHands) return {};
  // The id is mapped as in `changeParts`, so that the picture read ahead for 2010 is that of 2070,
  // which is the one worn.
  return Utility::getImageNameWithPartsTag(partTag::weapon, noLook, weaponLook(weaponId));
}

void ActionSprite::changePet(int petId, bool loadSheet) {
  if (loadSheet) Utility::loadPetImages(0, petId);
  for (int tag = partTag::firstPetPart; tag <= partTag::lastPetPart; ++tag) changeParts(0, petId, tag, noLook, false);
}

void ActionSprite::changeParts(int coatType, int coatId, int tag, int weaponId, bool evolved) {
  // Without a coat id, or without a weapon id for a weapon part, the part keeps what it shows; it
  // is not hidden.
  if (coatId == noLook || (isWeaponTag(tag) && weaponId == noLook)) return;

  int wornTag = tag;
  if (coatType == boxerCoatType && isWeaponTag(tag)) {
    wornTag = tag == partTag::weapon ? partTag::leftHand : partTag::rightHand;
  }
  // `wornTag` chooses the sprite to change and `pictureTag` the picture it gets. A boxer's weapon
  // puts the weapon's picture on the left hand's sprite; with bare hands both tags are the left
  // hand, which brings the hand's own picture back. For other coats the two are the same.
  const int pictureTag = weaponId == bareHands ? wornTag : tag;

  // Dressing a part changes nothing in the tree.
  forEachChild([&](Node& child) {
    // Children other than parts may hang on the figure, such as a weapon's effect, so the type is
    // checked as well as the tag.
    auto* part = child.tag() == wornTag ? dynamic_cast<Sprite*>(&child) : nullptr;
    if (!part) return;
    const auto picture = findPartPicture(pictureTag, coatId, weaponLook(weaponId), evolved);
    part->setVisible(picture.has_value());
    if (picture) {
      part->setFrame(*picture);
      // Clears the mark of an earlier look that lacked this part; otherwise the next rewind would
      // hide it again.
      part->setUserData({});
    } else {
      logLine("can't find iTag = {},iCoatId = {},iWeaponId = {}", tag, coatId, weaponId);
      // `setVisible` alone would last only until the next rewind, when `initSpritePro` sets
      // visibility anew and consults this mark.
      part->setUserData(Unpictured{});
    }
  });
}
