#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/resource/plist.h"

// Typed values out of the game's data files. Nothing here fails: what is missing or unreadable is "" or 0.
namespace Utility {

inline const std::string& valueForKey(std::string_view key, const engine::Plist& dict) { return dict[key].text(); }
inline bool boolForKey(std::string_view key, const engine::Plist& dict) { return dict[key].boolean(); }
inline int intForKey(std::string_view key, const engine::Plist& dict) { return dict[key].integer(); }
inline float floatForKey(std::string_view key, const engine::Plist& dict) { return dict[key].real(); }

// The plain forms: "x,y", "x,y,w,h", "r,g,b" and "r,g,b,a".
engine::Point pointForKey(std::string_view key, const engine::Plist& dict);
engine::Rect rectForKey(std::string_view key, const engine::Plist& dict);
engine::Color rgbForKey(std::string_view key, const engine::Plist& dict);
engine::Rect rectFromeString(std::string_view text);
engine::Color4 rgbaFromString(std::string_view text);

// The braced forms: "{x,y}", "{x,y,w,h}" or "{{x,y},{w,h}}", and "{r,g,b,a}". The first character is dropped whatever
// it is, so the two families cannot stand in for each other.
engine::Point pointFromString(std::string_view text);
engine::Rect bracedRectFromString(std::string_view text);
engine::Point bracedPointForKey(std::string_view key, const engine::Plist& dict);
engine::Size bracedSizeForKey(std::string_view key, const engine::Plist& dict);
engine::Rect bracedRectForKey(std::string_view key, const engine::Plist& dict);
engine::Color4 bracedRgbaForKey(std::string_view key, const engine::Plist& dict);
engine::Color bracedRgbForKey(std::string_view key, const engine::Plist& dict);
/// In whole numbers.
std::string pointToString(engine::Point point);

/// A number as a colour component or an opacity: 0 when negative, else the low eight bits of its whole part.
std::uint8_t toComponent(float number);

/// The texts of an array, without whatever else is in it.
std::vector<std::string> ConvertToStringVector(const engine::Plist& array);

/// These replace `dict` or `array` by a changed copy.
void addObjToDict(std::string_view key, std::string value, engine::Plist& dict);
void addObjToArray(std::string value, engine::Plist& array);

}  // namespace Utility
