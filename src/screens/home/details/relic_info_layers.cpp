/*
 * Builds the pop-ups for a glyph, an amulet and a soul. Each init opens the window first and gives
 * up if that fails, then fills a DetailColumn from the copy the layer holds, adds the buttons and
 * dims what lies behind. The glyph's and the amulet's columns go into a list over the "scroll_bg"
 * node, while the soul's is placed straight on the window. The amulet parses its level bonuses
 * once, in the constructor, and uses them both for the bonus lines and for the percentage handed
 * to its glyph holes.
 */
#include "screens/home/details/relic_info_layers.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/soul/soul_queries.h"
#include "core/config/system.h"
#include "core/item_names.h"
#include "core/lists.h"
#include "core/split.h"
#include "core/words.h"
#include "screens/home/details/detail_column.h"
#include "ui/list/list_over.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/name_plates.h"
#include "widgets/pieces.h"

namespace {

constexpr float columnWidth = 330;
constexpr std::string_view cellFrame = "ui_bag/skill-kuang1.png";

/// Starts a column with a frame, which already holds its icon, and a name beside it.
Owned<DetailColumn> columnUnder(Owned<Sprite> frame, std::string_view name) {
  frame->setAnchor(anchor::topLeft);
  // The name is a child of the frame, so it needs no place of its own in the column. It starts at
  // the frame's right edge, 5 below the top.
  piece::put(*frame, Utility::createItemNameBg(name), anchor::topLeft, {frame->width(), frame->height() - 5});
  auto column = make<DetailColumn>(columnWidth);
  column->addNode(std::move(frame));
  column->endSection();
  return column;
}

std::string attributeName(int attribute) { return numberedWord(attWords, "label_", attribute); }

// Bonuses count from 0 but belong to even levels from 2 up: index 0 is level 2, index 4 is level
// 10 and index 14 is level 30.
int levelOfBonus(int index) { return 2 * (index + 1); }

}  // namespace

// Glyphs

bool GlyphInfoLayer::init() {
  if (!initWindow()) return false;
  addListOver(node("scroll_bg"), {.parent = this})->addSubNode(createGlyphInfo());

  std::vector<Button> buttons{{Slot::Left, "btn_syn", "bagWord.plist"}};
  const int highestToDrop = client().systemBuff.glylv;
  // With glylv at 3, a glyph of level 3 can be dropped and one of level 4 cannot. A glylv of 0
  // takes the button from all glyphs.
  if (highestToDrop > 0 && glyph_.lv <= highestToDrop) buttons.push_back({Slot::Right, "btn_drop"});
  addButtons(buttons);
  dimBackground();
  return true;
}

Owned<DetailColumn> GlyphInfoLayer::createGlyphInfo() const {
  auto frame = piece::image(cellFrame);
  Utility::createGlyphIconBag(frame.get(), &glyph_);
  auto column = columnUnder(std::move(frame), Utility::getItemName(glyph_.id));
  column->addValue(word(attWords, "label_level"), fmt::format(" {}", glyph_.lv));
  column->addSeparator();
  column->addValue(word(attWords, "label_exp"), fmt::format(" {}/{}", glyph_.exp, glyph_.upexp));
  column->addSeparator();
  column->addValue(attributeName(glyph_.attr), fmt::format(" +{}", glyph_.val));
  column->finish();
  return column;
}

// Amulets

AmuletInfoLayer::AmuletInfoLayer(const Amulet& amulet, bool worn) : amulet_(amulet), worn_(worn) {
  // Entry i is the bonus of level 2 * (i + 1). An empty text leaves the list empty, and
  // addLevelBonuses then writes its title alone.
  if (!amulet.lvattr.empty()) levelBonuses_ = Utility::transToIntVector(Utility::splitArgString(amulet.lvattr, ","));
}

bool AmuletInfoLayer::init() {
  if (!initWindow()) return false;
  list_ = addListOver(node("scroll_bg"), {.parent = this});
  DetailColumn* column = list_->addSubNode(createAmuletInfo());
  // The button hangs in the column, not in the window's button row, so it belongs to the list's
  // content. The column owns it; resolveButton_ only points to it.
  resolveButton_ = piece::put(*column, createDetailButton(detailButton::side, "btn_resolve", 18), anchor::topRight,
                              {list_->width() - 15, -98});
  nameNode("btn_resolve", resolveButton_);

  addButtons(std::array<Button, 2>{{{Slot::Left, worn_ ? "btn_unload" : "btn_equ"}, {Slot::Right, "btn_refine"}}});
  dimBackground();
  return true;
}

void AmuletInfoLayer::setBtnResolve(Callback handler) {
  // Uses list_ and resolveButton_, which are null until init has succeeded, so it must be called
  // after that. The same holds for hideButtons.
  list_->addTouchCallFunc(resolveButton_, thenClose(std::move(handler)), {.effect = TapEffect::Darken});
}

void AmuletInfoLayer::hideButtons() {
  InfoWindow::hideButtons();
  // This button was not added through addButtons, so it is hidden here on its own.
  resolveButton_->setVisible(false);
}

Owned<DetailColumn> AmuletInfoLayer::createAmuletInfo() const {
  auto frame = piece::image(cellFrame);
  Utility::createAmuletIconBag(frame.get(), &amulet_);
  Utility::addKindLine(*frame, word(attWords, "amulet_type"));
  auto column = columnUnder(std::move(frame), Utility::getItemName(amulet_.id));

  column->addValue(word(attWords, "amulet_fac"), factionName(), 240);
  column->addValue(word(attWords, "baseatt") + word(attWords, "label_20"), fmt::format(" +{}", amulet_.ene));
  column->addValue(word(attWords, "amulet_pingfen"), fmt::format(" {}", amulet_.score));
  column->addSeparator();
  column->addValue(word(attWords, "amulet_level"), fmt::format(" {}", amulet_.lv));
  column->addSeparator();
  addAttributes(*column);
  column->addSeparator();
  // The percentage depends on the amulet's level and bonuses alone, so it is the same for every
  // hole.
  for (const Glyph& hole : amulet_.holes) column->addNode(Utility::createAmuletLayer(hole, getAddGlyph()));
  column->addSeparator();
  addLevelBonuses(*column);
  column->finish();
  return column;
}

void AmuletInfoLayer::addAttributes(DetailColumn& column) const {
  const auto refine = client().amulet.getAmuletRefineByLv(amulet_.lv);
  // Without a refine entry for the level, or at level 0, values appear without a gain in brackets.
  // The default AmuletRefine below merely lets the sums run; withGain then ignores their result.
  const bool refined = refine && amulet_.lv > 0;
  const auto withGain = [refined](int value, int gain) {
    return refined ? fmt::format(" +{} (+{})", value, gain) : fmt::format(" +{}", value);
  };
  const AmuletRefine gains = refine.value_or(AmuletRefine{});
  for (const AmuletAtt& each : amulet_.attrs) {
    // The attribute gain is a percentage, cut to a whole number: 250 with a gain of 12 gives 3000
    // / 100, shown as " +250 (+30)", and 45 gives 5. The gain of eneadd below is an amount and is
    // shown as it is.
    column.addValue(attributeName(each.attr), withGain(each.val, safeMultiply(gains.attr, each.val) / 100));
  }
  column.addValue(word(attWords, "label_21"), withGain(amulet_.eneadd, gains.ene));
}

void AmuletInfoLayer::addLevelBonuses(DetailColumn& column) const {
  column.addValue(word(attWords, "amulet_level_title"), "");
  column.addEnter(2 * DetailColumn::lineGap);

  // The first five always show; beyond them, those reached and the next one.
  constexpr int firstBonuses = 5;
  // Up to level 9 five lines show. Level 10 gives 10 / 2 + 1 = 6, the five reached and the one for
  // level 12; level 15 gives 8, up to level 16. The cap matters at the highest level, where no
  // next bonus exists.
  const int allowed = amulet_.lv < levelOfBonus(firstBonuses - 1)
                          ? firstBonuses
                          : std::min(amulet_.lv / 2 + 1, g_sys_amuletMaxLevel / 2);
  // Keeps the index within levelBonuses_, which levelBonusText reads unchecked.
  const int count = std::min(allowed, static_cast<int>(levelBonuses_.size()));
  for (int index = 0; index < count; ++index) {
    const std::string_view color = hasReachedBonus(index) ? "#ffffff" : "#808080";
    // The colour leads the text itself. At level 12, index 5 starts with "#ffffff+12" and index 6
    // with "#808080+14".
    column.addValue(fmt::format("{}+{}：{}", color, levelOfBonus(index), levelBonusText(index)), "");
  }
}

std::string AmuletInfoLayer::levelBonusText(int index) const {
  const std::string text = numberedWord(attWords, "amulet_level", index);
  // The words decide what fills their marks: level 10 names the skill and shows no number, while
  // 12, 16 and 20 take the faction's name before the number. The order of the arguments must match
  // the marks.
  switch (levelOfBonus(index)) {
    case 10: return fillMarks(text, numberedWord("skillWord.plist", "skill_name", amulet_.sk));
    case 12:
    case 16:
    case 20: return fillMarks(text, factionName(), levelBonuses_[index]);
    default: return fillMarks(text, levelBonuses_[index]);
  }
}

std::string AmuletInfoLayer::factionName() const { return numberedWord(attWords, "amulet_fac", amulet_.fac); }

int AmuletInfoLayer::getAddGlyph() const {
  // Indices, not levels: they stand for levels 8, 14, 18, 22, 24, 26, 28 and 30. A level 15 amulet
  // has reached the first two, so entries of 5 and 8 there add up to 13.
  constexpr std::array glyphBonuses{3, 6, 8, 10, 11, 12, 13, 14};
  int percent = 0;
  for (const int index : glyphBonuses) {
    if (hasReachedBonus(index)) percent = safeAdd(percent, valueAt(levelBonuses_, index));
  }
  return percent;
}

bool AmuletInfoLayer::hasReachedBonus(int index) const { return amulet_.lv >= levelOfBonus(index); }

// Souls

bool SoulInfoLayer::init() {
  if (!initWindow()) return false;
  // The column becomes a child of the layer, so the corner of "scroll_bg" is first converted to
  // the layer's coordinates.
  addChild(createSoulInfo())->setPosition(Utility::getPositionInDesNode(this, node("scroll_bg"), anchor::topLeft));
  // The button offers the opposite of the copy's state, so a locked soul gets "btn_unlock".
  addButtons(std::array<Button, 1>{{{Slot::Center, soul_.lock ? "btn_unlock" : "btn_lock"}}});
  dimBackground();
  return true;
}

Owned<DetailColumn> SoulInfoLayer::createSoulInfo() const {
  auto frame = piece::image("soul/lian-1.png");
  Utility::addChildInCenterPos(frame.get(), Utility::createSoulIcon(soul_.type, soul_.lock));
  auto column = columnUnder(std::move(frame), Utility::getSoulName(soul_.type, soul_.attr));
  column->addValue(word(attWords, "label_level"), fmt::format(" {}", soul_.lv));
  column->addEnter();
  column->addValue(word(attWords, "label_power"), fmt::format(" {}/{}", soul_.exp, Utility::getSoulLevelPower(soul_)));
  column->addEnter();
  column->addNode(Utility::createGemAttLab(soul_.attr, soul_.val, anchor::topLeft, piece::textSize));
  column->finish();
  return column;
}
