#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/engine/scene/node.h"
#include "sandbox/host/driver/driver.h"

/// Looks at the running scene as a player sees it, on the drawn frame and the tree together: a text that lies over
/// another text or over a picture that is not its own, that spills out of the surface it stands on or out of the
/// window, or that cannot be read on what is drawn behind it; a picture that leaves the slot or frame it is placed in,
/// and a fill that leaves its track; what the world holds and a screen does not show. What lies wholly behind a later
/// screen is not looked at, being that screen's business.
namespace sandbox {

/// What a player sees out of its place, as a failure names it: the layout and node, the text or picture, and why.
struct SightFault {
  std::string where;
  std::string shown;
  std::string why;

  bool operator==(const SightFault&) const = default;
  std::string describe() const { return fmt::format("{} \"{}\" {}", where, shown, why); }
};

/// Whether a node reaches past the window by design, by its name as a failure gives it ("layout: node > ..."): the
/// world map is a landscape wider than the window that the player slides sideways, so the stages near its sides stand
/// part-way out of it; the airship over the home town flies a loop that takes the name on its banner part-way past the
/// side of a wide window, and back.
bool leavesTheWindowByDesign(std::string_view where);

struct SightOptions {
  /// Whether a text must lie inside the window; the route sweep reads that with cut text already.
  bool window = true;
  /// Whether the server answers as the practice world does: then a caption with nothing after it, a window bare over
  /// most of it, and a plate or a row of figures that reads 0 show what the world holds and the screen lost. A server
  /// that answers nothing leaves them so.
  bool answered = true;
  /// The scenes already looked at, by what is drawn: one drawn alike again is neither drawn nor read twice.
  std::unordered_set<std::size_t>* lookedAt = nullptr;
};

/// Draws the running scene twice where its texts may draw, with the texts hidden and with them marked, and answers
/// what is out of its place. Nothing, and no fault, without a GL context.
std::vector<SightFault> sightFaults(Driver& driver, const SightOptions& options = {});

/// "bag.map: lbl_name", by the screen that names the node; a node that its screen does not name is told by the
/// nearest named node above it, "bag.map: lbl_desc > a Label", or else by the screens that hold it and where it is,
/// "InfoPopup > ListContent: a Label at 500,211".
std::string nameOfNode(const engine::Node& node);

}  // namespace sandbox
