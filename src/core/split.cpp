#include "core/split.h"

#include <algorithm>

#include "core/text.h"
#include "core/utf8.h"

namespace Utility {
namespace {

constexpr auto none = std::string_view::npos;

constexpr std::size_t chunkLength = 100;
constexpr std::size_t colourHeaderLength = 7;  // "#rrggbb"
constexpr std::size_t sizedHeaderLength = 10;  // the same, with "$" and a font size

/// Repeats the header that `markup` begins with about every 100 bytes, always between two characters.
std::string repeatHeader(std::string_view markup) {
  const bool hasSize = markup.substr(0, sizedHeaderLength).find('$') != none;
  const std::string_view header =
      markup.substr(0, characterBoundary(markup, hasSize ? sizedHeaderLength : colourHeaderLength));
  std::string result;
  std::size_t room = chunkLength;
  while (markup.size() > room) {
    const std::size_t cut = characterBoundary(markup, room);
    result.append(markup.substr(0, cut)).append(header);
    markup.remove_prefix(cut);
    room = chunkLength - header.size();
  }
  return result.append(markup);
}

}  // namespace

std::vector<std::string> splitString(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::size_t end = separator.empty() ? none : text.find(separator[0]);
    pieces.emplace_back(text.substr(0, end));
    if (end == none) break;
    text.remove_prefix(end + 1);
  }
  return pieces;
}

std::vector<std::string> splitArgString(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  while (true) {
    std::size_t end = separator.empty() ? none : text.find(separator);
    if (end != none && text.substr(0, end).find('{') != none) end = text.find(separator, text.find('}'));
    pieces.emplace_back(text.substr(0, end));
    if (end == none) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::vector<std::string> splitString(std::string_view text, std::string_view starts, std::string_view ends) {
  return splitArgString(getSubStr(text, starts, ends), ",");
}

std::vector<std::string> splitStringSpecial(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t place = 0; place < text.size(); ++place) {
    if (text[place] == '(') ++depth;
    if (text[place] == ')') --depth;
    if (text[place] == ';' && depth == 0 && place > start) {
      pieces.emplace_back(text.substr(start, place - start));
      start = place + 1;
    }
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

std::vector<std::string> splitStringByLength(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (std::string& piece : splitString(text, separator)) {
    if (piece.size() <= chunkLength) {
      pieces.push_back(std::move(piece));
    } else {
      std::ranges::move(splitString(repeatHeader("#" + piece), separator), std::back_inserter(pieces));
    }
  }
  return pieces;
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string& line : splitString(text, "\n")) {
    if (line.ends_with('\r')) line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace Utility
