/*
 * Parses a sprite file into composites, each a list of placements of one clip, and makes new
 * sprites from these records on request. The shared cache keeps the parsed files, so maps and
 * single requests need not read them for each picture. Making a picture can change the EmhSprite:
 * a single placement leaves its position there as the offset, to be read before the next picture
 * is made.
 */
#include "ui/script/sprite_file.h"

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/service.h"

using engine::Plist;

namespace {

// The values that the "filp" key may hold. Other numbers, 0 among them, mirror nothing.
enum Mirroring { horizontal = 1, vertical = 2, both = 3 };

SpriteProperty readPlacement(const Plist& placement, const Rect& clip) {
  const int mirroring = placement["filp"].integer();
  return {.rect = clip,
          .position = Utility::bracedPointForKey("pos", placement),
          .flipX = mirroring == horizontal || mirroring == both,
          .flipY = mirroring == vertical || mirroring == both,
          .scale = placement["scale"].real(),
          .rotation = placement["rotate"].real(),
          .anchor = Utility::bracedPointForKey("anchor", placement)};
}

}  // namespace

EmhSprite::EmhSprite(std::string_view fileName) {
  const Plist file = engine::readPlist(std::string(folder::sceneSprites).append(fileName));
  image_ = std::string(folder::sceneImages).append(Utility::frameNameOf(file["imagePath"].text()));

  // A composite only names its placements: they stand beside it, and all show the clip that has its name.
  const Plist& everything = file["mapSpriteData"];
  for (const auto& [name, placements] : everything.entries()) {
    const Rect clip = Utility::bracedRectForKey(name, file["clipData"]);
    MapSprite composite{.name = name};
    for (const auto& placement : placements.entries()) {
      // For a composite "tree" with the keys "tree_1" and "tree_2", the positions come from the
      // entries of those names, while the clip of both is that of "tree".
      composite.placements.push_back(readPlacement(everything[placement.key], clip));
    }
    composites_.push_back(std::move(composite));
  }
}

Owned<Sprite> EmhSprite::createSpriteWithName(std::string_view name) {
  const MapSprite* composite = findBy(composites_, &MapSprite::name, name);
  if (!composite) return nullptr;

  if (composite->placements.size() == 1) {
    auto picture = createPlacement(composite->placements[0]);
    if (!picture) return nullptr;
    // The position is handed over through offset_ and cleared on the picture, so the caller can
    // place the picture itself and add the offset. Left in both, it would count twice.
    offset_ = picture->position();
    picture->setPosition(0, 0);
    return picture;
  }
  // Several placements keep their positions relative to an empty parent sprite. A composite
  // without placements gives just that parent.
  auto container = Sprite::create();
  for (const SpriteProperty& placement : composite->placements) container->addChild(createPlacement(placement));
  return container;
}

Owned<Sprite> EmhSprite::createPlacement(const SpriteProperty& placement) const {
  auto picture = Sprite::create(image_, placement.rect);
  if (!picture) return nullptr;
  picture->setPosition(placement.position);
  picture->setScale(placement.scale);
  picture->setRotation(placement.rotation);
  picture->setFlipX(placement.flipX);
  picture->setFlipY(placement.flipY);
  picture->setAnchor(placement.anchor);
  return picture;
}

EmhSpriteCache& EmhSpriteCache::sharedEmhSpriteCache() { return engine::service<EmhSpriteCache>(); }

EmhSprite& EmhSpriteCache::addEmhSprite(EmhSprite file, std::string name) {
  // A replaced file is assigned into the same map element, so pointers and references handed out
  // earlier stay valid and show the new contents.
  return files_.insert_or_assign(std::move(name), std::move(file)).first->second;
}

EmhSprite* EmhSpriteCache::EmhSpriteByName(std::string_view name) { return findAt(files_, name); }
