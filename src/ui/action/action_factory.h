#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"

// Layouts, figures and battle scripts all write actions as text, each in a grammar of its own. A grammar is only data:
// how a text comes apart into a word and its arguments, and what each word makes. See action_words.h for makers to
// share, and action_text.cpp for a grammar.

/// One item of a node's "actions" array, which other items refer to by name.
struct ActionData {
  std::string name;  ///< "Item 0", "Item 1" ...
  std::string word;
  std::string text;
};
using ActionList = std::vector<ActionData>;

class ActionCall;

struct ActionWord {
  std::string_view name;
  /// May answer an empty action.
  Action (*make)(const ActionCall&);
};

struct ActionSpelling {
  std::string word;  ///< empty when the text is not an action
  std::string arguments;
};

struct ActionGrammar {
  ActionSpelling (*spell)(std::string_view text);
  std::span<const ActionWord> words;
  /// Asked for the words that this grammar lacks.
  const ActionGrammar* base = nullptr;
};

/// What a text may refer to.
struct ActionContext {
  std::span<const ActionData> items;
  /// The reference point of a figure's file.
  Point origin;
};

/// Empty for a text that the grammar does not know. A text that includes itself, nests absurdly deep or grows to
/// thousands of words is cut off there, so any file is safe to build.
Action buildAction(const ActionGrammar& grammar, std::string_view text, const ActionContext& context = {});

/// One word with its arguments, as its maker sees it. Arguments that are missing read as 0.
class ActionCall {
 public:
  /// All the arguments as they were written.
  const std::string& text() const { return text_; }
  /// Cut at the commas outside {braces}.
  const std::vector<std::string>& arguments() const { return arguments_; }
  std::size_t count() const { return arguments_.size(); }

  std::string argument(std::size_t index) const;
  float real(std::size_t index) const;
  int integer(std::size_t index) const;
  /// The low eight bits, for a colour or an opacity.
  std::uint8_t component(std::size_t index) const;
  /// The first argument.
  float seconds() const { return real(0); }
  /// Two arguments, "x,y".
  Point pair(std::size_t index) const { return {real(index), real(index + 1)}; }
  /// One argument, "{x,y}".
  Point bracedPoint(std::size_t index) const;

  const ActionContext& context() const;
  /// Builds a text that stands inside this one, in the same grammar.
  Action nested(std::string_view text) const;
  /// Builds the context's item of that name.
  Action item(std::string_view name) const;

 private:
  friend Action buildAction(const ActionGrammar&, std::string_view, const ActionContext&);
  struct Build;

  ActionCall(Build& build, std::string text);

  Build& build_;
  std::string text_;
  std::vector<std::string> arguments_;
};
