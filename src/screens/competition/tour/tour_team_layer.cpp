/*
 * Builds the pop-out beside a plate of the bracket. Each initLayer gathers pairs of portrait and
 * name, then showBeside loads the layout, fills the rows, picks the side by the place and adds the
 * arrow and the dimming. The layout has to come before anything looks up its nodes, and the
 * position before the dimming, which is worked out from it.
 */
#include "screens/competition/tour/tour_team_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/tour/tour.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr int shownMembers = 3;
// The layout's rows are btn_info0 to btn_info3; a team starts at row 1, so its three members fill
// the rest.
constexpr int rows = 4;
constexpr float portraitScale = 0.3f, portraitX = 23, nameX = 56;
/// The lowest plates of each side open their panel higher, so that it stays on the screen.
constexpr float raisedBy = 80;
constexpr float arrowY = -130, rightArrowX = 235, leftArrowX = 15;
constexpr std::uint8_t dimAlpha = 128;

}  // namespace

void TourTeamLayer::initLayer(Node& panel, Node& plate, int place, const RacePersonalData& entrant) {
  std::vector<Member> members;
  // The shorter list counts: three icons with two names give two rows, so neither list is read
  // past its end.
  const int listed = std::min(entrant.memberIcons.size(), entrant.memberNames.size());
  for (int member = 0; member < std::min(shownMembers, listed); ++member) {
    members.push_back({entrant.memberIcons[member], entrant.memberNames[member]});
  }
  showBeside(routeTable().layoutOf(LayoutId::TourServerTeamMembers), panel, plate, place, members, 1);
  // Comes after showBeside, which loads the label; an empty name keeps the layout's own text.
  if (!entrant.serverName.empty()) setText("lab_server_name", entrant.serverName);
}

void TourServerTeamLayer::initLayer(Node& panel, Node& plate, int serverId, int place) {
  std::vector<Member> members;
  const auto team = client().tour.serverTourTeams.find(serverId);
  // An unknown server still opens the panel, with its rows empty.
  if (team != client().tour.serverTourTeams.end()) {
    // A player without an id leaves the row empty.
    for (const LUser& player : team->second) members.push_back({player.id != 0 ? player.icon : 0, player.name});
  }
  showBeside(routeTable().layoutOf(LayoutId::TourServerTeam), panel, plate, place, members, 0);
}

void TourTeamLayer::showBeside(const std::string& layout, Node& panel, Node& plate, int place,
                               const std::vector<Member>& members, int firstRow) {
  initLayerWithMapFile(layout);
  setCloseOnOutsideTouch(true);
  // Members beyond the last row are dropped, such as a fifth player from row 0.
  for (int member = 0; member < std::ssize(members) && firstRow + member < rows; ++member) {
    createMemberRow(*node(fmt::format("btn_info{}", firstRow + member)), members[member].icon, members[member].name);
  }

  // Each side has eight places, so this raises 6, 7, 14 and 15.
  const float raise = place % 8 >= 6 ? raisedBy : 0;
  const bool rightHalf = place >= 8;
  setAnchor(rightHalf ? Point{1.0f, -0.5f} : Point{0, -0.5f});
  // On the right half the panel's right edge meets the plate's left edge; on the left half it is
  // the other way round.
  setPosition(Utility::getPositionInDesNode(&panel, &plate, rightHalf ? Point{0, 0.5f} : Point{1.0f, 0.5f}) +
              Point{0, raise});
  Owned<Sprite> arrow = piece::image("starwar/ss-9.png");
  arrow->setFlipX(rightHalf);
  // Taking the raise off again keeps the arrow level with the plate: a panel raised by 80 has it
  // at -210.
  piece::put(*this, std::move(arrow), anchor::centre, {rightHalf ? rightArrowX : leftArrowX, arrowY - raise});

  // The window's corner, seen from this panel once it lies on `panel`.
  const Point origin = position() - size().at(anchor());
  Owned<ColorLayer> dim = ColorLayer::create(Color4{0, 0, 0, dimAlpha}, Utility::getScreenSize());
  // A child's position counts from this panel's corner. With the window's corner at 0, 0 on
  // `panel` and this corner at 300, 200, the dimming goes to -300, -200 and covers the window.
  dim->setPosition(panel.toLocal(Point{}) - origin);
  addChild(std::move(dim), -2);
}

void createMemberRow(Node& row, int icon, const std::string& name) {
  if (icon < 1) return;
  const float middle = row.height() / 2;
  Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icon);
  portrait->setScale(portraitScale);
  piece::put(row, std::move(portrait), anchor::centre, {portraitX, middle});
  // Anchored at its left, so names of any length start at the same x.
  piece::put(row, piece::text(name), anchor::left, {nameX, middle});
}
