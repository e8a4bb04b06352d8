/*
 * Evaluates a text by recursive descent while reading it, with no tree in between. Comparisons
 * call sums, sums call products, products call operands, and a bracket leads back to comparisons.
 * A fault does not stop the descent: it clears isSound_, and parse() drops the result at the end.
 * Names may therefore have been looked up even when nothing is returned.
 */
#include "sandbox/server/script/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace sandbox {
namespace {

// Sums and products are worked out in 64 bits and then clamped to int, so 2147483647 + 1 stays
// 2147483647. Comparisons give a bool instead of a number.
sfs::Value calculate(char sign, const sfs::Value& leftValue, const sfs::Value& rightValue) {
  const std::int64_t left = leftValue.getOr(0);
  const std::int64_t right = rightValue.getOr(0);
  auto saturated = [](std::int64_t result) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(result, Limits::min(), Limits::max()));
  };
  switch (sign) {
    case '+': return saturated(left + right);
    case '-': return saturated(left - right);
    case '*': return saturated(left * right);
    // Dividing by 0 gives 0, and so does the remainder below.
    case '/': return saturated(right ? left / right : 0);
    case '%': return saturated(right ? left % right : 0);
    case '<': return left < right;
    case '>': return left > right;
    // Equality looks at the whole values, not at left and right, so two different texts do not
    // both count as 0 and match.
    default: return leftValue == rightValue;
  }
}

int secondsOfUnit(char unit) {
  switch (unit) {
    case 'm': return 60;
    case 'h': return 60 * 60;
    case 'd': return 24 * 60 * 60;
    default: return 1;
  }
}

class Parser {
 public:
  Parser(std::string_view text, const NameLookUp& lookUp) : rest_(text), lookUp_(lookUp) {}

  std::optional<sfs::Value> parse() {
    sfs::Value value = comparison();
    skipSpaces();
    if (!isSound_ || !rest_.empty()) return std::nullopt;
    return value;
  }

 private:
  sfs::Value comparison() { return chain("<>=", &Parser::sum); }
  sfs::Value sum() { return chain("+-", &Parser::product); }
  sfs::Value product() { return chain("*/%", &Parser::operand); }

  // Folds from the left, so 10 - 3 - 2 is 5. Each round takes one sign off rest_, and the 0 from
  // takeOneOf ends the loop.
  sfs::Value chain(std::string_view signs, sfs::Value (Parser::*next)()) {
    sfs::Value value = (this->*next)();
    while (const char sign = takeOneOf(signs)) value = calculate(sign, value, (this->*next)());
    return value;
  }

  sfs::Value operand() {
    // The minus binds to the next operand alone: -cnt * 10 is (0 - cnt) * 10.
    if (takeOneOf("-")) return calculate('-', 0, operand());
    if (takeOneOf("(")) {
      sfs::Value value = comparison();
      if (!takeOneOf(")")) isSound_ = false;
      return value;
    }
    int number = 0;
    if (auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number); error == std::errc()) {
      rest_.remove_prefix(end - rest_.data());
      // 2h becomes 2 * 3600 = 7200. Without a unit letter takeOneOf gives 0, and the factor is 1.
      return calculate('*', number, secondsOfUnit(takeOneOf("mhd")));
    }
    return lookUp_(takeName());
  }

  std::string_view takeName() {
    auto isPartOfName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; };
    const std::string_view name(rest_.begin(), std::ranges::find_if_not(rest_, isPartOfName));
    // A text such as "5 +" ends up here with nothing left to read, which makes all of it unsound.
    if (name.empty()) isSound_ = false;
    rest_.remove_prefix(name.size());
    return name;
  }

  /// 0 when the text goes on with something else.
  char takeOneOf(std::string_view letters) {
    skipSpaces();
    if (rest_.empty() || letters.find(rest_.front()) == std::string_view::npos) return 0;
    const char letter = rest_.front();
    rest_.remove_prefix(1);
    return letter;
  }

  void skipSpaces() {
    while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
  const NameLookUp& lookUp_;
  bool isSound_ = true;
};

}  // namespace

std::optional<sfs::Value> evaluate(std::string_view expression, const NameLookUp& lookUp) {
  return Parser(expression, lookUp).parse();
}

}  // namespace sandbox
