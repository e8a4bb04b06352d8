/*
 * Builds property-list XML by nesting: each value holds its finished fragment, containers join
 * those of their children, and only `file` adds the root element that `parsed` hands to the
 * parser.
 */
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/resource/plist.h"

/// A property-list value written in place: `dict({{"tag", "3"}, {"actions", array({"Hide()"})}})`.
struct PlistText {
  PlistText() = default;
  // Implicit, so that a bare literal can stand as an entry. The text goes in as it is: a `&` must
  // already be written as XML.
  PlistText(const char* leaf) : xml(fmt::format("<string>{}</string>", leaf)) {}

  /// As the whole text of a file.
  std::string file() const { return fmt::format("<plist version=\"1.0\">{}</plist>", xml); }
  engine::Plist parsed() const { return engine::parsePlist(file()); }

  std::string xml;
};

inline PlistText dict(std::initializer_list<std::pair<std::string_view, PlistText>> entries) {
  PlistText result;
  for (const auto& [key, value] : entries) result.xml += fmt::format("<key>{}</key>{}", key, value.xml);
  result.xml = "<dict>" + result.xml + "</dict>";
  return result;
}

inline PlistText array(std::initializer_list<PlistText> items) {
  PlistText result;
  for (const PlistText& item : items) result.xml += item.xml;
  result.xml = "<array>" + result.xml + "</array>";
  return result;
}
