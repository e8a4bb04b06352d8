/*
 * Draws a tower without end from a few views that slide down and return at the top, while the hero
 * moves only sideways. build lays out the strips and the hero, and has to run before climb. climb
 * starts a named tick; floorMove then moves strips and hero until the goal is reached, stops the
 * tick and tells arrival_. Up to ten floors are walked one by one, and a longer climb is a single
 * slide. topFloorNum_ holds the number on the highest view, from which returning views go on
 * counting.
 */
#include "screens/adventure/tower/tower_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "client/bag/worn.h"
#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/figure/figure_paths.h"
#include "ui/layout/ui_map.h"
#include "ui/screen/ui_layer.h"
#include "widgets/pieces.h"
#include "widgets/set_figure.h"

namespace {

constexpr float tickSeconds = 0.05f;
constexpr float stepSpeed = 15;  ///< points a tick, floor by floor
constexpr int longestWalk = 10;  ///< floors; a longer climb is a jump
constexpr float leftX = 70, rightX = 300, crossing = 260, crossingTime = 210;
constexpr float figureScale = 0.5f;
constexpr std::string_view floorDigits = "pata/p-num.png";
constexpr int floorZ = 1, centreZ = 5, edgeZ = 10, roleZ = 2, jumpZ = 11;
/// The two floors take turns.
constexpr std::array<std::string_view, 2> floorLayouts{"trialtower_floor1.map", "trialtower_floor2.map"};
constexpr std::string_view centreLayout = "trialtower_centerfloor.map", edgeLayout = "trialtower_edge.map";

/// The side on which the hero stands decides which way he faces.
float facing(int side) { return side == 1 ? figureScale : -figureScale; }

/// A layout hangs from its position; the strips place their views by the lower left corner.
UILayer* addView(Node& strip, Owned<UILayer> layout, Point at, int tag) {
  Node* view = strip.addChild(make<Node>(), 0, tag);
  view->setPosition(at);
  layout->setPosition(0, layout->height());
  layout->setTouchEnabled(false);
  return view->addChild(std::move(layout));
}

// addView makes the layout the first child of its view. An empty view, or one that holds something
// else, gives null.
UILayer* layoutOf(Node& view) {
  const auto children = view.children();
  return children.empty() ? nullptr : dynamic_cast<UILayer*>(children.front());
}

}  // namespace

void TowerView::preload(PreloadList& list) {
  for (const std::string_view layout : floorLayouts) list.addLayout(layout);
  list.addLayout(centreLayout);
  list.addLayout(edgeLayout);
  preloadPlayerFigure(list, Utility::getWaitActionPath(Utility::getCurCoatType()));
  list.addImages({std::string(floorDigits)});
}

void TowerView::build(int floorIndex) {
  floorIndex_ = floorIndex;
  // Odd floors stand on side 1, the left, and even ones on side 0, the right.
  roleSide_ = floorIndex & 1;
  if (tower_) tower_->removeFromParent();
  tower_ = screen_.addChild(make<Node>(), -1);
  tower_->setPosition(screen_.toLocal({113, -40}));
  floors_ = tower_->addChild(make<Node>(), floorZ);
  centreFloors_ = tower_->addChild(make<Node>(), centreZ);
  edges_ = tower_->addChild(make<Node>(), edgeZ);

  const float screenHeight = Utility::getScreenSize().height;
  // The lower bound keeps the divisor below from being zero, and floorStep_ from falling under 10.
  floorHeight_ = std::max(UIMap::sizeOfFile(floorLayouts[0]).height, 20.f);
  int count = static_cast<int>(screenHeight * 1.5f / floorHeight_ + 1);
  // The number of floors must be even, since the two looks alternate and the lowest view goes back
  // on top; with an odd count two equal ones would meet. A screen of 960 and floors of 180 give 8
  // + 1 = 9, hence 10.
  count += count & 1;
  topFloorNum_ = safeAdd(floorIndex, count - 1);
  floorStep_ = floorHeight_ - 10;
  for (int index = 0; index < count; ++index) {
    const int style = roleSide_ == 1 ? index % 2 : (index + 1) % 2;
    // The lowest view starts one step up, so it reaches 0 and returns to the top just as the first
    // floor has been climbed.
    const Point at{0, floorStep_ * static_cast<float>(index + 1)};
    auto floor = UILayer::layerWithMapFile(floorLayouts[style]);
    // Floor 0 has no stair. moveStrips shows it again once that view is used for a higher floor.
    floor->setVisible("stair", safeAdd(floorIndex, index) != 0);
    addView(*floors_, std::move(floor), at, index);

    auto centre = UILayer::layerWithMapFile(centreLayout);
    Node* number = centre->node("bg_floor_num");
    const int shown = safeAdd(floorIndex, index);
    number->setVisible(shown != -1);
    showFloorNum(*number, shown);
    addView(*centreFloors_, std::move(centre), at, index);
    topFloorY_ = at.y;
  }

  const float edgeHeight = std::max(UIMap::sizeOfFile(edgeLayout).height, 20.f);
  const int edgeCount = static_cast<int>(2 * screenHeight / edgeHeight + 1);
  for (int index = 0; index < edgeCount; ++index) {
    topEdgeY_ = edgeHeight * static_cast<float>(index + 1);
    addView(*edges_, UILayer::layerWithMapFile(edgeLayout), {0, topEdgeY_}, index);
  }

  if (role_) role_->removeFromParent();
  // The old figure is forgotten so that changeRoleAct makes a new one without taking over its
  // position, which is set right after.
  role_ = nullptr;
  changeRoleAct(Form::Wait);
  role_->setPosition(roleSide_ == 0 ? rightX : leftX, floorHeight_ + 20);
  moved_ = 0;
  stepsDone_ = 0;
  climbing_ = false;
}

// climbing_ is true from here on, during the delay as well. The figure's action is left as it is
// until floorMove reaches a floor.
void TowerView::climb(int floors, float delay) {
  moveSteps_ = floors;
  stepsDone_ = 0;
  moved_ = 0;
  climbing_ = true;
  const auto start = [this] { screen_.every(tickName, tickSeconds, [this] { floorMove(); }); };
  delay > 0 ? screen_.after(startName, delay, start) : start();
}

void TowerView::floorMove() {
  // A jump slides k + 1 floors however long the climb is: 10 for an even count and 11 for an odd
  // one. The looks of the floors thus end up as they would after the full climb; the numbers do
  // not, and resetFloorNum can set them.
  const int k = moveSteps_ % 2 == 0 ? 9 : 10;
  const int mode = moveSteps_ <= longestWalk ? 0 : 1;
  const float speed = mode == 0 ? stepSpeed : static_cast<float>(k) * floorStep_ / 1.4f * tickSeconds;
  moved_ += speed;

  // The last movement of a step, or of the jump, is shortened so that it ends exactly on the floor.
  const float goal = mode == 0 ? floorStep_ : static_cast<float>(k + 1) * floorStep_;
  const bool arrives = moved_ >= goal;
  // With a floor step of 100, six ticks of 15 make 90; the seventh would make 105 and is cut to
  // 10.
  const float movement = arrives ? goal - (moved_ - speed) : speed;
  moveStrips(movement);
  moveFigure(movement, mode, k);
  if (!arrives) return;

  moved_ = 0;
  if (mode == 1) {
    // The tick is stopped and the state settled before arrival_ is told, so a climb begun from
    // there keeps its own tick.
    screen_.unschedule(tickName);
    climbing_ = false;
    changeRoleAct(Form::Wait);
    return arrival_.onJump();
  }
  ++stepsDone_;
  // He has crossed to the other side. The side must change before the next figure is made, because
  // it decides which way that one faces.
  roleSide_ = 1 - roleSide_;
  if (stepsDone_ < moveSteps_) return changeRoleAct(Form::Run);
  screen_.unschedule(tickName);
  climbing_ = false;
  stepsDone_ = 0;
  changeRoleAct(Form::Wait);
  arrival_.onFloor();
}

void TowerView::moveStrips(float distance) {
  const auto recycle = [distance](Node* strip, float top, const std::function<void(Node&)>& putBack) {
    for (Node* view : strip->children()) {
      float y = view->y() - distance;
      if (y <= 0) {
        // The overshoot is carried along to keep the spacing: with a top of 800, a view at 10 that
        // moves 15 goes to -5 and then to 795.
        y = top + y;
        putBack(*view);
      }
      view->setY(y);
    }
  };
  recycle(floors_, topFloorY_, [](Node& floor) {
    if (UILayer* layer = layoutOf(floor)) layer->setVisible("stair", true);
  });
  recycle(centreFloors_, topFloorY_, [this](Node& centre) {
    if (UILayer* layer = layoutOf(centre)) {
      Node* number = layer->node("bg_floor_num");
      number->setVisible(true);
      refreshFloorNum(*number, topFloorNum_ = safeAdd(topFloorNum_, 1));
    }
  });
  recycle(edges_, topEdgeY_, [](Node&) {});
}

void TowerView::moveFigure(float distance, int mode, int k) {
  if (!role_) return;
  // While walking he goes 260 points sideways for 210 points of height, so a tick of 15 moves him
  // about 18.6. In a jump this is divided by k, or he would cross once for each floor that slides
  // by.
  const float step = distance * crossing / (crossingTime * static_cast<float>(mode == 0 ? 1 : k));
  if (roleSide_ == 1 || (roleSide_ == 2 && mode == 1 && moveSteps_ % 2 == 1)) {
    role_->setX(role_->x() + step);
  } else if (roleSide_ == 0) {
    role_->setX(role_->x() - step);
  }
}

void TowerView::resetFloorNum(int lowest) {
  std::vector<Node*> shown;
  for (Node* centre : centreFloors_->children()) {
    if (centre->y() > 0) shown.push_back(centre);
  }
  // Returned views keep their place among the children, so that order says nothing about height.
  // Numbers go out from the lowest view up: from 40, eight views get 40 to 47, and the next one to
  // return gets 48.
  std::ranges::sort(shown, {}, [](const Node* centre) { return centre->y(); });
  for (Node* centre : shown) {
    if (UILayer* layer = layoutOf(*centre)) refreshFloorNum(*layer->node("bg_floor_num"), lowest);
    lowest = safeAdd(lowest, 1);
  }
  topFloorNum_ = safeSubtract(lowest, 1);
}

void TowerView::changeRoleAct(Form form) {
  if (!tower_) return;
  const int coatType = Utility::getCurCoatType();
  const std::string file = form == Form::Wait  ? Utility::getWaitActionPath(coatType)
                           : form == Form::Run ? Utility::getRunActionPath(coatType)
                                               : std::string("jump.act");
  // The new figure takes over the old one's position. Without an old one it starts at the default
  // point, and build then places it.
  Point at;
  if (role_) {
    at = role_->position();
    role_->removeFromParent();
  }
  auto figure = playerFigure(file);
  figure->setScale(facing(roleSide_), figureScale);
  figure->setPosition(at);
  // A jumping figure goes in front of the edges; otherwise he stands between the floors and the
  // centre pieces.
  role_ = tower_->addChild(std::move(figure), form == Form::Jump ? jumpZ : roleZ);
  role_->playAni(form == Form::Jump ? PlayMode::Once : PlayMode::Loop, 1, false);
}

void TowerView::refreshFloorNum(Node& holder, int number) {
  // The old digits have to go first, or the new ones would lie on top of them.
  holder.removeAllChildren();
  showFloorNum(holder, number);
}

void TowerView::showFloorNum(Node& holder, int number) {
  auto digits =
      GlyphLabel::create(std::to_string(std::max(0, number)), Utility::getImagePath(floorDigits), {20, 25}, '0');
  piece::put(holder, std::move(digits), anchor::centre, holder.size().centre());
}
