/*
 * Turns a text into an action: the grammar spells it into a word and arguments, the word's maker
 * is looked up, and the maker reads its arguments from an ActionCall. Nested texts and items
 * return to the same Build, so its limits hold for the whole tree. Build lives only as long as
 * buildAction, so a maker must copy what its action needs later.
 */
#include "ui/action/action_factory.h"

#include "core/checked.h"
#include "core/dictionary.h"
#include "core/lists.h"
#include "core/split.h"
#include "core/text.h"

namespace {

constexpr std::size_t deepestNesting = 32;
constexpr int mostWords = 4096;

// The grammar's own words are searched before its base's, so it can replace a word it inherits.
const ActionWord* findWord(const ActionGrammar* grammar, std::string_view name) {
  for (; grammar; grammar = grammar->base) {
    if (const ActionWord* word = findBy(grammar->words, &ActionWord::name, name)) return word;
  }
  return nullptr;
}

}  // namespace

/// The making of one action, with all that is nested in it.
struct ActionCall::Build {
  const ActionGrammar& grammar;
  const ActionContext& context;
  std::vector<std::string_view> openTexts;
  int wordsLeft = mostWords;

  Action make(std::string_view text) {
    // An item that names itself is found among the open texts and gives an empty action instead of
    // endless recursion.
    if (wordsLeft == 0 || openTexts.size() == deepestNesting || Utility::contains(openTexts, text)) return {};
    --wordsLeft;

    ActionSpelling spelling = grammar.spell(text);
    const ActionWord* word = findWord(&grammar, spelling.word);
    if (!word) return {};

    // Only enclosing texts are open, so the same item may still stand twice side by side.
    openTexts.push_back(text);
    Action action = word->make(ActionCall(*this, std::move(spelling.arguments)));
    openTexts.pop_back();
    return action;
  }
};

Action buildAction(const ActionGrammar& grammar, std::string_view text, const ActionContext& context) {
  return ActionCall::Build{.grammar = grammar, .context = context}.make(text);
}

// text_ is declared before arguments_ and so is already filled when it is split.
ActionCall::ActionCall(Build& build, std::string text)
    : build_(build), text_(std::move(text)), arguments_(Utility::splitArgString(text_, ",")) {}

std::string ActionCall::argument(std::size_t index) const { return valueAt(arguments_, index); }

float ActionCall::real(std::size_t index) const { return Utility::toFloat(argument(index)); }

int ActionCall::integer(std::size_t index) const { return Utility::toInt(argument(index)); }

std::uint8_t ActionCall::component(std::size_t index) const { return Utility::toComponent(real(index)); }

Point ActionCall::bracedPoint(std::size_t index) const { return Utility::pointFromString(argument(index)); }

const ActionContext& ActionCall::context() const { return build_.context; }

Action ActionCall::nested(std::string_view text) const { return build_.make(text); }

Action ActionCall::item(std::string_view name) const {
  const ActionData* found = findBy(context().items, &ActionData::name, name);
  return found ? nested(found->text) : Action();
}
