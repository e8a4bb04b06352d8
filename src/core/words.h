#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

/// The text of a key, or nothing when the file or the key is absent. For words that need not exist.
/// The publisher's wording wins, then that of the partner's channel, then the plain key.
std::optional<std::string> findWord(std::string_view file, std::string_view key);

/// Has the word files that are not read yet parsed on a thread of their own, for a screen that is about to be built
/// with words of theirs.
void readWordsAhead(const std::vector<std::string>& files);
/// Whether that thread still has some of them to parse: a screen that can wait a frame for them need not parse them.
bool readingWordsAhead(const std::vector<std::string>& files);

namespace Utility {

/// `findWord` for a word that must exist: a missing one is reported and reads as the empty text.
std::string getWordWithFile(std::string_view file, std::string_view key);

/// Any one text of the file.
std::string getWordRanKey(std::string_view file);

}  // namespace Utility

/// Puts the values, numbers or texts, in the place of the text's "@" marks, in order. Marks without a value stay.
/// Give all the values in one call: a second call would take an "@" inside a player's name for a mark.
template <class... Values>
std::string fillMarks(std::string_view text, const Values&... values) {
  return Utility::replaceString(text, "@", std::vector<std::string>{fmt::to_string(values)...});
}

template <class Value>
std::string fillMarks(std::string_view text, const std::vector<Value>& values) {
  return Utility::replaceString(text, "@", values);
}

/// A visible text with its "@" marks filled: `word("confirmWord.plist", "buy_energy", price, amount)`.
template <class... Values>
std::string word(std::string_view file, std::string_view key, const Values&... values) {
  return fillMarks(Utility::getWordWithFile(file, key), values...);
}

/// The word "<prefix><number>", for a number that came from the server. It may know more numbers than the word files
/// do, so a missing word is empty and is not reported.
inline std::string numberedWord(std::string_view file, std::string_view prefix, int number) {
  return findWord(file, fmt::format("{}{}", prefix, number)).value_or("");
}
