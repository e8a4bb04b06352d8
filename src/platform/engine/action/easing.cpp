#include <cmath>
#include <memory>
#include <numbers>

#include "platform/engine/action/actions.h"

namespace engine::act {
namespace {

/// Maps the share of time that has passed to the share of the way, for times strictly between 0 and 1.
using Curve = std::function<double(double)>;

constexpr double pi = std::numbers::pi;

/// Turns a curve that starts gently into one that ends gently, and back.
Curve mirrored(Curve curve) {
  return [curve = std::move(curve)](double t) { return 1 - curve(1 - t); };
}

Curve inAndOut(Curve in) {
  return [in = std::move(in)](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(double exponent) {
  if (!(exponent > 0) || std::isinf(exponent)) exponent = 1;
  return [exponent](double t) { return std::pow(t, exponent); };
}

double exponential(double t) { return std::exp2(10 * (t - 1)); }

double sine(double t) { return 1 - std::cos(t * pi / 2); }

/// A fall and three rebounds, each a quarter as high as the one before.
double landing(double t) {
  const double x = t * 2.75;
  const auto arc = [x](double top, double depth) { return 1 - depth + (x - top) * (x - top); };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5, 1.0 / 4);
  if (x < 2.5) return arc(2.25, 1.0 / 16);
  return arc(2.625, 1.0 / 64);
}

/// Draws back by a tenth of the way before it sets off.
double back(double t) {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1) * t - overshoot);
}

Curve elastic(double period) {
  if (!(period > 0)) return exponential;
  return [period](double t) { return exponential(t) * std::cos((t - 1) * 2 * pi / period); };
}

Curve curveOf(Ease kind, double period) {
  switch (kind) {
    case Ease::exponentialIn: return exponential;
    case Ease::exponentialOut: return mirrored(exponential);
    case Ease::exponentialInOut: return inAndOut(exponential);
    case Ease::sineIn: return sine;
    case Ease::sineOut: return mirrored(sine);
    case Ease::sineInOut: return inAndOut(sine);
    case Ease::bounceIn: return mirrored(landing);
    case Ease::bounceOut: return landing;
    case Ease::bounceInOut: return inAndOut(mirrored(landing));
    case Ease::backIn: return back;
    case Ease::backOut: return mirrored(back);
    case Ease::backInOut: return inAndOut(back);
    case Ease::elasticIn: return elastic(period);
    case Ease::elasticOut: return mirrored(elastic(period));
    case Ease::elasticInOut: return inAndOut(elastic(period));
  }
  return power(1);
}

/// Shares the inner action and the curve with its copies, and runs a copy of the inner one from its start.
class Eased final : public MotionOf<Eased> {
 public:
  Eased(Action inner, Curve curve)
      : MotionOf(inner.duration()), how_(std::make_shared<const How>(std::move(inner), std::move(curve))) {}

  Action reversed() const override {
    return Action(std::make_unique<Eased>(how_->inner.reversed(), mirrored(how_->curve)));
  }

  std::size_t readyRoom() const override { return how_->inner.copyRoom(); }
  void ready(CopyBlock& block) override {
    if (!running_) running_ = how_->inner.copyIn(block);
    running_.ready(block);
  }

  void start(Node& node) override {
    if (!running_) running_ = how_->inner;  // another round starts this copy over
    running_.start(node);
  }

  void seek(Playback& playback, double time) override {
    const bool underWay = time > 0 && time < duration() && std::isfinite(duration());
    running_.seek(playback, underWay ? how_->curve(time / duration()) * duration() : time);
  }

 private:
  struct How {
    How(Action inner, Curve curve) : inner(std::move(inner)), curve(std::move(curve)) {}

    Action inner;
    Curve curve;
  };

  std::shared_ptr<const How> how_;
  Action running_;
};

Action eased(Action inner, Curve curve) { return Action(std::make_unique<Eased>(std::move(inner), std::move(curve))); }

}  // namespace

Action ease(Ease curve, Action inner, float period) { return eased(std::move(inner), curveOf(curve, period)); }

Action easeIn(Action inner, float rate) { return eased(std::move(inner), power(rate)); }

Action easeOut(Action inner, float rate) { return eased(std::move(inner), power(rate > 0 ? 1.0 / rate : 1)); }

Action easeInOut(Action inner, float rate) { return eased(std::move(inner), inAndOut(power(rate))); }

}  // namespace engine::act
