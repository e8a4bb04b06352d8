/*
 * Turns a pattern from the answer files into a finished value, using the names and turns that the
 * caller supplies. expand passes each value to the method for its kind, and these call expand
 * again for what lies inside. Counters of running repeats live in counters_ and hide the caller's
 * names. Look-ups, turns and faults raise dependencies_; a fragment that expands without raising
 * it is constant and goes into fixedFragments_, which the caller passes in by reference.
 */
#include "sandbox/server/script/expander.h"

#include <fmt/format.h>

#include <algorithm>

#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

// Sixteen fragments may be open inside one another; the next is taken for a loop and fails.
constexpr int deepestFragment = 16;
// A larger count is cut down to this without a report.
constexpr int longestRepeat = 10000;

bool isRepeat(const sfs::Value& pattern) {
  const auto* object = pattern.get<sfs::Object>();
  return object && object->contains("#");
}

template <class Number>
Number numberOf(const sfs::Value& value) {
  if (const auto* real = value.get<double>()) return static_cast<Number>(*real);
  if (const auto* large = value.get<std::int64_t>()) return static_cast<Number>(*large);
  return static_cast<Number>(value.getOr(0));
}

// Text gives its characters, bytes stay as they are, and a list gives one byte for each element;
// other values give none.
sfs::Bytes bytesOf(const sfs::Value& value) {
  if (const auto* text = value.get<std::string>()) return {text->begin(), text->end()};
  sfs::Bytes bytes = value.getOr<sfs::Bytes>();
  for (const sfs::Value& element : value.getOr<sfs::Array>()) bytes.push_back(numberOf<std::uint8_t>(element));
  return bytes;
}

std::string joined(const sfs::Value& pieces) {
  std::string text;
  for (const sfs::Value& piece : pieces.getOr<sfs::Array>()) text += plainText(piece);
  return text;
}

}  // namespace

Expander::Expander(const AnswerBook::Patterns& fragments, AnswerBook::Patterns& fixedFragments, NameLookUp lookUp,
                   TurnTaker takeTurn, std::string_view subject)
    : fragments_(fragments),
      fixedFragments_(fixedFragments),
      lookUp_(std::move(lookUp)),
      takeTurn_(std::move(takeTurn)),
      subject_(subject) {}

sfs::Value Expander::expand(const sfs::Value& pattern) {
  if (const auto* text = pattern.get<std::string>()) return expandText(*text);
  if (const auto* elements = pattern.get<sfs::Array>()) return expandElements(*elements);
  const auto* object = pattern.get<sfs::Object>();
  if (!object) return pattern;
  // The order of the tests decides for an object that fits several: with both "?" and "#" it is a
  // choice. An "of" without "at" or "turn" is an ordinary member.
  if (object->contains("?")) return expandChoice(*object);
  if (object->contains("of") && (object->contains("at") || object->contains("turn"))) return expandOutcome(*object);
  if (object->contains("#")) return expandRepeat(*object);
  return expandMembers(*object);
}

sfs::Value Expander::expandText(std::string_view text) {
  // A doubled sign writes a literal one: "@@home" gives "@home", with nothing looked up.
  if (text.starts_with("@@") || text.starts_with("$$")) return text.substr(1);
  if (text.starts_with('@')) return expandFragment(text.substr(1));
  // A whole "$lv" keeps the type of its value, so 12 stays a number, while "${lv}" is interpolated
  // and gives the text "12".
  if (text.starts_with('$') && !text.starts_with("${")) return valueOf(text.substr(1));
  return interpolate(text);
}

sfs::Value Expander::expandFragment(std::string_view name) {
  // "@corvin.lv": a member of a fragment, so that a fact of the world is written once and read by every answer.
  if (const std::size_t dot = name.find('.'); dot != std::string_view::npos) {
    sfs::Value value = expandFragment(name.substr(0, dot));
    // For "corvin.home.x" the path is "home.x": the first round takes "home" and cuts five
    // characters, the second takes "x" and leaves nothing. min keeps the cut within the path when
    // no dot follows.
    for (std::string_view path = name.substr(dot + 1); !path.empty();) {
      const std::string_view member = path.substr(0, path.find('.'));
      path.remove_prefix(std::min(path.size(), member.size() + 1));
      const auto* object = value.get<sfs::Object>();
      const sfs::Value* found = object ? object->find(member) : nullptr;
      if (!found) return fail("a fragment has no member", name);
      // found points into value, so the member is copied out before value is overwritten.
      sfs::Value inner = *found;
      value = std::move(inner);
    }
    return value;
  }
  if (const auto fixed = fixedFragments_.find(name); fixed != fixedFragments_.end()) return fixed->second;
  const auto fragment = fragments_.find(name);
  if (fragment == fragments_.end()) return fail("no fragment is named", name);
  if (fragmentDepth_ == deepestFragment) return fail("a fragment holds itself:", name);
  const int dependenciesBefore = dependencies_;
  ++fragmentDepth_;
  sfs::Value value = expand(fragment->second);
  --fragmentDepth_;
  // An unchanged count means that the value will be the same each time, so it need not be expanded
  // again.
  if (dependencies_ == dependenciesBefore) fixedFragments_.emplace(name, value);
  return value;
}

sfs::Value Expander::expandChoice(const sfs::Object& choice) {
  // The value is compared as text, so the number 3 picks the case "3". Without a match "*" is
  // taken, and without that the first case in the object's order; only a choice without cases
  // fails.
  const sfs::Value* chosen = choice.find(plainText(valueOf(choice.getOr<std::string>("?"))));
  if (!chosen) chosen = choice.find("*");
  if (chosen) return expand(*chosen);
  for (const auto& [label, pattern] : choice) {
    if (label != "?") return expand(pattern);
  }
  return fail("a choice has no cases:", choice.getOr<std::string>("?"));
}

/// `{"at": "lv", "of": [...]}` takes the element at the value of the name, the first below 0 and the last past the
/// end; `{"turn": "resets", "of": [...]}` the element of this turn of the name, going round again after the last. Of a
/// list as written, only the element taken is expanded, so that the others take no turns of their own.
sfs::Value Expander::expandOutcome(const sfs::Object& outcomes) {
  const sfs::Value& pattern = outcomes["of"];
  const auto* written = pattern.get<sfs::Array>();
  // A repeat hides how many elements there will be, so a list with one is expanded whole before
  // the pick, and the element taken is not expanded again.
  const bool asWritten = written && std::ranges::none_of(*written, isRepeat);
  const sfs::Value expanded = asWritten ? sfs::Value() : expand(pattern);
  const auto* elements = asWritten ? written : expanded.get<sfs::Array>();
  if (!elements || elements->empty()) return fail("a list of outcomes is empty or no list:", plainText(pattern));

  const int count = static_cast<int>(elements->size());
  const auto turnName = outcomes.getOr<std::string>("turn");
  // With three elements, "at" values of -2 and 7 give the indexes 0 and 2, and a turn number of 4
  // gives 4 % 3 = 1. When both names are given, "turn" wins.
  const int index = turnName.empty() ? std::clamp(valueOf(outcomes.getOr<std::string>("at")).getOr(0), 0, count - 1)
                                     : takeTurn(turnName) % count;
  const sfs::Value& taken = (*elements)[index];
  return asWritten ? expand(taken) : taken;
}

sfs::Array Expander::expandRepeat(const sfs::Object& repeat) {
  if (!repeat.contains("each")) fail("a repeat lacks", "each");
  // The count is expanded before the counter is set, so an inner repeat may count by the outer
  // one's "i". Zero or less gives an empty list.
  const int count = std::min(expand(repeat["#"]).getOr(0), longestRepeat);
  const auto counter = repeat.getOr<std::string>("as", "i");
  // Put back at the end, so that an inner repeat which reuses a counter's name does not spoil the
  // outer one.
  const sfs::Object outerCounters = counters_;
  sfs::Array elements;
  for (int index = 0; index < count; ++index) {
    counters_.put(counter, index);
    elements.push_back(expand(repeat["each"]));
  }
  counters_ = outerCounters;
  return elements;
}

sfs::Array Expander::expandElements(const sfs::Array& elements) {
  sfs::Array expanded;
  for (const sfs::Value& element : elements) {
    // A repeat is spliced in, not nested: [7, {"#": 2, "each": "$i"}, 9] becomes [7, 0, 1, 9].
    if (isRepeat(element)) {
      std::ranges::move(expandRepeat(*element.get<sfs::Object>()), std::back_inserter(expanded));
    } else {
      expanded.push_back(expand(element));
    }
  }
  return expanded;
}

sfs::Object Expander::expandMembers(const sfs::Object& members) {
  // The bases go in first, so that members written beside them replace theirs.
  sfs::Object expanded = expandBases(members["@"]);
  for (const auto& [written, pattern] : members) {
    if (written == "@") continue;
    // A name may be made of the request's values, as a kept value of one line among many is.
    const std::string key = written.find("${") == std::string::npos ? written : interpolate(written);
    // "lv:short" is put as "lv", with its value made a 16-bit integer.
    if (const std::size_t colon = key.find(':'); colon != std::string::npos) {
      expanded.put(key.substr(0, colon), retype(expand(pattern), key.substr(colon + 1)));
    } else {
      expanded.put(key, expand(pattern));
    }
  }
  return expanded;
}

sfs::Object Expander::expandBases(const sfs::Value& names) {
  sfs::Object merged;
  if (names.isNull()) return merged;
  // A single name is treated as a list of one. Members of later bases replace those of earlier
  // ones.
  for (const sfs::Value& name : names.getOr(sfs::Array{names})) {
    // "$kept.line1": what the server remembers of this one goes over the fragments before it, when it has any.
    const std::string written = plainText(name);
    const sfs::Value base = written.starts_with('$') ? expandText(written) : expandFragment(written);
    // Null passes without a report: either nothing is remembered yet, or expandFragment has
    // reported it already.
    if (!base.isNull() && !base.get<sfs::Object>()) fail("a base is no object:", plainText(name));
    for (const auto& [key, value] : base.getOr<sfs::Object>()) merged.put(key, value);
  }
  return merged;
}

std::string Expander::interpolate(std::string_view text) {
  const std::size_t open = text.find("${");
  const std::size_t close = text.find('}', open);
  // Without "${" the search for the brace starts at npos and finds nothing, so one test covers
  // plain text and an unclosed brace. The filling is not searched again, only the text after it.
  if (close == std::string_view::npos) return std::string(text);
  const std::string filling = plainText(valueOf(text.substr(open + 2, close - open - 2)));
  return fmt::format("{}{}{}", text.substr(0, open), filling, interpolate(text.substr(close + 1)));
}

int Expander::takeTurn(std::string_view name) {
  ++dependencies_;
  return takeTurn_(name);
}

sfs::Value Expander::valueOf(std::string_view expression) {
  // This counts even for a repeat's counter, since a fragment that reads one differs from round to
  // round.
  ++dependencies_;
  auto lookUp = [this](std::string_view name) { return counters_.contains(name) ? counters_[name] : lookUp_(name); };
  std::optional<sfs::Value> value = evaluate(expression, lookUp);
  return value ? std::move(*value) : fail("this is no expression:", expression);
}

sfs::Value Expander::retype(const sfs::Value& value, std::string_view type) {
  // Null stays null instead of becoming 0 or an empty text. "bytes" and "joined" take a list
  // whole, so they have to come before the step that retypes each element.
  if (value.isNull()) return value;
  if (type == "bytes") return bytesOf(value);
  if (type == "joined") return joined(value);
  if (const auto* elements = value.get<sfs::Array>()) {
    sfs::Array retyped;
    for (const sfs::Value& element : *elements) retyped.push_back(retype(element, type));
    return retyped;
  }
  if (type == "text") return plainText(value);
  if (type == "byte") return numberOf<std::int8_t>(value);
  if (type == "short") return numberOf<std::int16_t>(value);
  if (type == "long") return numberOf<std::int64_t>(value);
  if (type == "float") return numberOf<float>(value);
  if (type == "double") return numberOf<double>(value);
  return fail("no wire type is named", type);
}

sfs::Value Expander::fail(std::string_view what, std::string_view culprit) {
  // A fault counts as a dependency, so that neither the failing fragment nor those around it are
  // stored as constant with a null inside.
  ++dependencies_;
  reportFault(fmt::format("{}: {} \"{}\"", subject_, what, culprit));
  return {};
}

// Only members of objects are removed; a null in a list stays, so that the other elements keep
// their positions. {"a": null, "b": [null]} becomes {"b": [null]}.
void dropNulls(sfs::Value& value) {
  if (auto* elements = value.get<sfs::Array>()) {
    for (sfs::Value& element : *elements) dropNulls(element);
  } else if (auto* object = value.get<sfs::Object>()) {
    // The keys are copied first, because erasing members while walking the object would upset the
    // walk.
    std::vector<std::string> keys;
    for (const sfs::Entry& entry : *object) keys.push_back(entry.key);
    for (const std::string& key : keys) {
      dropNulls(*object->find(key));
      if ((*object)[key].isNull()) object->erase(key);
    }
  }
}

}  // namespace sandbox
