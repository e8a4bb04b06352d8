#include "screens/competition/tour/tour_team_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "platform/engine/drawable/color_layer.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr int shownMembers = 3;
constexpr float portraitScale = 0.3f, portraitX = 23, nameX = 56;
/// The lowest plates of each side open their panel higher, so that it stays on the screen.
constexpr float raisedBy = 80;
constexpr float arrowY = -130, rightArrowX = 235, leftArrowX = 15;
constexpr std::uint8_t dimAlpha = 128;

}  // namespace

void TourTeamLayer::initLayer(Node& panel, Node& plate, int place, const RacePersonalData& entrant) {
  initLayerWithMapFile("tour_server_team1.map");
  setCloseOnOutsideTouch(true);
  const int members = std::min(shownMembers, static_cast<int>(entrant.memberIcons.size()));
  for (int member = 0; member < members; ++member) {
    const std::string* name = findAt(entrant.memberNames, member);
    if (!name) continue;
    createRoleInfo(*node(fmt::format("btn_info{}", member + 1)), entrant.memberIcons[static_cast<std::size_t>(member)],
                   *name);
  }
  if (!entrant.serverName.empty()) setText("lab_server_name", entrant.serverName);

  const float raise = place % 8 >= 6 ? raisedBy : 0;
  const bool rightHalf = place >= 8;
  setAnchor(rightHalf ? Point{1.0f, -0.5f} : Point{0, -0.5f});
  setPosition(Utility::getPositionInDesNode(&panel, &plate, rightHalf ? Point{0, 0.5f} : Point{1.0f, 0.5f}) +
              Point{0, raise});
  Owned<Sprite> arrow = piece::image("starwar/ss-9.png");
  arrow->setFlipX(rightHalf);
  piece::put(*this, std::move(arrow), anchor::centre, {rightHalf ? rightArrowX : leftArrowX, arrowY - raise});

  // The window's corner, seen from this panel once it lies on `panel`.
  const Point origin = position() - size().at(anchor());
  Owned<ColorLayer> dim = ColorLayer::create(Color4{0, 0, 0, dimAlpha}, Utility::getScreenSize());
  dim->setPosition(panel.toLocal(Point{}) - origin);
  addChild(std::move(dim), -2);
}

void TourTeamLayer::createRoleInfo(Node& holder, int icon, const std::string& name) {
  if (icon < 1) return;
  const float middle = holder.height() / 2;
  Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icon);
  portrait->setScale(portraitScale);
  piece::put(holder, std::move(portrait), anchor::centre, {portraitX, middle});
  piece::put(holder, piece::text(name), anchor::left, {nameX, middle});
}
