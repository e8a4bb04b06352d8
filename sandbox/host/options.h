#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/engine/base/geometry.h"
#include "sandbox/server/practice_server.h"

namespace sandbox {

/// The command line of ./play.
struct Options {
  struct Address {
    std::string host;
    std::optional<int> port;
  };

  bool help = false;
  bool headless = false;
  engine::Size size{1136, 640};
  std::filesystem::path data;
  std::filesystem::path resources;
  /// Without one, the practice server is started.
  std::optional<Address> loginHost;
  Player player = Player::New;
  /// The sales channel that the Java side reports: which top-up screens the game shows, and some words and sounds.
  int channel = 0;
  /// "-" is standard input.
  std::optional<std::string> script;
};

/// The options with their defaults filled in, or what is wrong with them.
std::variant<Options, std::string> parseOptions(std::span<const std::string_view> arguments);

std::string_view usage();

std::string_view nameOf(Player player);

}  // namespace sandbox
