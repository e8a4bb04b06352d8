/*
 * Holds which option is chosen and redraws the nodes whose look that changes. Both `bind` and
 * `bindBox` store nodes with their looks through `add` and send taps to `tap`, which draws by
 * `choose` and then calls the handler. A check box is a choice with the single option 0, where
 * having none chosen means clear. The tap handlers keep a pointer to this object, so it must stay
 * at its address while the screen can call them.
 */
#include "widgets/choice.h"

#include <utility>

#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"

namespace {

// A node given directly wins over a name; with neither, the result is null and `redraw` passes
// over that option.
Node* resolve(UILayer& screen, NodeRef ref) { return ref.node || ref.name.empty() ? ref.node : screen.node(ref.name); }

}  // namespace

Choice::Look Choice::pictures(std::string_view chosen, std::string_view unchosen) {
  return files(Utility::getImagePath(chosen), Utility::getImagePath(unchosen));
}

Choice::Look Choice::files(std::string chosen, std::string unchosen) {
  const auto show = [](std::string path) {
    // The path is moved into the function, so the look does not depend on the caller's string.
    return [path = std::move(path)](Node* shown) { Utility::resetSpriteTexture(dynamic_cast<Sprite*>(shown), path); };
  };
  return {show(std::move(chosen)), show(std::move(unchosen))};
}

namespace {

constexpr std::string_view tickedBox = "atlas/fang-2.png", clearBox = "atlas/fang-1.png",
                           dottedBox = "atlas/yuan-2.png", roundBox = "atlas/yuan-1.png";

}  // namespace

Choice::Look Choice::tickBox() { return pictures(tickedBox, clearBox); }

Choice::Look Choice::dot() { return pictures(dottedBox, roundBox); }

void Choice::preloadBoxes(PreloadList& list) {
  list.addImages({std::string(tickedBox), std::string(clearBox), std::string(dottedBox), std::string(roundBox)});
}

Choice::Look Choice::filled(engine::Color chosen) {
  return {[chosen](Node* shown) { Utility::setSpriteColorTexture(dynamic_cast<Sprite*>(shown), chosen); },
          [](Node* shown) { Utility::setSpriteNormalTexture(dynamic_cast<Sprite*>(shown)); }};
}

std::vector<std::string> Choice::numbered(std::string_view prefix, int first, int count) {
  std::vector<std::string> names;
  for (int number = first; number < first + count; ++number)
    names.push_back(std::string(prefix) + std::to_string(number));
  return names;
}

void Choice::bind(UILayer& screen, const std::vector<std::string>& options, const Look& look, OnChoose onChoose) {
  bind(screen, options, std::vector<Look>(options.size(), look), std::move(onChoose));
}

void Choice::bind(UILayer& screen, const std::vector<std::string>& options, std::vector<Look> looks,
                  OnChoose onChoose) {
  // Stored before the loop, which asks it whether to take the taps at all.
  onChoose_ = std::move(onChoose);
  // The shorter of the two lists sets the number of options; names or looks beyond it are ignored.
  for (std::size_t option = 0; option < options.size() && option < looks.size(); ++option) {
    add(screen, options[option], std::move(looks[option]));
    if (onChoose_) screen.onTap(options[option], [this, option = static_cast<int>(option)] { tap(option); });
  }
}

void Choice::choose(int option) {
  // A number out of range clears the choice: with three options, both -1 and 3 choose none. The
  // old choice is kept for `redraw` to compare with.
  const std::optional<int> before =
      std::exchange(chosen_, option >= 0 && option < std::ssize(options_) ? std::optional(option) : std::nullopt);
  redraw(before);
}

void Choice::bindBox(UILayer& screen, NodeRef area, Look look, OnTick onTick) {
  bindBox(screen, area, area, std::move(look), std::move(onTick));
}

// `area` only takes the tap, while `box` is the node that changes its look.
void Choice::bindBox(UILayer& screen, NodeRef area, NodeRef box, Look look, OnTick onTick) {
  isBox_ = true;
  onTick_ = std::move(onTick);
  add(screen, box, std::move(look));
  screen.onTap(area, [this] { tap(0); });
}

void Choice::tick(bool ticked) { choose(ticked ? 0 : -1); }

void Choice::add(UILayer& screen, NodeRef node, Look look) {
  options_.push_back({resolve(screen, node), std::move(look)});
}

void Choice::tap(int option) {
  // Copies: a handler may end whatever holds this choice.
  if (isBox_) {
    tick(!ticked());
    if (const OnTick told = onTick_) told(ticked());
    return;
  }
  choose(option);
  // The choice is already stored and drawn here, so a handler that asks `chosen` gets the new
  // option. No member is used after the call.
  if (const OnChoose told = onChoose_) told(option);
}

void Choice::redraw(std::optional<int> before) const {
  for (int option = 0; option < std::ssize(options_); ++option) {
    const bool chosen = option == chosen_;
    // Skips options that were and are chosen, or neither. Going from 0 to 2 among three options
    // redraws 0 as released and 2 as pressed and leaves 1 alone; choosing 2 again draws nothing.
    if (chosen == (option == before)) continue;
    const Option& each = options_[static_cast<std::size_t>(option)];
    const auto& show = chosen ? each.look.pressed : each.look.released;
    if (show && each.node) show(each.node.get());
  }
}
