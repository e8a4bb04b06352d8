#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fill_marks.h"

/// The text of a key, or nothing when the file or the key is absent. For words that need not exist.
/// The publisher's wording wins, then that of the partner's channel, then the plain key.
std::optional<std::string> findWord(std::string_view file, std::string_view key);

namespace Utility {

/// `findWord` for a word that must exist: a missing one is reported and reads as the empty text.
std::string getWordWithFile(std::string_view file, std::string_view key);

/// Any one text of the file.
std::string getWordRanKey(std::string_view file);

}  // namespace Utility

/// A visible text with its "@" marks filled: `word("confirmWord.plist", "buy_energy", price, amount)`.
template <class... Values>
std::string word(std::string_view file, std::string_view key, const Values&... values) {
  return fillMarks(Utility::getWordWithFile(file, key), values...);
}
