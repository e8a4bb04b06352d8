/*
 * Cuts a record into entries at ";" and each entry into fields at ",", without copying any text.
 * The entries hold views, so the record's text must outlive them.
 */
#include "battle/record/record_entry.h"

#include <algorithm>

#include "core/text.h"

namespace {

/// Takes the piece before the first separator, and that separator, off the front of `rest`.
std::string_view takePiece(std::string_view& rest, char separator) {
  const std::string_view piece = rest.substr(0, rest.find(separator));
  // The last piece has no separator after it, so its size plus one would run past the end;
  // std::min stops there.
  rest.remove_prefix(std::min(piece.size() + 1, rest.size()));
  return piece;
}

}  // namespace

RecordEntry::RecordEntry(std::string_view text) : text_(text) {
  while (!text.empty() && fieldCount_ < mostFields) fields_[fieldCount_++] = takePiece(text, ',');
}

int RecordEntry::integer(std::size_t index) const { return Utility::toInt(field(index)); }

float RecordEntry::real(std::size_t index) const { return Utility::toFloat(field(index)); }

std::optional<Side> RecordEntry::side() const {
  const int number = integer(1);
  // A missing field reads as 0, which is also the left side's number, so has(1) must be asked as
  // well.
  if (!has(1) || (number != numberOf(Side::Left) && number != numberOf(Side::Right))) return std::nullopt;
  return Side{number};
}

std::vector<RecordEntry> splitRecord(std::string_view record) {
  std::vector<RecordEntry> entries;
  // One more than the separators, for a last entry that lacks its ";".
  entries.reserve(std::ranges::count(record, ';') + 1);
  while (!record.empty()) entries.emplace_back(takePiece(record, ';'));
  return entries;
}
