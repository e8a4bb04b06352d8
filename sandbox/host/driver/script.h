#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/host/driver/driver.h"

namespace sandbox {

/// Plays a text of commands, one a line. Empty lines and those that start with '#' are skipped.
class Script {
 public:
  /// Why a command or a script failed; nothing when it did not.
  using Failure = std::optional<std::string>;

  /// What follows a command's name.
  struct Arguments {
    std::string text;
    std::vector<std::string> words;

    /// Nothing when there is no such word, or it is not a finite number.
    std::optional<double> number(std::size_t index) const;
  };
  using Command = std::function<Failure(const Arguments&)>;

  /// `tree` prints to `output`.
  Script(Driver& driver, std::ostream& output);

  /// Adds a command, or puts another in the place of one of that name.
  void addCommand(std::string name, Command command);
  /// The command of that name; one that fails with "no such command" when there is none.
  Command command(std::string_view name) const;
  /// Runs after every line, and again at the end; the first failure ends the run there.
  void checkAfterEachLine(std::function<Failure()> check) { check_ = std::move(check); }

  /// Stops at the first line that fails, and names it in the answer.
  Failure run(std::istream& lines) const;

 private:
  Failure runLine(std::string_view line) const;

  Driver& driver_;
  std::map<std::string, Command, std::less<>> commands_;
  std::function<Failure()> check_;
};

}  // namespace sandbox
