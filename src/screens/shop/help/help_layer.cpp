/*
 * Shows the help page of one feature over a dimmed screen. The type picks a layout file, and a
 * page that has a content area gets a scrolling list, which is filled with words for two of the
 * types. The attribute page is a table whose title column is measured first, so that its texts
 * line up and wrap in the room that is left.
 */
#include "screens/shop/help/help_layer.h"

#include <algorithm>
#include <cmath>

#include "client/tutorial/tutorial_openers.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/list/list_over.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view helpWords = "helpWord.plist";
constexpr Color4 dimColor{0, 0, 0, 127};

// Both ends are included, so the page has thirteen rows, from "attribute_2" to "attribute_14".
constexpr int firstAttribute = 2, lastAttribute = 14;
constexpr int attributeFontSize = 24;
constexpr Color titleColor{255, 168, 0};
constexpr Color textColor{255, 226, 194};
constexpr float columnGap = 6;
constexpr float lineGap = 2;

// There is no default case, so a compiler that warns of unhandled enumerators can point out a new
// type. An empty result means that the type has no layout.
std::string_view layoutOf(HelpType type) {
  using enum HelpType;
  switch (type) {
    case Attributes: return "help_attribute.map";
    case Equipment: return "help_equipment.map";
    case Forge: return "help_forge.map";
    case Mercenary: return "help_mercenary.map";
    case Pet: return "help_pet.map";
    case PetFarm: return "help_pet2.map";
    case Risk: return "help_risk.map";
    case Skill: return "help_skill.map";
    case Slave: return "help_slave.map";
    case SoulCreate: return "help_soul1.map";
    case SoulRefine: return "help_soul2.map";
    case Synthesis: return "help_synthesis.map";
    case TrainRoom: return "help_train_room.map";
    case Treasure: return "help_treasure.map";
    case ConvertByHand: return "help_transform_mt.map";
    case ConvertAutomatic: return "help_transform.map";
    case Wheel: return "help_wheel.map";
    case Star: return "help_constellation.map";
    case Decompose: return "help_disassemble.map";
    case HenshinBubble: return "help_popo.map";
    case Arena: return "help_arena.map";
    case Arch: return "help_arch.map";
    case Amulet: return "help_hushenfu.map";
    case Glyph: return "help_hushenfu_1.map";
    case MercenarySystem: return "help_mercenary_sys.map";
    case MercenaryTeam: return "help_team.map";
    // The coast's screens show their help as text.
    case DefCoast:
    case DefCoastFactory: break;
  }
  return {};
}

std::string attributeTitle(int number) { return word(helpWords, fmt::format("attribute_{}", number)); }

/// The title with the most bytes counts as the widest.
float getMaxTitleWidthForEnAttr() {
  // Comparing byte counts means that only one label has to be built for measuring. The result is
  // shared by all rows as the width of their title column.
  std::string longest;
  for (int number = firstAttribute; number <= lastAttribute; ++number) {
    if (std::string title = attributeTitle(number); title.size() > longest.size()) longest = std::move(title);
  }
  return piece::text(longest, attributeFontSize)->width();
}

void wrap(Label& text, float room, float linePitch) {
  // Text that fits stays without a box. The test for room also keeps the division below from
  // dividing by zero.
  if (room <= 0 || text.width() <= room) return;
  // This must be taken before the box is set, while the text is still one line. A width of 500 in
  // a room of 200 gives ceil(2.5) = 3 lines, so two line pitches are added to the height of one
  // line.
  const float height = text.height() + (std::ceil(text.width() / room) - 1) * linePitch;
  // Breaking between words can take a line more than the bare width tells.
  text.setBox({room, 0});
  // The first box gives the width alone, so the height read here is that of the wrapped text. The
  // larger of it and the estimate is kept, or the last line could run into the next row.
  text.setBox({room, std::max(height, text.height())});
}

Owned<Layer> createCellForEnAttr(std::string_view title, std::string_view text, float titleWidth, float rowWidth) {
  auto row = make<Layer>();
  const float textLeft = titleWidth + columnGap;
  const Label* heading = piece::put(*row, piece::text(title, attributeFontSize, titleColor), anchor::topLeft, {});
  Label* body = piece::put(*row, piece::text(text, attributeFontSize, textColor), anchor::topLeft, {textLeft, 0});
  // The heading is a single line in the same font size, so its height serves as that of a line of
  // the body.
  wrap(*body, rowWidth - textLeft, heading->height() + lineGap);
  // The row is as tall as its body, so wrapping has to come first.
  row->setSize({rowWidth, body->height()});
  return row;
}

}  // namespace

void HelpLayer::preload(PreloadList& list, const RouteArgument& argument) {
  if (const auto* type = argument.get<HelpType>()) list.addLayout(layoutOf(*type));
}

bool HelpLayer::init() {
  // A type without a layout is not a failure: init goes on and shows the dimmed screen. Only a
  // layout that exists but does not load ends it.
  if (const std::string_view layout = layoutOf(type_); !layout.empty() && !initLayerWithMapFile(layout)) return false;

  Node* dim = addChild(ColorLayer::create(dimColor, Utility::getScreenSize()), -1);
  dim->setPosition(toLocal({}));
  // Most help pages are a picture alone, without a close button or words: "help_skill.map" is one.
  if (find("btn_close")) {
    onTap("btn_close", &HelpLayer::handleClose);
  } else {
    // The dimmed area is as large as the screen, so a tap on it takes the place of the button.
    addTouchRect(dim).setCallFunc([this] { handleClose(); });
  }

  if (ScrollList* list = addListOver(find("content_bg"))) createHelpContent(*list);  // a picture alone, as above
  Utility::checkTeach(*this);
  return true;
}

// Types other than these two add nothing, even if their layout has a content area.
void HelpLayer::createHelpContent(ScrollList& list) const {
  if (type_ == HelpType::Mercenary) {
    list.addSubNode(Utility::createWord(word(helpWords, "Mercenary_1"), {list.width(), 0}, engine::TextAlign::left,
                                        font::plain, piece::textSize, engine::color::black));
  } else if (type_ == HelpType::Attributes) {
    // Measured once before the loop, because one width has to hold for all rows.
    const float titleWidth = getMaxTitleWidthForEnAttr();
    for (int number = firstAttribute; number <= lastAttribute; ++number) {
      const std::string text = word(helpWords, fmt::format("attribute_{}_1", number));
      list.addSubNode(createCellForEnAttr(attributeTitle(number), text, titleWidth, list.width()));
    }
  }
}
