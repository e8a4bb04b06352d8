/*
 * Works as a switch for an animation that is drawn on the parent, not on the node itself: `play`
 * adds its sprite there, and `setVisible` starts or stops it. `create` attaches the node before it
 * shows it, because `setVisible` ignores calls while there is no parent.
 */
#include "ui/prompt/alert_btn_model.h"

#include "core/node_geometry.h"
#include "ui/figure/action_sprite.h"

namespace {

constexpr int animationTag = 800;
constexpr float burstInterval = 0.2f;
constexpr int burstZ = 100;

}  // namespace

AlertBtnModel* AlertBtnModel::create(std::string_view actionFile, Node& parent, ActSuperType alertType) {
  AlertBtnModel* model = parent.addChild(make<AlertBtnModel>(actionFile, alertType));
  model->setVisible(true);
  return model;
}

AlertBtnModel::AlertBtnModel(std::string_view actionFile, ActSuperType alertType)
    : actionFile_(actionFile), alertType_(alertType) {
  // Starts hidden through the base class, so that the first `setVisible(true)` counts as a change
  // and starts the animation.
  Node::setVisible(false);
}

void AlertBtnModel::setVisible(bool shown) {
  if (shown == visible() || !parent()) return;
  Node::setVisible(shown);
  if (alertType_ == ActSuperType::Burst) {
    shown ? every("burst", burstInterval, [this] { play(); }) : unschedule("burst");
  } else {
    shown ? play() : parent()->removeChildByTag(animationTag);
  }
}

void AlertBtnModel::play() {
  if (actionFile_.empty()) return;
  const bool burst = alertType_ == ActSuperType::Burst;
  ActionSprite* sprite =
      parent()->addChild(ActionSprite::spriteWithActionFile(actionFile_, false), burst ? burstZ : 0, animationTag);
  sprite->setPosition(parent()->size().at(burst ? Point{0.5f, 0.1f} : Point{0.42f, 0.5f}));
  sprite->playAni(burst ? PlayMode::OnceThenHide : PlayMode::Loop);
}
