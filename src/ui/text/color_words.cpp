/*
 * Lays out coloured text as layers, divides long plain text among several labels, and draws
 * numbers from digit images. Both createDiffColorWord variants go through createMarkedWord: text
 * without marks becomes one label, marked text with a width of 0 a single line, and marked text
 * with another width a paragraph in an EmhLabelPanel. createWordLimit1024 knows no marks and
 * stacks labels, each holding as many lines as fit the texture limit.
 */
#include "ui/text/color_words.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/files.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/split.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/render/image.h"
#include "ui/text/color_markup.h"
#include "ui/text/label_panel.h"

namespace Utility {
namespace {

constexpr int rowGap = 5;
// Starts a new row inside a paragraph. Only addWords looks for it, so a single line shows it as
// written.
constexpr std::string_view lineBreak = "/%";
constexpr float faceScale = 0.5f;
constexpr Point faceAnchor{0, 0.75f};

// The layout wishes that the helpers pass along. The font is a view of the caller's text, so a
// style must not outlive the call it is made for.
struct WordStyle {
  std::string_view font;
  int size;
  Point anchor;
  int width;
};

Owned<Layer> layerAround(Owned<Label> label, Point labelAnchor) {
  auto layer = make<Layer>();
  label->setAnchor(labelAnchor);
  // The size has to be taken before the label is moved into the layer, as the pointer is not
  // usable afterwards.
  layer->setSize(label->size());
  layer->addChild(std::move(label));
  return layer;
}

// Places the labels from x = 0 first and shifts them once the total width is known. With widths of
// 40 and 60 and an anchor x of 0.5, they start at 0 and 40 and end at -50 and -10. Faces are left
// out and take no room.
Owned<Layer> createLine(const std::vector<MarkupPiece>& pieces, const WordStyle& style) {
  auto layer = make<Layer>();
  float x = 0;
  for (const MarkupPiece& piece : pieces) {
    if (piece.kind == MarkupPiece::Kind::Face) continue;
    // The tag is the piece's place in the text, so tags have gaps where pieces were skipped.
    Label* label = layer->addChild(createWord(piece.text, style.font, style.size, piece.color), 0, piece.place);
    label->setAnchor(anchor::bottomLeft);
    // Each label is lowered by the anchor's share of its own height, so labels of different
    // heights still line up at the anchor.
    label->setPosition(x, -style.anchor.y * label->height());
    // Whole numbers keep the next label on a pixel boundary: a width of 40.6 puts it at 40.
    x = std::trunc(x + label->width());
  }
  for (Node* label : layer->children()) label->setX(label->x() - x * style.anchor.x);
  layer->setSize({x, static_cast<float>(style.size)});
  return layer;
}

// Drawing and facePictures both build the path here, so what is listed for a text matches what is
// shown.
std::string facePicture(const std::string& code) { return "biaoqing/" + code + ".png"; }

void addFace(EmhLabelPanel& panel, const std::string& code) {
  const std::string path = getImagePath(facePicture(code));
  // A code without a picture is left out, and the words after it close up.
  if (!isExistFile(path)) return;
  auto face = Sprite::createOrEmpty(path);
  face->setScale(faceScale);
  panel.addSpriteWithSprite(std::move(face))->setAnchor(faceAnchor);
}

// "one/%two" gives a label, a row break and another label. Each turn cuts the text behind the
// break it found, so the search ends, and what is left over is added after the loop.
void addWords(EmhLabelPanel& panel, std::string_view text, int size, Color color) {
  for (auto cut = text.find(lineBreak); cut != text.npos; cut = text.find(lineBreak)) {
    panel.addLabelTTF(text.substr(0, cut), size, color);
    panel.addEnter();
    text.remove_prefix(cut + lineBreak.size());
  }
  panel.addLabelTTF(text, size, color);
}

Owned<Layer> createParagraph(const std::vector<MarkupPiece>& pieces, const WordStyle& style) {
  auto layer = make<Layer>();
  EmhLabelPanel* panel = layer->addChild(make<EmhLabelPanel>(style.width, rowGap), 0, 0);
  for (const MarkupPiece& piece : pieces) {
    if (piece.kind == MarkupPiece::Kind::Face) {
      addFace(*panel, piece.text);
    } else {
      addWords(*panel, piece.text, style.size, piece.color);
    }
  }
  panel->setAnchor(style.anchor);
  // Measured after the last piece is in, so that the height takes in all rows.
  layer->setSize({static_cast<float>(panel->getWidth()), static_cast<float>(panel->getHeight())});
  return layer;
}

Owned<Layer> createMarkedWord(std::string_view text, MarkupOptions options, const WordStyle& style) {
  const ColorMarkup markup = parseColorMarkup(text, options);
  if (!markup.marked) {
    const Size box{static_cast<float>(style.width), 0};
    return layerAround(Label::create(text, style.font, style.size, box), style.anchor);
  }
  return style.width == 0 ? createLine(markup.pieces, style) : createParagraph(markup.pieces, style);
}

/// Joins lines into chunks that stay lower than a texture may be, as measured with `ruler`.
std::vector<std::string> chunksOf(const std::vector<std::string>& lines, Label& ruler) {
  std::vector<std::string> chunks(1);
  float height = 0;
  for (const std::string& line : lines) {
    ruler.setText(line + "\n");
    height = std::trunc(height + ruler.height());
    if (height >= engine::Image::maxSide) {
      chunks.emplace_back();
      height = std::trunc(ruler.height());
    }
    // The ruler still holds the line with its newline, so what is added is just what was measured.
    chunks.back() += ruler.text();
  }
  return chunks;
}

}  // namespace

Owned<Layer> createDiffColorWord(std::string_view text, std::string_view font, int size, Point anchor, int width,
                                 bool cutLongPieces) {
  return createMarkedWord(text, {.cutLongPieces = cutLongPieces}, {font, size, anchor, width});
}

Owned<Layer> createDiffColorWordWithFace(std::string_view text, std::string_view font, int size, Point anchor,
                                         int width, bool cutLongPieces) {
  return createMarkedWord(text, {.faces = true, .cutLongPieces = cutLongPieces}, {font, size, anchor, width});
}

// Lists a picture for each face in the text, repeats included, without checking that the file
// exists.
std::vector<std::string> facePictures(std::string_view text) {
  std::vector<std::string> pictures;
  for (const MarkupPiece& piece : parseColorMarkup(text, {.faces = true}).pieces) {
    if (piece.kind == MarkupPiece::Kind::Face) pictures.push_back(facePicture(piece.text));
  }
  return pictures;
}

Owned<Layer> createWordLimit1024(std::string_view text, Size dimensions, engine::TextAlign align, std::string_view font,
                                 int size, Color color) {
  logLine("max TextureSize = {}", engine::Image::maxSide);
  // The ruler and the shown labels are made alike, or the measured heights would not hold for the
  // real ones.
  const auto labelOf = [&](std::string_view words) { return createWord(words, dimensions, align, font, size, color); };
  const auto lines = splitString(text, "\n");
  // Without a line break there is nowhere to divide, so the text stays one label whatever its
  // height.
  if (lines.size() < 2) return layerAround(labelOf(text), anchor::topLeft);

  auto layer = make<Layer>();
  float y = 0;
  for (const std::string& chunk : chunksOf(lines, *labelOf(""))) {
    Label* label = layer->addChild(labelOf(chunk));
    label->setAnchor(anchor::topLeft);
    // Chunks hang down from the layer's origin: heights of 900 and 300 put them at 0 and -900, and
    // y ends as 1200, the layer's height.
    label->setPosition(0, -y);
    y = std::trunc(y + label->height());
  }
  layer->setSize({dimensions.width, y});
  return layer;
}

Owned<Sprite> getNumSprite(std::string_view image, int digitWidth, int digitHeight, long long number, int spacing) {
  // Numbers below zero are shown as 0, so the digit image needs no minus sign.
  return getDigitsSprite(image, digitWidth, digitHeight, std::to_string(std::max(number, 0LL)), spacing);
}

Owned<Sprite> getDigitsSprite(std::string_view image, int digitWidth, int digitHeight, std::string_view digits,
                              int spacing) {
  const Size cell{static_cast<float>(digitWidth), static_cast<float>(digitHeight)};
  auto holder = Sprite::create();
  float x = 0;
  for (const char digit : digits) {
    // '0' is the character of the image's first cell; the others follow from there.
    holder->addChild(GlyphLabel::create(std::string(1, digit), image, cell, '0'))->setX(x);
    x += cell.width + spacing;
  }
  // The gap after the last digit is taken off again: three digits 20 wide with a spacing of 2
  // stand at 0, 22 and 44, and the width is 66 - 2 = 64.
  holder->setSize({x - spacing, cell.height});
  return holder;
}

}  // namespace Utility
