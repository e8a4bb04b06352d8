#pragma once

#include <string>
#include <string_view>

#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/figure/action_sprite.h"
#include "ui/screen/ui_layer.h"

// What the coast's screens share: their words, their help text, their figures and their bars.
namespace coast {

inline constexpr std::string_view words = "defCoastWord.plist";
/// The colour of the names of a title line, before the white of what it names.
inline constexpr std::string_view titleColour = "#e8b406";

template <class... Values>
std::string coastWord(std::string_view key, const Values&... values) {
  return word(words, key, values...);
}

/// Opens the rule page with the word over the screen.
void openTextHelp(UILayer& screen, std::string_view key);

/// A figure of the coast wears the look of the coat that its item id names, looping its waiting animation in place
/// of what the holder showed. An item id below the coats only empties the holder.
ActionSprite* showCoastFigure(Node* holder, int coatItem, float scale, Point at);

/// The coast's large digits.
inline constexpr std::string_view digitsPicture = "haian/hai-num.png";
/// The number `n` in the coast's large digits, in the middle of the holder, in place of what it showed.
void showOrderNumber(Node* holder, int n);

/// A text of colour marks in the holder, in place of what it showed, hanging at that fraction of it.
void showMarkup(Node* holder, std::string_view text, int size, Point anchor, Point at);

}  // namespace coast
