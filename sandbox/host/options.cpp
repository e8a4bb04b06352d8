/*
 * Turns the command line into Options, or into a sentence that says what is wrong with it. A table
 * maps each option that takes a value to a reader, which stores the value and answers whether it
 * is acceptable. Defaults are filled in only after the whole line has been read, because some of
 * them depend on other options.
 */
#include "sandbox/host/options.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>
#include <map>

#include "platform/engine/render/image.h"
#include "sandbox/paths.h"

namespace sandbox {
namespace {

constexpr int highestPort = 65535;

// Takes a whole number from 1 to `highest`. The parse must end exactly at the end of the text, so
// "80a" is refused, as are "0", an empty text and a number too big for an int.
std::optional<int> numberUpTo(int highest, std::string_view text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || stop != text.data() + text.size() || value < 1 || value > highest) return std::nullopt;
  return value;
}

bool readSize(Options& options, std::string_view text) {
  const auto cross = text.find('x');
  // "1136x640" splits at 4 into 1136 and 640. A second "x" stays in the height and makes it fail.
  if (cross == text.npos) return false;
  const auto width = numberUpTo(engine::Image::maxSide, text.substr(0, cross));
  const auto height = numberUpTo(engine::Image::maxSide, text.substr(cross + 1));
  if (!width || !height) return false;
  options.size = {static_cast<float>(*width), static_cast<float>(*height)};
  return true;
}

bool readLoginHost(Options& options, std::string_view text) {
  // A text that ends in "]" is a bracketed IPv6 address without a port, and its colons are its
  // own. Otherwise the last colon splits: "[::1]:8080" gives "[::1]" and 8080.
  const auto colon = text.ends_with(']') ? text.npos : text.rfind(':');
  auto& address = options.loginHost.emplace(Options::Address{std::string(text.substr(0, colon))});
  if (colon != text.npos) address.port = numberUpTo(highestPort, text.substr(colon + 1));
  return !address.host.empty() && (colon == text.npos || address.port);
}

bool readPlayer(Options& options, std::string_view text) {
  for (const Player player : {Player::New, Player::Veteran, Player::Servant}) {
    if (text == nameOf(player)) {
      options.player = player;
      return true;
    }
  }
  return false;
}

bool readChannel(Options& options, std::string_view text) {
  // Not read by numberUpTo, because 0 is a valid channel.
  int channel = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), channel);
  if (error != std::errc() || stop != text.data() + text.size() || channel < 0) return false;
  options.channel = channel;
  return true;
}

// One reader for both path and optional string members, as either can be assigned from a string.
template <auto field>
bool readText(Options& options, std::string_view text) {
  options.*field = std::string(text);
  return !text.empty();
}

std::filesystem::path userDataFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder) return folder;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share";
}

void fillDefaults(Options& options) {
  if (options.resources.empty()) options.resources = packFolder();
  // A remembered login is good only where it came from.
  const std::string owner = options.loginHost ? "online" : std::string(nameOf(options.player));
  // Each player has a folder of its own, such as "stormrank/veteran", and a run with a login host
  // uses "stormrank/online" whoever the player is.
  if (options.data.empty()) options.data = userDataFolder() / "stormrank" / owner;
  if (options.headless && !options.script) options.script = "-";
  // Relative paths are fixed against the working directory of this moment, so a later change of it
  // does not move them.
  options.resources = std::filesystem::absolute(options.resources);
  options.data = std::filesystem::absolute(options.data);
}

}  // namespace

std::variant<Options, std::string> parseOptions(std::span<const std::string_view> arguments) {
  const std::map<std::string_view, bool (*)(Options&, std::string_view)> readers{
      {"--size", readSize},
      {"--data", readText<&Options::data>},
      {"--resources", readText<&Options::resources>},
      {"--login-host", readLoginHost},
      {"--player", readPlayer},
      {"--channel", readChannel},
      {"--script", readText<&Options::script>},
  };
  Options options;
  // An option that takes a value moves the index on once more, so its value is never read as a
  // name: "--script --headless" names a script "--headless". Of an option given twice, the later
  // value stands.
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view name = arguments[index];
    if (name == "--help" || name == "-h") {
      options.help = true;
    } else if (name == "--headless") {
      options.headless = true;
    } else if (!readers.contains(name)) {
      return fmt::format("there is no option {}", name);
    } else if (++index == arguments.size()) {
      return fmt::format("{} needs a value", name);
    } else if (!readers.at(name)(options, arguments[index])) {
      return fmt::format("{} cannot be \"{}\"", name, arguments[index]);
    }
  }
  fillDefaults(options);
  return options;
}

// These names are what --player accepts and also name the default data folders, so changing one
// makes a run look in another folder.
std::string_view nameOf(Player player) {
  switch (player) {
    case Player::Veteran: return "veteran";
    case Player::Servant: return "servant";
    case Player::New: break;
  }
  return "new";
}

}  // namespace sandbox
