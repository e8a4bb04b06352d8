/*
 * Checks how text with colour marks is cut into pieces, and how pieces, faces and plain text are
 * laid out in rows. describe turns the parser's pieces into one string, rowsOf reads the rows back
 * from where a panel's children stand, and measured repeats the panel's own way of adding up
 * widths, so that expectations hold for whatever font is found.
 */
#include "ui/text/color_words.h"

#include <cmath>

#include "core/utf8.h"
#include "platform/engine/drawable/label.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/text/color_markup.h"
#include "ui/text/label_panel.h"

namespace {

using testing::ElementsAre;
using ColorWords = HandMadeLayouts;

std::string describe(std::string_view text, MarkupOptions options) {
  std::string all;
  for (const auto& [kind, place, color, words] : parseColorMarkup(text, options).pieces) {
    all += kind == MarkupPiece::Kind::Face ? fmt::format("[{}]", words)
                                           : fmt::format("({:02x}{:02x}{:02x} {})", color.r, color.g, color.b, words);
  }
  return all;
}

/// The texts of each row; "*" stands for a picture.
std::vector<std::string> rowsOf(const Node& panel) {
  // y grows upwards, so its negative sorts the top row first. Items share a row only if their y is
  // exactly equal, and they are joined in child order.
  std::map<float, std::string> byDepth;
  for (const Node* item : panel.children()) {
    const auto* label = dynamic_cast<const Label*>(item);
    byDepth[-item->y()] += label ? label->text() : "*";
  }
  std::vector<std::string> rows;
  for (const auto& [depth, row] : byDepth) rows.push_back(row);
  return rows;
}

TEST(ColorMarkup, IsCutIntoColouredPiecesAndFaces) {
  // Text before the first mark is dropped, and so is a piece too short for a colour, such as
  // "abcde". A pair that is not hexadecimal keeps the value of the colour before: after 102030,
  // "zz40zz" gives 104030.
  EXPECT_EQ(describe("Hello#ff0000Red##abcde#00zz01", {}), "(ff0000 Red)(000001 )");
  EXPECT_EQ(describe("#102030a#zz40zzb\\01\\", {}), "(102030 a)(104030 b\\01\\)");

  // With faces on, backslashes cut the words, and a part of exactly two characters such as "01" is
  // a face, while "123" and "01there" stay text. Three stars stand for a backslash in the text,
  // and a part of two dots gives no piece.
  const std::pair<std::string_view, std::string_view> chat[] = {
      {"#ffff00Hi\\01\\there", "(ffff00 Hi)[01](ffff00 there)"},
      {"#ffff00Hi\\123\\\\02", "(ffff00 Hi)(ffff00 123)[02]"},
      {"#ffff00Hi\\01there", "(ffff00 Hi)(ffff00 01there)"},
      {"#ffffffa***b", "(ffffff a\\b)"},
      {"#ffffffa\\..\\b#../box#/x", "(ffffff a)(ffffff b)"},
  };
  for (const auto& [text, expected] : chat) EXPECT_EQ(describe(text, {.faces = true}), expected);
}

TEST_F(ColorWords, OneLineIsPlacedAboutTheOriginByItsAnchor) {
  const auto line = Utility::createDiffColorWord("#ff0000Red#x#00ff00One/%Two", "Helvetica", 20, anchor::centre);
  // Tags count the marks, including those that give no label: "x" is too short for a colour but
  // uses up 2, so the green words have 3.
  const Label* red = line->childByTag<Label>(1);
  const Label* green = line->childByTag<Label>(3);
  ASSERT_TRUE(red && green);
  EXPECT_EQ(green->text(), "One/%Two");
  EXPECT_EQ(green->color(), engine::color::green);
  EXPECT_EQ(red->position(), (Point{-line->width() / 2, -red->height() / 2}));
  EXPECT_NEAR(green->x(), red->x() + red->width(), 1);

  const auto plain = Utility::createDiffColorWord("no marks in here at all", "Helvetica", 20, anchor::topLeft, 100);
  EXPECT_EQ(plain->width(), 100);
  EXPECT_GT(plain->height(), 2 * 20);
}

TEST_F(ColorWords, AChatLineShowsTheFacesThatExistAndBreaksWhereTold) {
  std::filesystem::create_directories(folder.path() / "images/biaoqing");
  engine::writePng(engine::Image::blank(40, 40), folder.path() / "images/biaoqing/01.png");
  // Only the picture for 01 was written, so 02 leaves no gap in the row. Here "/%" breaks the
  // line, while createDiffColorWord keeps it as text.
  const auto chat =
      Utility::createDiffColorWordWithFace("#ffff00Hi\\01\\and\\02\\you/%Bye", "Helvetica", 20, anchor::topLeft, 400);
  const auto* panel = chat->childByTag<EmhLabelPanel>(0);
  EXPECT_THAT(rowsOf(*panel), ElementsAre("Hi*andyou", "Bye"));
  EXPECT_EQ(panel->childByTag(2)->x() - panel->childByTag(1)->x(), 20);
  EXPECT_EQ(chat->size(), (Size{400, float(panel->getHeight())}));
}

TEST_F(ColorWords, APanelWrapsBetweenAnyTwoCharacters) {
  const Size digit = Label::create("0", "Helvetica", 20)->size();
  const auto panel = make<EmhLabelPanel>(int(digit.width) * 8 + 3, 5);
  panel->addLabelTTF("0123456789", 20, {});
  EXPECT_EQ(panel->getHeight(), 2 * (int(digit.height) + 5));
  panel->addLabelTTF("0\n1\n", 20, {});
  panel->addSpriteWithSprite(Sprite::createWithTexture(engine::Texture::fromImage(engine::Image::blank(500, 10))));
  panel->addLabelTTF("2", 20, {});
  // Eight digits fit, so "89" wraps and the next "0" joins it. The line break after "1" opens no
  // row by itself: the picture still lands beside "1", although it is wider than the panel, and
  // "2" has to start a new row.
  EXPECT_THAT(rowsOf(*panel), ElementsAre("01234567", "890", "1*", "2"));

  const int height = panel->getHeight();
  panel->addEnter();
  // Two breaks after "2" add only one gap of 5, without the height of a row.
  panel->addEnter();
  EXPECT_EQ(panel->getHeight(), height + 5);
}

/// The width of a text as a panel measures it: character by character.
int measured(std::string_view text) {
  float width = 0;
  for (const std::string& character : Utility::split_utf8_string(text)) {
    // Each character's width is cut to whole points before adding, so the sum can be less than the
    // width of the text drawn as one label.
    width += std::trunc(Label::create(character, "Helvetica", 20)->width());
  }
  return static_cast<int>(width);
}

TEST_F(ColorWords, APanelWrapsBetweenWordsAndCutsOnlyAWordLongerThanARow) {
  struct Case {
    std::string_view text;
    /// The row is as wide as this, and one point more.
    std::string_view fits;
    std::vector<std::string> rows;
  };
  // Spaces at a break are dropped, but those inside a row stay, as in "a  spaced". Chinese may
  // break between characters, yet a comma may not begin a row: four characters would fit, but the
  // fourth moves down to stand before it.
  const Case cases[] = {
      {"Cuts every foe within reach.", "Cuts every foe within reac", {"Cuts every foe within", "reach."}},
      {"Answers a blow with a blow.", "Answers a blow with a blo", {"Answers a blow with a", "blow."}},
      {"Hi there ok?", "Hi there ok", {"Hi there", "ok?"}},
      {"a  spaced   out", "a  spaced ", {"a  spaced", "out"}},
      {"Unbreakablewords", "Unbreak", {"Unbreak", "ablewor", "ds"}},
      {"你好世界，再见", "你好世界", {"你好世", "界，再见"}},
  };
  for (const Case& each : cases) {
    const auto panel = make<EmhLabelPanel>(measured(each.fits) + 1, 5);
    panel->addLabelTTF(each.text, 20, {});
    EXPECT_EQ(rowsOf(*panel), each.rows) << each.text;
  }

  // A word that does not fit after what stands on the row starts the next row whole.
  const auto panel = make<EmhLabelPanel>(measured("Name:wonderful") - 1, 5);
  panel->addLabelTTF("Name:", 20, {});
  panel->addLabelTTF("wonderful", 20, {});
  EXPECT_THAT(rowsOf(*panel), ElementsAre("Name:", "wonderful"));
}

TEST_F(ColorWords, ALongTextIsSpreadOverLabelsThatEachFitATexture) {
  std::string text;
  for (int line = 0; line < 400; ++line) text += fmt::format("line {}\n", line);
  const auto layer = Utility::createWordLimit1024(text, {300, 0}, engine::TextAlign::left, "Helvetica", 20, {});
  ASSERT_GT(layer->childCount(), 1);
  std::string shown;
  float bottom = 0;
  for (const Node* label : layer->children()) {
    // Each label starts where the one above ends, going down from 0, and joined they must give
    // back the text with its line breaks.
    EXPECT_LT(label->height(), engine::Image::maxSide);
    EXPECT_NEAR(label->y(), bottom, 1);
    bottom = label->y() - label->height();
    shown += static_cast<const Label*>(label)->text();
  }
  EXPECT_EQ(shown, text);
}

TEST_F(ColorWords, DigitsAreSpacedWithoutATrailingGap) {
  // Four digits of 20 and three gaps of 2 make 86. Zero still shows one digit.
  EXPECT_EQ(Utility::getNumSprite("images/box.png", 20, 30, 1000, 2)->size(), (Size{86, 30}));
  EXPECT_EQ(Utility::getNumSprite("images/box.png", 20, 30, 0, 2)->childCount(), 1);
}

}  // namespace
