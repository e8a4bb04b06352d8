#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Layout files written by hand, for what the pack's builder would never produce.

using LayoutProperties = std::initializer_list<std::pair<std::string_view, std::string_view>>;

/// One node. `children` is other entries, joined. A value that begins with "<" is taken as it stands.
inline std::string layoutEntry(std::string_view type, LayoutProperties properties, std::string_view children = "",
                               std::string_view moreKeys = "") {
  std::string text = fmt::format("<dict><key>type</key><string>{}</string><key>initProperty</key><dict>", type);
  for (const auto& [key, value] : properties) {
    text += fmt::format("<key>{}</key>", key);
    text += value.starts_with('<') ? std::string(value) : fmt::format("<string>{}</string>", value);
  }
  return text + fmt::format("</dict><key>children</key><array>{}</array>{}</dict>", children, moreKeys);
}

inline std::string layoutText(std::string_view entries, int width = 960, int height = 640) {
  return fmt::format(
      "<plist><dict><key>mapInfo</key><dict><key>gridInfo</key><string>{{1,1,{},{}}}</string></dict>"
      "<key>nodeGraph</key><dict><key>children</key><array>{}</array></dict></dict></plist>",
      width, height, entries);
}
