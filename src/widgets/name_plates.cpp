/*
 * Builds the named blocks of the detail views: a name plate as long as its text, a framed icon
 * with name, upgrade and kind, a soul's name, and a row for one glyph hole. createItemInfoIcon
 * joins most of the pieces: the rim comes from qualityFrame, the plate from createItemNameBg and
 * the kind line from addKindLine. Upper parts lie at greater y, so blocks that hang downwards use
 * negative offsets. The builders that return an Owned node leave it to the caller to place; the
 * others attach to the node they are given.
 */
#include "widgets/name_plates.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/amulet/amulet.h"
#include "client/items/item.h"
#include "client/soul/soul_queries.h"
#include "core/coat_looks.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/clip_node.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

constexpr std::string_view attWords = "attWord.plist";
constexpr std::string_view plateBody = itemNamePlate;
constexpr float widestPlate = 244, plateMargins = 40;

/// Lengthens the plate, which is one body long, with copies of it.
void fillPlate(Sprite& plate, float length) {
  // The present size is taken as the length of one body, so the plate must not be resized before
  // this call.
  const Size body = plate.size();
  // With a width of 0 the loop below would never end.
  if (body.width < 1) return;
  for (int copy = 1; copy * body.width < length; ++copy) {
    const float x = copy * body.width;
    Sprite* tile = piece::put(plate, piece::image(plateBody), anchor::bottomLeft, {x, 0}, -1);
    // The last copy is cut to what is left: a body of 100 and a length of 250 give copies at 100
    // and 200, the second 50 wide.
    tile->setTextureRect({{}, {std::min(body.width, length - x), body.height}});
  }
}

void slideToAndFro(Label& name) {
  constexpr float shownWidth = 200, speed = 30;
  // What does not fit into the shown width: a name 300 wide travels 100 to the left in about 3.3
  // seconds, rests half a second and comes back. The caller slides only names that are too long,
  // so this is above 0.
  const float travel = std::trunc(name.width() - shownWidth);
  const Action slide = act::moveBy(travel / speed, {-travel, 0});
  const Action pause = act::delay(0.5f);
  name.runAction(act::forever(act::sequence(pause, slide, pause, slide.reversed())));
}

std::string equipmentKindText(const EmhEquipment& equipment) {
  const std::string part = numberedWord(attWords, "equtype_", equipment.iType);
  if (equipment.iType != EmhEquipment::weaponType) return part;
  // The thousands of the id choose the weapon's word: 2345 / 1000 = 2.
  return fmt::format("{}({})", part, numberedWord("weapontypeName.plist", "", equipment.iItemId / 1000));
}

std::string kindText(const EmhItem& item) {
  if (const auto* equipment = dynamic_cast<const EmhEquipment*>(&item)) return equipmentKindText(*equipment);
  switch (item.iKind) {
    case ItemKind::Coat:
      // Coat types count from 0 and their words from 1.
      return numberedWord(attWords, "equtype_coat", getConvertDesCoatType(item.iItemId) + 1) +
             (item.isEvolve ? word(attWords, "evolve") : "");
    case ItemKind::Pet: return word(attWords, "equtype_pet");
    case ItemKind::Prop: return word(attWords, "equtype_prop");
    case ItemKind::Box: return word(attWords, "equtype_box");
    default: return {};
  }
}

Owned<Layer> glyphLine(const Glyph& glyph, int bonus) {
  std::string value = fmt::format("#fcb400 +{}", glyph.val);
  // The bonus is a percentage, rounded down: 15 on a value of 50 is 750 / 100 = 7, shown as "+50
  // (+7)". Dividing first would lose nearly all of it.
  if (bonus >= 1) value += fmt::format(" (+{})", safeMultiply(bonus, glyph.val) / 100);
  return createCustomLayer(numberedWord(attWords, "label_", glyph.attr), value, anchor::topLeft, 310);
}

}  // namespace

Owned<Sprite> createItemNameBg(std::string_view name) {
  auto label = piece::text(name, piece::textSize, piece::nameColor);
  // A name 100 wide wants a plate of 140. One 230 wide wants 270, gets the widest plate of 244 and
  // slides.
  const float wanted = std::trunc(label->width() + plateMargins);
  const float width = std::min(wanted, widestPlate);

  auto plate = piece::image(plateBody);
  auto end = piece::image(itemNamePlateEnd);
  fillPlate(*plate, std::trunc(width - end->width()));
  piece::put(*plate, std::move(end), anchor::bottomRight, {width, 0})->setFlipX(true);
  // The copies and the end are children and do not widen the plate by themselves;
  // createItemInfoIcon needs the full size to put the upgrade at its right edge.
  plate->setSize({width, plate->height()});

  Node* holder = plate.get();
  if (wanted > widestPlate) {
    // The window is 210 wide and the name starts at 10, which leaves the 200 that slideToAndFro
    // reckons with.
    holder = plate->addChild(ClipNode::create({210, 39}));
    slideToAndFro(*label);
  }
  piece::put(*holder, std::move(label), anchor::left, {10, plate->height() / 2});
  return plate;
}

void createSoulName(Node* icon, int grade, int attribute) {
  auto plate = piece::image(soulNamePlate);
  addChildInCenterPos(plate.get(), piece::text(getSoulName(grade, attribute), 16, {255, 180, 0}));
  // Hung by a point near its top, the plate lies mostly below the icon and overlaps it by a tenth
  // of its own height.
  plate->setAnchor({0.5f, 0.9f});
  addChildByAnchorPos(icon, std::move(plate), anchor::bottom);
}

void addKindLine(Node& frame, std::string_view kind) {
  constexpr float oneLine = 30;
  Layer* line = frame.addChild(createCustomLayer(word(attWords, "equtype"), kind, anchor::topLeft, 220));
  line->setPosition(frame.width() + 10, frame.height() / 2 - (line->height() > oneLine ? 0 : 10));
}

Owned<Sprite> createItemInfoIcon(const EmhItem& item) {
  const std::string rim = qualityFrame(item);
  // An empty rim means that the item has no coloured frame, and the plain one takes its place.
  auto frame = rim.empty() ? piece::image(plainItemFrame) : Sprite::createOrEmpty(rim);
  frame->setAnchor(anchor::topLeft);
  addChildInCenterPos(frame.get(), getIconSprite(item));

  Sprite* plate =
      piece::put(*frame, createItemNameBg(item.sName), anchor::topLeft, {frame->width(), frame->height() - 5});
  if (item.iKind != ItemKind::Equipment && item.iUpLevel >= 1) {
    // Coats carry a flag for evolution, while other kinds are told by the offset of their id. An
    // evolved item shows its evolve level instead of its upgrade level.
    const bool evolved = item.iKind == ItemKind::Coat ? item.isEvolve : item.evolvedIdOffset() != 0;
    const std::string upgrade = fmt::format("+{}", evolved ? item.iEvolveLevel : item.iUpLevel);
    piece::put(*plate, piece::text(upgrade, piece::textSize, piece::nameColor), anchor::left,
               plate->size().at(anchor::right));
  }
  if (const std::string kind = kindText(item); !kind.empty()) addKindLine(*frame, kind);
  return frame;
}

// The glyph's id tells three states apart: above `empty` a glyph is set, equal to it the hole is
// open but unfilled, and below it the hole is not open yet.
Owned<Layer> createAmuletLayer(const Glyph& glyph, int bonus) {
  constexpr float frameScale = 0.2f;
  auto row = make<Layer>();
  Sprite* frame = piece::put(*row, piece::image("ui_bag/diao1.png"), anchor::topLeft, {});
  frame->setScale(frameScale);
  // The scale does not change the frame's own size, so the row's size has to be multiplied by it.
  row->setSize(frame->size() * frameScale);

  const float textX = row->width() + 20;
  if (glyph.id > Glyph::empty) {
    // The icon is a child of the frame and shrinks with it: 1.2 * 0.2 shows it at 0.24 of its
    // size.
    if (Sprite* icon = addChildInCenterPos(frame, createGlyphIcon(glyph))) icon->setScale(1.2f);
    row->addChild(glyphLine(glyph, bonus))->setPosition(textX, 0);
    return row;
  }
  const bool open = glyph.id == Glyph::empty;
  piece::put(*row, piece::text(word(attWords, open ? "glyph_no_set" : "glyph_no_open")), anchor::left,
             {textX, -row->height() / 2});
  if (!open) addChildInCenterPos(frame, piece::image("ui_bag/diao2.png"));
  return row;
}

}  // namespace Utility
