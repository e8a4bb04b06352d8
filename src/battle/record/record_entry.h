#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/record/side.h"

// A battle record is a text of entries, each ended by ";". An entry's fields are separated by ",": the opcode, then
// mostly the side that acts, and last the seconds from the start of its step.

/// Compared as text, so "05" is no opcode.
namespace opcode {
inline constexpr std::string_view endOfStep = "-1", runBack = "-2";
inline constexpr std::string_view attack = "0", passive = "1", kill = "2", killHit = "22";
inline constexpr std::string_view hit = "3", dodge = "4", block = "5";
inline constexpr std::string_view buffAppear = "6", buffTrigger = "7", buffDisappear = "8";
inline constexpr std::string_view value = "9", hp = "10", sp = "11", fp = "17";
inline constexpr std::string_view death = "12", win = "15";
inline constexpr std::string_view petAttack = "13", petBlock = "14", petSkill = "16";
inline constexpr std::string_view changeFighter = "50";
}  // namespace opcode

/// One entry, cut into its fields. It is a view of the record's text.
class RecordEntry {
 public:
  explicit RecordEntry(std::string_view text);

  std::string_view text() const { return text_; }
  bool is(std::string_view code) const { return field(0) == code; }
  bool has(std::size_t index) const { return index < fieldCount_; }

  /// A missing field reads as the empty text, and as 0.
  std::string_view field(std::size_t index) const { return has(index) ? fields_[index] : std::string_view(); }
  int integer(std::size_t index) const;
  float real(std::size_t index) const;

  /// Nothing when the entry names no fighter.
  std::optional<Side> side() const;

 private:
  /// No opcode reads more.
  static constexpr std::size_t mostFields = 6;

  std::string_view text_;
  std::array<std::string_view, mostFields> fields_;
  std::size_t fieldCount_ = 0;
};

std::vector<RecordEntry> splitRecord(std::string_view record);

/// The sides whose next fighter steps in. The record writes 1 for the left one, 2 for the right one and 3 for both.
constexpr PerSide<bool> changingSides(int which) { return {which == 1 || which == 3, which == 2 || which == 3}; }
