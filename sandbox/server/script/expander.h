#pragma once

#include <string>
#include <string_view>

#include "platform/sfs/value.h"
#include "sandbox/server/script/answer_book.h"
#include "sandbox/server/script/expression.h"

namespace sandbox {

/// Which turn of the lists of outcomes of that name this is: 0 the first time.
using TurnTaker = std::function<int(std::string_view name)>;

/// Makes plain values of the patterns of the answer files: fragments, expressions, choices, lists of outcomes, repeats
/// and wire types. sandbox/server/README.md has the language.
class Expander {
 public:
  /// `subject` names what is being expanded in the report of a fault. A fragment whose expansion reads no name, takes
  /// no turn and fails nothing comes out the same every time, so it is kept in `fixedFragments` and taken from there
  /// by any expander that is given the same store.
  Expander(const AnswerBook::Patterns& fragments, AnswerBook::Patterns& fixedFragments, NameLookUp lookUp,
           TurnTaker takeTurn, std::string_view subject);

  /// Members whose value is null are still there, since they may yet override others: see `dropNulls`.
  sfs::Value expand(const sfs::Value& pattern);

 private:
  sfs::Value expandText(std::string_view text);
  sfs::Value expandFragment(std::string_view name);
  sfs::Value expandChoice(const sfs::Object& choice);
  sfs::Value expandOutcome(const sfs::Object& outcomes);
  sfs::Array expandRepeat(const sfs::Object& repeat);
  sfs::Array expandElements(const sfs::Array& elements);
  sfs::Object expandMembers(const sfs::Object& members);
  sfs::Object expandBases(const sfs::Value& names);
  std::string interpolate(std::string_view text);
  int takeTurn(std::string_view name);
  sfs::Value valueOf(std::string_view expression);
  sfs::Value retype(const sfs::Value& value, std::string_view type);
  sfs::Value fail(std::string_view what, std::string_view culprit);

  const AnswerBook::Patterns& fragments_;
  AnswerBook::Patterns& fixedFragments_;
  NameLookUp lookUp_;
  TurnTaker takeTurn_;
  std::string subject_;
  /// The counters of the repeats that are under way.
  sfs::Object counters_;
  int fragmentDepth_ = 0;
  /// Counts whatever makes an expansion depend on more than its pattern: names read, turns taken, faults.
  int dependencies_ = 0;
};

/// Removes the members that are null, at every depth.
void dropNulls(sfs::Value& value);

}  // namespace sandbox
