/*
 * Holds what the arch reply files share: rows that name the refused command and its code, and
 * helpers that look up words in archWords to show them as a warning or as information.
 */
#include "handlers/arch/arch_rows.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "core/words.h"
#include "ui/prompt/prompts.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";

}  // namespace

void dealArchErrorCode(const Refusal& refusal) {
  Utility::showWarning(fmt::format("{}:{}", refusal.command, refusal.code));
}

// The route is returned so that callers can chain more rules onto the row.
ReplyRoute& addArchRow(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  return table.add(command, std::move(handler)).otherwise(dealArchErrorCode);
}

// The key is copied into a std::string because the returned handler may outlive the view it was
// made from.
RefusalHandler archWarning(std::string_view wordKey) {
  return [key = std::string(wordKey)] { Utility::showWarning(word(archWords, key)); };
}

void showArchInfo(std::string_view wordKey) { Utility::showInfo(word(archWords, wordKey)); }
