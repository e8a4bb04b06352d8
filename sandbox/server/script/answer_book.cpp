/*
 * Reads the JSON files of a folder into one AnswerBook, sorting each top-level entry by its key
 * into answers, fragments or starting values. Only files directly in the folder count, and they
 * share one set of names, so an answer may use a fragment from another file. Faults go to
 * reportFault with the name of the file or folder where there is one.
 */
#include "sandbox/server/script/answer_book.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

void addFile(AnswerBook& book, const std::filesystem::path& path) {
  const std::string fileName = path.filename().string();
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  auto parsed = parseJson(text.view());
  if (const auto* error = std::get_if<JsonError>(&parsed)) {
    return reportFault(fmt::format("{}: {}", fileName, error->what));
  }

  auto add = [&](AnswerBook::Patterns& patterns, const std::string& name, const sfs::Value& pattern) {
    // emplace leaves an existing entry alone, so of two patterns with one name the first read
    // stays.
    if (!patterns.emplace(name, pattern).second) reportFault(fmt::format("{}: {} is given twice", fileName, name));
  };
  const auto* entries = std::get<sfs::Value>(parsed).get<sfs::Object>();
  if (!entries) return reportFault(fmt::format("{}: the file is not one object", fileName));
  for (const auto& [key, pattern] : *entries) {
    if (key == "!keep") {
      for (const auto& [name, start] : pattern.getOr<sfs::Object>()) add(book.firstKept, name, start);
    } else if (key == "!daily") {
      for (const auto& [name, start] : pattern.getOr<sfs::Object>()) add(book.daily, name, start);
    } else if (key.starts_with('@')) {
      add(book.fragments, key.substr(1), pattern);
    } else {
      add(book.answers, key, pattern);
    }
  }
}

}  // namespace

AnswerBook AnswerBook::load(const std::filesystem::path& folder) {
  AnswerBook book;
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
    if (file.path().extension() == ".json") addFile(book, file.path());
  }
  // With an error code, a folder that cannot be opened gives an empty walk instead of an
  // exception, so it has to be reported here.
  if (error) reportFault(fmt::format("{}: {}", folder.string(), error.message()));
  for (const auto& [name, start] : book.daily) {
    if (book.firstKept.contains(name)) reportFault(fmt::format("{} is kept for good and for a day", name));
  }
  return book;
}

}  // namespace sandbox
