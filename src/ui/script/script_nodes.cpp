/*
 * Turns one script entry into a node. Each maker reads the keys that decide what the node is,
 * builds it, and passes it with the whole entry to setSpriteDatInfo or setLayerDatInfo for the
 * rest. The readers at the top translate the scripts' shorthand for fonts, sizes, colours and play
 * settings into engine values. The two action makers also dress the figure from a FigureLook, and
 * start it as their last step.
 */
#include "ui/script/script_nodes.h"

#include <array>

#include "core/checked.h"
#include "core/constants/layout_words.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/split.h"
#include "core/words.h"
#include "platform/engine/drawable/particles.h"
#include "ui/figure/action_sprite_set.h"
#include "ui/script/node_properties.h"
#include "ui/script/scene_files.h"

using engine::Plist, engine::TextAlign;

namespace Utility {
namespace {

/// Scripts are written for a screen of this size.
constexpr Size designArea{960, 640};

/// A "fontSize" of 0, -1, -2 ... stands for these.
constexpr std::array custom_font_size{10, 13, 12, 11, 16, 14, 10, 23, 15, 18, 10, 14, 14, 8};

/// A "color" of 1, 2, 3 ... stands for these.
constexpr std::array<Color, 18> presetColors{{
    {241, 200, 58},
    {76, 191, 244},
    {71, 29, 16},
    {200, 103, 31},
    {236, 228, 171},
    {249, 141, 75},
    {211, 176, 109},
    {255, 255, 255},
    {237, 212, 136},
    {255, 210, 153},
    {160, 184, 188},
    {255, 248, 214},
    {150, 150, 150},
    {124, 247, 255},
    {255, 162, 0},
    {255, 247, 216},
    {255, 210, 0},
    {0, 0, 0},
}};

// Two short words stand for fonts of the game, and other names pass through unchanged. The view
// may point into the entry's own text, so it must not outlive the entry.
std::string_view readFont(const Plist& entry) {
  const std::string& name = entry["fontName"].text();
  if (name.empty()) return font::plain;
  if (name == "btn") return font::bold;
  if (name == "title") return font::boldItalic;
  return name;
}

// The negated size is the index into the table: -2 picks element 2, which is 12. An ordinary size
// such as 20 gives index -20, which is outside the table, so the size itself is used. safeSubtract
// covers the lowest int, which has no positive counterpart.
int readFontSize(const Plist& entry) {
  const int size = entry[layoutKey::fontSize].integer();
  return valueAt(custom_font_size, safeSubtract(0, size), size);
}

// A value of 3 picks element 2, {71, 29, 16}. Numbers outside 1 to 18 fall through to reading the
// text as a braced colour, and an absent colour is white.
Color readTextColor(const Plist& entry) {
  if (entry[layoutKey::color].text().empty()) return engine::color::white;
  return valueAt(presetColors, safeSubtract(entry[layoutKey::color].integer(), 1),
                 bracedRgbForKey(layoutKey::color, entry));
}

TextAlign readAlign(const Plist& entry) {
  const std::string& align = entry[layoutKey::align].text();
  if (align == "center") return TextAlign::centre;
  return align == "right" ? TextAlign::right : TextAlign::left;
}

// The first of the three sources whose key is filled decides. If that one cannot be made, the
// others are not tried.
Owned<Sprite> readPicture(const Plist& entry) {
  if (const std::string& frame = entry[layoutKey::spriteName].text(); !frame.empty())
    return Sprite::createWithFrameName(frame);
  if (const std::string& picture = entry["spriteImage"].text(); !picture.empty()) {
    if (entry["spriteRect"].text().empty()) return Sprite::create(picture);
    return Sprite::create(picture, bracedRectForKey("spriteRect", entry));
  }
  const std::string& spriteFile = entry[layoutKey::spriteFile].text();
  return spriteFile.empty() ? nullptr : spriteWithSpriteFile(spriteFile, entry["spriteFile_spriteName"].text());
}

// Without play keys an action runs once, hides and asks to be removed at its end, so a script must
// say so when a node is to stay.
ActionSpriteArg readPlayKeys(const Plist& entry) {
  return {.sFileName = entry[layoutKey::actFile].text(),
          .iPlayMode = PlayMode{entry[layoutKey::playType].integer(static_cast<int>(PlayMode::OnceThenHide))},
          .iTimes = entry[layoutKey::playTimes].integer(),
          .isRemoveAtEnd = entry[layoutKey::isDel].boolean(true),
          .fDelay = entry[layoutKey::delayTime].real()};
}

}  // namespace

Owned<Layer> createLayerWithScript(const Plist& entry) {
  const std::string& file = entry["layerFile"].text();
  auto layer = file.empty() ? make<Layer>() : layerWithFile(file);
  // Keeps the design area centred on the real screen: with a screen rectangle of 1136 by 640 from
  // (0, 0), the layer moves right by 568 - 480 = 88. This comes before setLayerDatInfo, so a
  // position set there replaces it.
  layer->setPosition(getScreenRect().centre() - designArea.centre());
  setLayerDatInfo(*layer, entry);
  return layer;
}

Owned<Sprite> createSpriteWithScript(const Plist& entry) {
  auto sprite = readPicture(entry);
  if (!sprite) return nullptr;
  setSpriteDatInfo(*sprite, entry);
  // Tested after the properties are applied, because they may have given a tag.
  if (sprite->tag() == Node::noTag) sprite->setTag(0);
  return sprite;
}

Owned<Label> createLabelTTFWithScript(const Plist& entry) {
  auto label = createWord(readScriptText(entry), bracedSizeForKey(layoutKey::dimensions, entry), readAlign(entry),
                          readFont(entry), readFontSize(entry), readTextColor(entry));
  setSpriteDatInfo(*label, entry);
  return label;
}

Owned<ColorLayer> createColorLayerWithScript(const Plist& entry) {
  // A colour layer without a size covers the whole screen.
  const Size size = entry[layoutKey::size].text().empty() ? getScreenSize() : bracedSizeForKey(layoutKey::size, entry);
  auto layer = ColorLayer::create(bracedRgbaForKey(layoutKey::color, entry), size);
  setLayerDatInfo(*layer, entry);
  return layer;
}

Owned<Particles> createParticleWithScript(const Plist& entry) {
  const std::string& file = entry["fileName"].text();
  if (file.empty()) return nullptr;
  auto particles = Particles::create(file);
  // The effect leaves the tree by itself when it has finished, so a plain pointer to it must not
  // be kept beyond that.
  particles->setRemoveWhenDone(true);
  setLayerDatInfo(*particles, entry);
  return particles;
}

// A coat id decides that the figure is a person with coat and weapon; the pet id counts only when
// there is no coat id. An action file that did not load gives null rather than an empty sprite.
Owned<Sprite> createActionSpriteWithScript(const Plist& entry, const FigureLook& look) {
  if (entry[layoutKey::actFile].text().empty()) return nullptr;
  auto sprite = ActionSprite::spriteWithArg(readPlayKeys(entry));
  if (!sprite->loaded()) return nullptr;
  if (look.iCoatId != noLook) {
    sprite->changeCoat(look.iCoatId, true, noLook, look.isCoatEvo);
    sprite->changeWeapon(look.iCoatType, look.iCoatId, look.iWeaponId);
  } else {
    sprite->changePet(look.iPetId);
  }
  setSpriteDatInfo(*sprite, entry);
  // Started only now, so that dress and properties are in place when the action begins.
  sprite->playAni(PlayMode::Stored);
  return sprite;
}

// The key list gives the members and their order. The first member with an action file creates the
// set and later ones join it: for "a,b,c" where a has no file, b creates the set and c is added.
// Play keys come from each member, but the look and the node's properties from the outer entry.
Owned<Sprite> createActionSpriteSetWithScript(const Plist& entry, const FigureLook& look) {
  Owned<ActionSpriteSet> set;
  for (const std::string& key : splitString(entry[layoutKey::actSpriteKeySet].text(), ",")) {
    const Plist& member = entry[layoutKey::actSpriteSet][key];
    if (member[layoutKey::actFile].text().empty()) continue;
    if (set) {
      set->addActionSprite(readPlayKeys(member), member);
    } else {
      set = ActionSpriteSet::actionSpriteSetWithArg(readPlayKeys(member), member);
    }
  }
  if (!set) return nullptr;
  set->setCoat(look);
  setSpriteDatInfo(*set, entry);
  set->playAni();
  return set;
}

// The named entry goes through the same picture keys and properties as an entry in a running
// script.
Owned<Sprite> createSpriteWithSpriteName(std::string_view file, std::string_view name) {
  return createSpriteWithScript((*engine::cachedPlist(file))[name]);
}

// Absent ids become noLook instead of 0, which is how createActionSpriteWithScript tells a pet
// from a dressed figure.
FigureLook readScriptLook(const Plist& entry) {
  return {.iCoatType = entry[layoutKey::coatType].integer(noLook),
          .iCoatId = entry[layoutKey::coatId].integer(noLook),
          .iWeaponId = entry[layoutKey::weaponId].integer(noLook),
          .iPetId = entry[layoutKey::petId].integer(noLook),
          .iCoatLevel = entry[layoutKey::coatLevel].integer(noLook),
          .isCoatEvo = entry[layoutKey::coatEvo].boolean()};
}

// The entry's own text wins over the word file. With neither, the result is empty.
std::string readScriptText(const Plist& entry) {
  const std::string& text = entry[layoutKey::wordString].text();
  if (!text.empty() || entry[layoutKey::wordFile].text().empty()) return text;
  return getWordWithFile(entry[layoutKey::wordFile].text(), entry["key"].text());
}

}  // namespace Utility
