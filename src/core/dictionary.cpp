#include "core/dictionary.h"

#include <array>

#include "core/checked.h"
#include "core/text.h"
#include "platform/engine/base/log.h"

using engine::Plist;

namespace Utility {
namespace {

using Numbers = std::array<float, 4>;

Numbers plainNumbers(std::string_view text) {
  Numbers numbers{};
  for (float& number : numbers) {
    number = toFloat(text.substr(std::min(text.find_first_not_of("{ "), text.size())));
    const std::size_t comma = text.find(',');
    if (comma == text.npos) break;
    text.remove_prefix(comma + 1);
  }
  return numbers;
}

Numbers bracedNumbers(std::string_view text) { return text.empty() ? Numbers{} : plainNumbers(text.substr(1)); }

engine::Point toPoint(Numbers numbers) { return {numbers[0], numbers[1]}; }

engine::Rect toRect(Numbers numbers) { return {toPoint(numbers), {numbers[2], numbers[3]}}; }

engine::Color4 toColor(Numbers numbers) {
  return {toComponent(numbers[0]), toComponent(numbers[1]), toComponent(numbers[2]), toComponent(numbers[3])};
}

Numbers requiredNumbers(std::string_view text) {
  if (text.empty()) engine::logLine("error at rectForKey is null");
  return plainNumbers(text);
}

}  // namespace

engine::Point pointForKey(std::string_view key, const Plist& dict) { return toPoint(plainNumbers(dict[key].text())); }

engine::Rect rectForKey(std::string_view key, const Plist& dict) { return toRect(plainNumbers(dict[key].text())); }

engine::Color rgbForKey(std::string_view key, const Plist& dict) {
  return toColor(plainNumbers(dict[key].text())).rgb();
}

engine::Rect rectFromeString(std::string_view text) { return toRect(requiredNumbers(text)); }

engine::Color4 rgbaFromString(std::string_view text) { return toColor(requiredNumbers(text)); }

engine::Point pointFromString(std::string_view text) { return toPoint(bracedNumbers(text)); }

engine::Rect bracedRectFromString(std::string_view text) { return toRect(bracedNumbers(text)); }

engine::Point bracedPointForKey(std::string_view key, const Plist& dict) { return pointFromString(dict[key].text()); }

engine::Size bracedSizeForKey(std::string_view key, const Plist& dict) {
  const auto [width, height] = bracedPointForKey(key, dict);
  return {width, height};
}

engine::Rect bracedRectForKey(std::string_view key, const Plist& dict) {
  return bracedRectFromString(dict[key].text());
}

engine::Color4 bracedRgbaForKey(std::string_view key, const Plist& dict) {
  return toColor(bracedNumbers(dict[key].text()));
}

engine::Color bracedRgbForKey(std::string_view key, const Plist& dict) { return bracedRgbaForKey(key, dict).rgb(); }

std::string pointToString(engine::Point point) {
  return fmt::format("{{{},{}}}", clampToInt(point.x), clampToInt(point.y));
}

std::uint8_t toComponent(float number) { return static_cast<std::uint8_t>(std::max(clampToInt(number), 0)); }

std::vector<std::string> ConvertToStringVector(const Plist& array) {
  std::vector<std::string> texts;
  for (const Plist& item : array.items()) {
    if (item.isLeaf()) texts.push_back(item.text());
  }
  return texts;
}

void addObjToDict(std::string_view key, std::string value, Plist& dict) {
  std::vector<Plist::Entry> entries(dict.entries().begin(), dict.entries().end());
  entries.push_back({std::string(key), Plist::leaf(std::move(value))});
  dict = Plist::dictionary(std::move(entries));
}

void addObjToArray(std::string value, Plist& array) {
  std::vector<Plist> items(array.items().begin(), array.items().end());
  items.push_back(Plist::leaf(std::move(value)));
  array = Plist::array(std::move(items));
}

}  // namespace Utility
