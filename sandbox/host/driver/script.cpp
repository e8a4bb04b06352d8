/*
 * Plays a script of one-line commands against the running game and answers with the first failure,
 * if there is one. The run method reads and trims each line, runLine cuts it into a name and its
 * arguments, and the function registered under that name does the work, mostly through the Driver.
 * A command reports trouble by returning a text, and success by returning nothing. What has to
 * last from one line to the next, the numbers noted by count and the mode set by sight, lives in
 * shared pointers held by the commands themselves. The driver and the output stream are kept by
 * reference, so both must outlive the Script.
 */
#include "sandbox/host/driver/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

#include "core/checked.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/driver/inspector.h"
#include "sandbox/host/driver/sight.h"
#include "ui/router/load_layer.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

namespace sandbox {
namespace {

using Arguments = Script::Arguments;
using Failure = Script::Failure;

// The carriage return is here because getline leaves it at the end of a line that was written with
// CRLF.
constexpr std::string_view blanks = " \t\r";
constexpr double longestWait = 24 * 60 * 60;
/// To be built, and to hear the answers to what it asks first.
constexpr int framesForPopup = 5;

std::string_view trimmed(std::string_view text) {
  // In a text of blanks alone nothing is found and the position is npos; the min turns that into
  // the text's size, since removing more than there is would be undefined.
  text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
  // With nothing left, npos + 1 wraps round to 0 and the answer is empty. "  tap a \r" comes out
  // as "tap a".
  return text.substr(0, text.find_last_not_of(blanks) + 1);
}

Failure notShown(std::string_view name) { return fmt::format("no node named {} is shown", name); }

Failure wait(Driver& driver, const Arguments& arguments) {
  // A missing or unreadable number becomes -1, so that the range check below refuses it together
  // with the negative ones.
  const double seconds = arguments.number(0).value_or(-1);
  if (arguments.words.size() != 1 || seconds < 0 || seconds > longestWait) return "expected: wait SECONDS";
  driver.wait(seconds);
  return {};
}

/// As a device put down and taken up again: the clock moves on, and no frame is played meanwhile.
Failure later(const Arguments& arguments) {
  const double seconds = arguments.number(0).value_or(-1);
  if (arguments.words.size() != 1 || seconds < 0 || seconds > longestWait) return "expected: later SECONDS";
  engine::wallClock().advance(seconds);
  return {};
}

/// With a layout named, only a screen of that class that shows it counts: the tutorial's steps share one class.
Failure until(Driver& driver, const Arguments& arguments) {
  if (arguments.words.empty() || arguments.words.size() > 2) return "expected: until CLASS [LAYOUT]";
  const std::string& className = arguments.words[0];
  // Looks the screen up afresh each time it is asked, as it may appear, or change its layout,
  // while the wait goes on. The cast of a null screen gives null, so no screen and one that is no
  // UILayer both count as not shown yet.
  const auto isShown = [&] {
    const engine::Node* screen = shown(className);
    if (arguments.words.size() == 1) return screen != nullptr;
    const auto* layer = dynamic_cast<const UILayer*>(screen);
    return layer && layer->layoutName() == arguments.words[1];
  };
  if (!driver.waitUntil(isShown)) {
    return fmt::format("no {} was shown within {} s", arguments.text, Driver::defaultPatience);
  }
  driver.finishSceneChange();
  return {};
}

/// "TEXT" in quotes, as tree prints it.
std::optional<std::string_view> quoted(std::string_view text) {
  // A lone quote mark both starts and ends with one; the size check keeps it from passing as an
  // empty quoted text.
  if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

/// Of the nodes of a name, the one that the player means: the topmost, or the nth of a list's rows, counted from 1 in
/// the list's order.
Failure pick(const Arguments& arguments, const engine::Node*& target) {
  // Quotes are tried before the words are counted, because the words are split at blanks
  // regardless of quotes: "Start game" in quotes is two words, yet one text.
  if (const auto text = quoted(arguments.text)) {
    target = showing(*text);
    return target ? Failure() : fmt::format("no text \"{}\" is shown", *text);
  }
  if (arguments.words.size() == 1) {
    target = named(arguments.text);
    return target ? Failure() : notShown(arguments.text);
  }
  const auto index = arguments.number(1);
  // The number must be whole and at least 1: "2" and "2.0" both mean the second node, while "0"
  // and "2.5" are refused.
  if (arguments.words.size() != 2 || !index || *index < 1 || *index != std::floor(*index)) {
    return "expected: tap NAME [N], tap \"TEXT\" or tap X Y";
  }
  const auto nodes = allNamed(arguments.words[0]);
  const auto row = static_cast<std::size_t>(*index);
  // For row 3 there must be at least three nodes, and the one taken is nodes[2].
  if (nodes.size() < row) return fmt::format("only {} nodes named {} are shown", nodes.size(), arguments.words[0]);
  target = nodes[row - 1];
  return {};
}

Failure tap(Driver& driver, const Arguments& arguments) {
  // Comes before any node is looked up, so that the target and its place are those of the scene
  // that remains.
  driver.finishSceneChange();
  // Two numbers are read as a point before a name is considered, so "tap 12 3" is the point 12, 3
  // and not the third node named 12. The optionals are tested for being there, not for their
  // value, so 0 is a good coordinate.
  if (const auto x = arguments.number(0), y = arguments.number(1); x && y && arguments.words.size() == 2) {
    driver.tap({static_cast<float>(*x), static_cast<float>(*y)});
    return {};
  }
  const engine::Node* target = nullptr;
  if (Failure failure = pick(arguments, target)) return failure;
  // A finger cannot reach what lies outside the window, such as a row that the list has not scrolled to.
  const engine::Point at = aimAt(*target);
  if (!engine::director().visibleRect().contains(at)) {
    return fmt::format("{} lies outside the window, at {:.0f} {:.0f}", arguments.text, at.x, at.y);
  }
  driver.tap(at);
  return {};
}

Failure see(const Arguments& arguments) {
  // The whole rest of the line is looked for, blanks included, and needs no quotes: unlike in tap,
  // they are not taken off.
  if (arguments.text.empty()) return "expected: see TEXT";
  if (!showing(arguments.text, Match::Part)) return fmt::format("no text with \"{}\" is shown", arguments.text);
  return {};
}

std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Reading stops at the first character that does not belong to the number, so "12a" is refused
  // by its stop; an empty text or one too large for an int is refused by its error.
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  return value;
}

/// The whole number that a node's texts start with, as a count reads: "8800", "160/200" of a bar, or a row of digit
/// pictures.
std::optional<int> countShown(engine::Node* node) {
  std::string shown;
  // Joined with nothing between, so that the digit pictures "8" and "0" make "80".
  for (const std::string& text : visibleTexts(node)) shown += text;
  // The search starts past a leading minus, which would otherwise end the number at once.
  // "160/200" gives 3 and is read as 160, "-5" is read whole, and a text that starts with a letter
  // leaves nothing, which is no number.
  const std::size_t digits = shown.find_first_not_of("0123456789", shown.starts_with('-') ? 1 : 0);
  return wholeNumber(std::string_view(shown).substr(0, digits));
}

/// Notes what a node counts; with a change, first fails unless it counts the noted number moved by that.
Failure count(std::map<std::string, int>& noted, const Arguments& arguments) {
  std::optional<int> change;
  if (arguments.words.size() == 2) {
    const std::string_view written = arguments.words[1];
    // The plus sign is taken off because from_chars accepts a minus but no plus.
    change = wholeNumber(written.starts_with('+') ? written.substr(1) : written);
  }
  if (arguments.words.empty() || arguments.words.size() > 2 || (arguments.words.size() == 2 && !change)) {
    return "expected: count NAME [CHANGE]";
  }
  const std::string& name = arguments.words[0];
  engine::Node* node = named(name);
  if (!node) return notShown(name);
  const auto shown = countShown(node);
  if (!shown) return fmt::format("{} shows no number", name);
  if (change) {
    // Notes are kept by name, not by node, so a number noted on one screen can be compared with a
    // node of the same name on another.
    const auto before = noted.find(name);
    if (before == noted.end()) return fmt::format("{} was not counted before", name);
    const int expected = before->second + *change;
    if (*shown != expected) {
      return fmt::format("{} shows {} where {} {:+} makes {}", name, *shown, before->second, *change, expected);
    }
  }
  // Each successful count becomes the new base: after 100, two lines with +50 expect 150 and then
  // 200. A count that fails leaves the note as it was.
  noted[name] = *shown;
  return {};
}

/// Between two nodes, or two points of the design area: a point is what turns the home screen's globe.
Failure drag(Driver& driver, const Arguments& arguments) {
  // Reads two neighbouring words as a point: "drag 10 20 30 40" goes from point(0), which is 10,
  // 20, to point(2), which is 30, 40.
  const auto point = [&](std::size_t first) -> std::optional<engine::Point> {
    const auto x = arguments.number(first), y = arguments.number(first + 1);
    if (!x || !y) return std::nullopt;
    return engine::Point{static_cast<float>(*x), static_cast<float>(*y)};
  };
  if (arguments.words.size() == 4) {
    const auto from = point(0), to = point(2);
    if (!from || !to) return "expected: drag NAME NAME, or drag X Y X Y";
    driver.finishSceneChange();
    driver.drag(*from, *to);
    return {};
  }
  if (arguments.words.size() != 2) return "expected: drag NAME NAME, or drag X Y X Y";
  driver.finishSceneChange();
  const engine::Node* from = named(arguments.words[0]);
  const engine::Node* to = named(arguments.words[1]);
  // Names the first node when that one is missing, even if both are, and otherwise the second.
  if (!from || !to) return notShown(arguments.words[from ? 1 : 0]);
  driver.drag(aimAt(*from), aimAt(*to));
  return {};
}

Failure type(Driver& driver, const Arguments& arguments) {
  std::string text = arguments.text;
  // A script line cannot hold a line break, so a backslash and an n at the very end stand for one;
  // elsewhere in the text they are typed as they are.
  if (text.ends_with("\\n")) text.replace(text.size() - 2, 2, "\n");
  if (!driver.type(text)) return "nothing is waiting for text";
  return {};
}

Failure scene(Driver& driver, const Arguments& arguments) {
  const auto number = arguments.number(0);
  const auto argument = arguments.number(1);
  // A second word that is no number leaves the argument empty, so one word is expected where there
  // are two, and the line is refused rather than the word ignored. Where the route takes a number
  // and the line gives none, it gets 0.
  if (!number || arguments.words.size() != (argument ? 2 : 1)) return "expected: scene ID [INT]";
  const auto id = static_cast<SceneId>(clampToInt(*number));
  const SceneRoute* route = routeTable().find(id);
  if (!route) return "there is no such scene";
  // A scene that takes no number is opened without one.
  openScene(id, SceneId::None,
            route->fromNumber ? route->fromNumber(clampToInt(argument.value_or(0))) : RouteArgument());
  if (!driver.finishLoading()) return "the loading scene led nowhere";
  return {};
}

Failure popup(Driver& driver, const Arguments& arguments) {
  const auto number = arguments.number(0);
  const auto argument = arguments.number(1);
  if (!number || arguments.words.size() != (argument ? 2 : 1)) return "expected: popup ID [INT]";
  const auto id = static_cast<LayerId>(clampToInt(*number));
  const PopupRoute* route = routeTable().find(id);
  if (!route) return "there is no such pop-up";
  driver.finishSceneChange();
  // A pop-up that takes no number is opened without one.
  openPopup(id, PopupOpenStyle::Plain,
            route->fromNumber ? route->fromNumber(clampToInt(argument.value_or(0))) : RouteArgument());
  // These frames go before the wait below: asked at once, the loader might have nothing pending
  // simply because the pop-up had not begun to load.
  driver.step(framesForPopup);
  // A frame takes in a share of the pictures that its loader reads ahead, so it may still be waiting for the rest.
  driver.waitUntil([] { return !LoadLayer::anyPending(); });
  return {};
}

/// What the sight check does with each shot.
enum class SightAtShots { Off, List, Fail };

Failure sight(SightAtShots& mode, const Arguments& arguments) {
  static constexpr std::pair<std::string_view, SightAtShots> modes[] = {
      {"off", SightAtShots::Off}, {"list", SightAtShots::List}, {"fail", SightAtShots::Fail}};
  const auto chosen = std::ranges::find(modes, arguments.text, &std::pair<std::string_view, SightAtShots>::first);
  // The whole text must be one of the three names; with anything else the mode stays as it was.
  if (chosen == std::end(modes)) return "expected: sight off|list|fail";
  mode = chosen->second;
  return {};
}

Failure shot(Driver& driver, const SightAtShots& mode, const Arguments& arguments) {
  if (arguments.words.empty()) return "expected: shot FILE.png";
  // The picture is made before the check, so a shot that fails for what it shows still leaves its
  // file to look at.
  if (!driver.screenshot(arguments.text)) return "the picture could not be made";
  if (mode == SightAtShots::Off) return {};
  std::string found;
  // Every fault is logged and gathered before the mode decides, so a failure lists them all, not
  // just the first.
  for (const SightFault& fault : sightFaults(driver)) {
    const std::string line = fmt::format("{}: {}", arguments.text, fault.describe());
    engine::writeLog("sight: " + line);
    found += "\n  " + line;
  }
  if (mode == SightAtShots::Fail && !found.empty()) return "the shot shows what a player cannot read whole:" + found;
  return {};
}

}  // namespace

std::optional<double> Script::Arguments::number(std::size_t index) const {
  if (index >= words.size()) return std::nullopt;
  const char* const end = words[index].data() + words[index].size();
  double value = 0;
  const auto [stop, error] = std::from_chars(words[index].data(), end, value);
  // The whole word must be used up, so "12px" is no number. from_chars also reads "inf" and "nan",
  // which the last test turns away.
  return error == std::errc() && stop == end && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

Script::Script(Driver& driver, std::ostream& output) : driver_(driver) {
  // bind_front copies what it is given; std::ref makes the command hold a reference to the one
  // driver instead.
  addCommand("wait", std::bind_front(wait, std::ref(driver)));
  addCommand("later", later);
  addCommand("until", std::bind_front(until, std::ref(driver)));
  addCommand("tap", std::bind_front(tap, std::ref(driver)));
  addCommand("drag", std::bind_front(drag, std::ref(driver)));
  addCommand("type", std::bind_front(type, std::ref(driver)));
  addCommand("scene", std::bind_front(scene, std::ref(driver)));
  addCommand("popup", std::bind_front(popup, std::ref(driver)));
  addCommand("see", see);
  // Copies of a std::function copy what its lambda captured; through the shared pointer they all
  // keep one set of notes.
  auto counted = std::make_shared<std::map<std::string, int>>();
  addCommand("count", [counted](const Arguments& arguments) { return count(*counted, arguments); });
  // One mode for two commands: sight writes it and shot reads it at each picture.
  auto sightAtShots = std::make_shared<SightAtShots>(SightAtShots::Off);
  addCommand("sight", [sightAtShots](const Arguments& arguments) { return sight(*sightAtShots, arguments); });
  addCommand("shot",
             [&driver, sightAtShots](const Arguments& arguments) { return shot(driver, *sightAtShots, arguments); });
  addCommand("tree", [&output](const Arguments&) {
    output << describeTree() << std::flush;
    return Failure();
  });
}

// Assigning through the brackets replaces a command of the same name, where emplace would keep the
// old one.
void Script::addCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }

Script::Command Script::command(std::string_view name) const {
  const auto found = commands_.find(name);
  // The answer is a copy, so a caller can take a command, wrap it and add the wrapper under the
  // same name without it calling itself.
  if (found != commands_.end()) return found->second;
  return [](const Arguments&) -> Failure { return "no such command"; };
}

Script::Failure Script::run(std::istream& lines) const {
  int number = 1;
  // The number goes up on skipped lines too, so it matches the line in the script's file.
  for (std::string line; std::getline(lines, line); ++number) {
    const std::string_view command = trimmed(line);
    if (command.empty() || command.starts_with('#')) continue;
    driver_.tellPlace(fmt::format("line {}: {}", number, command));
    Failure failure = runLine(command);
    // The check runs only after a line that succeeded, so it cannot hide the line's own failure.
    if (!failure && check_) failure = check_();
    if (failure) return fmt::format("line {}: {}: {}", number, command, *failure);
  }
  return {};
}

Script::Failure Script::runLine(std::string_view line) const {
  // A line with no blank gives npos, and the name is then the whole line, with empty arguments.
  const std::string_view name = line.substr(0, line.find_first_of(blanks));
  const auto command = commands_.find(name);
  if (command == commands_.end()) return "no such command";

  Arguments arguments{.text = std::string(trimmed(line.substr(name.size())))};
  std::istringstream words(arguments.text);
  arguments.words.assign(std::istream_iterator<std::string>(words), {});
  return command->second(arguments);
}

}  // namespace sandbox
