/*
 * Puts attribute names and values into colour markup and turns it into layers. Names come from
 * `attributeName` and most values pass through `scaled` or `withUnit`; a colour mark holds until
 * the next one, so the order of the pieces decides what is coloured. `createSuitAttLab` and
 * `createGemAttLab` are special cases of `createAttLayer`, and `createHoleLayer` shows a gem
 * through the latter of them.
 */
#include "widgets/attribute_labels.h"

#include "client/items/item.h"
#include "core/constants/resources.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

constexpr std::string_view attWords = "attWord.plist";
constexpr std::string_view white = "#ffffff", gold = "#ffc501", grey = "#808080", pink = "#ff5bd7";
// A double type is the second attribute times this plus the first: 5004 stands for 4 and 5.
constexpr int secondTypeFactor = 1000;
constexpr int anyPieceCount = -1;
constexpr int columnWidth = 300;

std::string attributeName(int type) { return numberedWord(attWords, "label_", type); }

bool isPercentage(int type) { return type == 5 || type == 10 || type == 11; }

std::string scaled(int type, int value) {
  const bool inTenths = type == 4 || isPercentage(type);
  return inTenths ? fmt::to_string(value / 10.0) : fmt::to_string(value);
}

// Type 4 is in tenths but takes no sign: 125 is "12.5" there and "12.5%" for type 5.
std::string withUnit(int type, int value) { return scaled(type, value) + (isPercentage(type) ? "%" : ""); }

/// A golden value within white text.
std::string highlighted(std::string_view value) { return fmt::format("{}{}{}", gold, value, white); }

Owned<Layer> line(std::string_view text, int fontSize, Point anchor, int width = 0) {
  return createDiffColorWord(text, font::plain, fontSize, anchor, width);
}

// Three cases: a gem shows its attribute, an open socket without one shows the word numbered by
// `index`, and any other shows the word for a closed socket.
Owned<Node> socketText(const GemSlot& slot, int index) {
  if (slot.holdsGem()) return createGemAttLab(slot.iAtt, slot.iVal, anchor::left, piece::textSize);
  return piece::text(slot.iId == 1 ? numberedWord(attWords, "unEquipGem", index) : word(attWords, "unOpenSlot"));
}

}  // namespace

// Without the word the space before the plus remains, so type 5 with 125 gives " +12.5%".
std::string getAttStringWithType(int type, int value, bool withWord) {
  return fmt::format("{} +{}", withWord ? attributeName(type) : "", withUnit(type, value));
}

Owned<Layer> createCustomLayer(std::string_view first, std::string_view second, std::string_view third,
                               std::string_view fourth, int fontSize) {
  return line(fmt::format("{}{}{}{}", first, second, third, fourth), fontSize, anchor::topLeft);
}

Owned<Layer> createCustomLayer(std::string_view label, std::string_view value, Point anchor, int width) {
  return line(fmt::format("{}{}#fcb400{}", white, label, value), piece::textSize, anchor, width);
}

Owned<Layer> createAttLab(const AttributeValue& attribute, Point anchor, int fontSize, bool special) {
  const std::string name = attributeName(attribute.iAtt);
  const std::string value = withUnit(attribute.iAtt, attribute.iVal);
  const std::string most = withUnit(attribute.iAtt, attribute.iMax);
  const std::string max = word(attWords, "max");
  // The special line has a single colour mark, so pink runs to its end. In the other,
  // `highlighted` returns to white after each value, which keeps the brackets and the word between
  // them white.
  return line(
      special ? fmt::format("{}{} +{}  ({}  {})", pink, name, value, max, most)
              : fmt::format("{}{} {}({}  {})", white, name, highlighted("+" + value + "  "), max, highlighted(most)),
      fontSize, anchor);
}

Owned<Layer> createAttLayer(int type, int value, Point anchor, int fontSize, int suitCount, bool active, int width) {
  // An inactive line is grey throughout, its values included.
  const std::string_view wordColor = active ? white : grey;
  const std::string_view valueColor = active ? gold : grey;
  const int first = type % secondTypeFactor;
  const int second = type / secondTypeFactor;

  // Any count but -1 looks up its own word, "suit" with the number, and sets a space after it.
  const std::string pieces = suitCount == anyPieceCount ? "" : numberedWord(attWords, "suit", suitCount) + " ";
  std::string text =
      fmt::format("{}{}{} {}+{}", wordColor, pieces, attributeName(first), valueColor, withUnit(first, value));
  // A type below 1000 divides to 0 and ends with its one attribute.
  if (second > 0)
    text += fmt::format("  {}{} {}+{}", wordColor, attributeName(second), valueColor, scaled(first, value));
  return line(text, fontSize, anchor, width);
}

Owned<Layer> createSuitAttLab(int suitCount, int type, int value, Point anchor, int fontSize, bool active) {
  return createAttLayer(type, value, anchor, fontSize, suitCount, active, columnWidth);
}

// A gem's line is always active, names no pieces and does not wrap.
Owned<Layer> createGemAttLab(int type, int value, Point anchor, int fontSize) {
  return createAttLayer(type, value, anchor, fontSize, anyPieceCount, true, 0);
}

Owned<Layer> createHoleLayer(const GemSlot& slot, int index) {
  constexpr float socketScale = 0.5f;
  // Leaves before anything is built, so a caller has to check for null before it places the row.
  if (slot.iId == GemSlot::locked) return nullptr;

  auto row = make<Layer>();
  Sprite* socket = piece::put(*row, piece::image(gemSocket), anchor::topLeft, {});
  socket->setScale(socketScale);
  // `size()` does not include the scale, so the row is sized by hand: a socket of 80 by 80 makes a
  // row of 40 by 40.
  row->setSize(socket->size() * socketScale);
  if (slot.iId >= 1) piece::put(*socket, piece::image(openGemSocket), anchor::bottomLeft, {});
  // The ring and the icon are children of the socket and shrink to half with it.
  if (slot.holdsGem()) addChildInCenterPos(socket, createItemIcon(ItemKind::Prop, slot.iId, slot.iLevel));
  // The row hangs below its origin, so half its height downwards is the middle of the socket. The
  // x counts from the unscaled width: 90 for a socket of 80.
  piece::put(*row, socketText(slot, index), anchor::left, {socket->width() + 10, -row->height() / 2});
  return row;
}

// The value is written as given, without tenths or a percent sign. With steps the line begins like
// "(2/5): " in gold.
Owned<Layer> createUpgradeInfo(int step, int steps, int type, int value, bool withSteps) {
  const std::string progress = withSteps ? fmt::format("{}({}/{}): ", gold, step, steps) : "";
  return piece::markup(fmt::format("{}{}{}{}+{}", progress, white, attributeName(type), gold, value), 0);
}

Owned<Layer> createCoatEvoAtt(int type, int current, int maximum) {
  return piece::markup(fmt::format("{}{}:{}  {}/{}", white, attributeName(type), gold, current, maximum), columnWidth);
}

Owned<Layer> createCoatAttTran(int kind, int value) {
  // `highlighted` ends in white, so words that follow the value are not golden.
  return piece::markup(fillMarks(numberedWord(attWords, "coat_tran_", kind), highlighted(fmt::to_string(value))), 280);
}

Owned<Layer> createCoatAttAdd(int type, int value, int ratio) {
  // A ratio of 150 shows as +1.5.
  const std::string growth = word(attWords, "coat_add", highlighted(fmt::format("+{}", ratio / 100.0)));
  const std::string amount = highlighted(fmt::format("  {}", value));
  return piece::markup(fmt::format("{}{}:{}  {}", white, attributeName(type), amount, growth), columnWidth);
}

Owned<Layer> createCoatEvoSkill(int skill) {
  // Skills 1 to 27 are type 1 and 28 to 42 type 2; every other number, 0 and negative ones
  // included, falls to type 3.
  const int type = skill >= 1 && skill <= 27 ? 1 : skill >= 28 && skill <= 42 ? 2 : 3;
  return piece::markup(fmt::format("#ff67cf{}  {}", numberedWord(attWords, "evo_skill_type", type),
                                   numberedWord("skillWord.plist", "coatevo_skill_name", skill)),
                       columnWidth);
}

}  // namespace Utility
