#include "screens/home/hub/globe.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/action/actions.h"

namespace {

constexpr float minRotation = -90, maxRotation = 105;

// A speed is in points a step.
constexpr float pointsPerDegree = 15;
constexpr float maxSpeed = 30;
constexpr float deceleration = 1;

constexpr float hillsShare = 0.5f, farCloudsShare = 0.2f;

// Degrees a second.
constexpr float springRate = 40, turnRate = 50;

constexpr float driftDegrees = 30, driftSeconds = 50;

constexpr std::string_view inertiaTimer = "globe_inertia";
constexpr int turnTag = 1;

void turnBy(const Handle<Node>& layer, float degrees) {
  if (layer) layer->setRotation(layer->rotation() + degrees);
}

/// In place of the turn that the layer was making. A tint that it is taking on goes on.
void startTurn(const Handle<Node>& layer, Action turn) {
  if (!layer) return;
  layer->stopAction(turnTag);
  layer->runAction(std::move(turn), turnTag);
}

void pushClouds(const Handle<Node>& clouds, float degrees) {
  if (clouds) clouds->stopAction(turnTag);
  turnBy(clouds, degrees);
}

}  // namespace

Globe::Globe(UILayer& screen)
    : screen_(screen),
      globe_(screen.node("earth_center")),
      hills_(screen.node("earth_center_2")),
      farClouds_(screen.node("earth_center_3")),
      nearClouds_(screen.node("earth_center_4")) {}

void Globe::hold() { screen_.unschedule(inertiaTimer); }

void Globe::dragBy(Point step) {
  // Sideways movement sets the direction. Going down adds to it, and going up takes from it.
  speed_ = step.x < 0 ? std::clamp(step.x - step.y, -maxSpeed, 0.f) : std::clamp(step.x + step.y, 0.f, maxSpeed);
  turnOneStep();
}

void Globe::coast() {
  hold();
  screen_.everyFrame(inertiaTimer, [this] { inertiaDone(); });
}

void Globe::inertiaDone() {
  turnOneStep();
  speed_ -= std::clamp(speed_, -deceleration, deceleration);
  if (speed_ != 0) return;
  hold();
  scrollBack();
}

void Globe::turnOneStep() {
  const float degrees = speed_ / pointsPerDegree;
  turnBy(globe_, degrees);
  if (preventScrollOutBorder()) return;
  turnBy(hills_, degrees * hillsShare);
  pushClouds(farClouds_, degrees * farCloudsShare);
  pushClouds(nearClouds_, degrees);
}

bool Globe::preventScrollOutBorder() {
  const float within = std::clamp(rotation(), minRotation, maxRotation);
  if (within == rotation()) return false;
  globe_->setRotation(within);
  speed_ = 0;
  return true;
}

void Globe::scrollBack() {
  const auto rest = [this] { cloudMove(); };
  const float back = std::clamp(rotation(), minRotation, maxRotation) - rotation();
  if (back == 0) return rest();
  startTurn(globe_, act::sequence(act::rotateBy(std::abs(back) / springRate, back), act::call(rest)));
}

void Globe::cloudMove() {
  for (const Handle<Node>& clouds : {farClouds_, nearClouds_}) {
    startTurn(clouds, act::forever(act::rotateBy(driftSeconds, driftDegrees)));
  }
}

void Globe::scrollToDes(float goal, std::function<void()> arrived) {
  hold();
  const float distance = goal - rotation();
  if (!globe_ || distance == 0) return arrived();

  const float seconds = std::abs(distance) / turnRate;
  const auto arrive = [this, goal, arrived = std::move(arrived)] {
    globe_->setRotation(goal);
    scrollBack();
    arrived();
  };
  // From border to border is more than half a turn, where "rotate to" would go round the back.
  startTurn(globe_, act::sequence(act::rotateBy(seconds, distance), act::call(arrive)));
  startTurn(hills_, act::rotateTo(seconds, goal * hillsShare));
  startTurn(farClouds_, act::rotateTo(seconds, goal * hillsShare));
  startTurn(nearClouds_, act::rotateTo(seconds, goal));
}
