/*
 * Reads the texts and icons that a result shows on the screen and turns them into `Loot` entries,
 * changing nothing in the scene. One entry point walks a fight's result panel by node names, the
 * other a sweep report's lines in the order that `visibleTexts` gives them. Both pass amounts
 * through `numberIn`, and what cannot be read is mostly left out instead of reported. An entry
 * with an empty `variable` is an item, known by its picture or its name.
 */
#include "sandbox/host/driver/loot.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "sandbox/host/driver/inspector.h"
#include "widgets/item_cells.h"

namespace sandbox {
namespace {

/// The rows and the cells that the panel has.
constexpr int rewardRows = 3, itemCells = 3;

// The whole text must be one positive number after its leading spaces and pluses: "+1200" gives
// 1200, while "x5", "12 ", "0" and a number too big for an int give nothing.
std::optional<int> numberIn(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '+')) text.remove_prefix(1);
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

/// The player's variable that a reward row names; empty for one that the player's variables keep no count of, as the
/// arena's honour.
std::string variableOfRow(std::string_view name) {
  // Built on the first call and kept, so the words and item names must be loaded by then; a row is
  // matched by its exact text.
  static const std::vector<std::pair<std::string, std::string_view>> rows = [] {
    std::vector<std::pair<std::string, std::string_view>> named{
        {word("publicWord.plist", "gold"), var::gold},
        {word("publicWord.plist", "exp"), var::exp},
        {word("publicWord.plist", "score"), var::repu},
        {Utility::getItemName(itemId::warriorStone), var::warrior},
        {Utility::getItemName(itemId::spirit), var::spirit},
        {Utility::getItemName(itemId::holyWater), var::holyWater},
        {Utility::getItemName(itemId::blueEnergy), var::blueEng},
        {Utility::getItemName(itemId::redEnergy), var::redEng},
    };
    constexpr std::string_view stars[] = {var::star1, var::star2, var::star3, var::star4};
    for (int grade = 1; grade <= 4; ++grade) {
      named.emplace_back(word("starWord.plist", fmt::format("star_dust{}", grade)), stars[grade - 1]);
    }
    return named;
  }();
  const auto found = std::ranges::find(rows, name, &std::pair<std::string, std::string_view>::first);
  return found == rows.end() ? std::string() : std::string(found->second);
}

/// The names that the text lists one after the other, each the longest that fits; nothing when a part is no name.
std::optional<std::vector<std::string>> namesIn(std::string_view text, std::vector<std::string> names) {
  // Longest first, so that with "Iron" and "Iron Ore" known, "Iron Ore Whetstone" yields "Iron
  // Ore" and then "Whetstone".
  std::ranges::sort(names, std::greater{}, &std::string::size);
  std::vector<std::string> found;
  while (!text.empty()) {
    const auto name = std::ranges::find_if(names, [&](const std::string& each) {
      // A name must end at a space or at the text's end, so "Iron" does not match "Ironwood"; an
      // empty name would match at a bare space.
      return !each.empty() && text.starts_with(each) && (text.size() == each.size() || text[each.size()] == ' ');
    });
    if (name == names.end()) return std::nullopt;
    found.push_back(*name);
    // The separating space goes with the name; the last name has none, hence the bound.
    text.remove_prefix(std::min(text.size(), name->size() + 1));
  }
  return found;
}

}  // namespace

std::vector<Loot> lootOfResultPanel(engine::Node& panel) {
  std::vector<Loot> loot;
  if (!named("win_layer", &panel)) return loot;
  for (int row = 0; row < rewardRows; ++row) {
    engine::Node* spot = named(fmt::format("reward{}", row), &panel);
    const std::vector<std::string> texts = spot ? visibleTexts(spot) : std::vector<std::string>();
    // A row needs its name as the first text and its amount as the last.
    if (texts.size() < 2) continue;
    const auto amount = numberIn(texts.back());
    const std::string variable = variableOfRow(texts.front());
    if (amount && !variable.empty()) loot.push_back({variable, *amount});
  }
  for (int cell = 0; cell < itemCells; ++cell) {
    engine::Node* spot = named(fmt::format("icon{}", cell), &panel);
    if (!spot || spot->children().empty()) continue;
    engine::Node* frame = spot->children().front();
    const auto* icon = frame->childByTag<engine::Sprite>(cellIconTag);
    // An icon whose picture is still on its way names it already.
    const std::string picture = icon && icon->pictureComing() ? icon->comingPicture() : icon ? icon->pictureName() : "";
    if (picture.empty()) continue;
    // A stack's count is the badge of its corner; a single thing has none.
    int count = 1;
    // A text that is no number leaves the count as it was, and the last that is one wins.
    for (const std::string& text : visibleTexts(frame)) count = numberIn(text).value_or(count);
    loot.push_back({{}, count, picture});
  }
  return loot;
}

std::vector<SweepRound> roundsOfSweepReport(engine::Node& report, const std::vector<std::string>& itemNames) {
  const std::string title = word("atlasWord.plist", "wipe4"), lootLine = word("atlasWord.plist", "wipe7");
  const std::string experience = word("atlasWord.plist", "wipe5"), gold = word("atlasWord.plist", "wipe6");
  const std::string titleStart = title.substr(0, title.find('@'));
  std::vector<SweepRound> rounds;
  for (const std::string& text : visibleTexts(&report)) {
    // The title's word is cut at its '@', where the round's number stands. An empty start would
    // match every line and open a round for each.
    if (!titleStart.empty() && text.starts_with(titleStart)) {
      rounds.push_back({numberIn(std::string_view(text).substr(titleStart.size())).value_or(0)});
      continue;
    }
    // Lines above the first title belong to no round.
    if (rounds.empty()) continue;
    std::vector<Loot>& loot = rounds.back().loot;
    for (const auto& [unit, variable] : {std::pair{experience, var::exp}, std::pair{gold, var::gold}}) {
      if (!text.starts_with("+ ") || !text.ends_with(unit)) continue;
      // With the unit cut off, the rest must end in a digit, as `numberIn` refuses trailing
      // spaces.
      if (const auto amount = numberIn(std::string_view(text).substr(0, text.size() - unit.size()))) {
        loot.push_back({std::string(variable), *amount});
      }
    }
    if (!text.starts_with(lootLine)) continue;
    auto names = namesIn(std::string_view(text).substr(lootLine.size()), itemNames);
    // A name listed twice gives two entries of 1; a single unknown part drops the whole line's
    // items.
    for (std::string& name : names.value_or(std::vector<std::string>())) {
      loot.push_back({{}, 1, {}, std::move(name)});
    }
  }
  return rounds;
}

}  // namespace sandbox
