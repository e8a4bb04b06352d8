#pragma once

#include <functional>

#include "ui/screen/ui_layer.h"

/// Turns the home screen's globe, and the hills and clouds that follow it at rates of their own. Angles are degrees.
class Globe {
 public:
  explicit Globe(UILayer& screen);

  float rotation() const { return globe_ ? globe_->rotation() : 0; }

  /// A finger has come down: the globe stops coasting.
  void hold();
  /// Follows a finger that has moved so far, with y growing downwards.
  void dragBy(Point step);
  /// Rolls on at the speed of the last move, and slows down.
  void coast();
  /// Turns to exactly that rotation, however far it is, and then calls back.
  void scrollToDes(float goal, std::function<void()> arrived);
  /// Comes to rest, within the borders.
  void scrollBack();
  void cloudMove();

 private:
  void inertiaDone();
  void turnOneStep();
  bool preventScrollOutBorder();

  UILayer& screen_;
  Handle<Node> globe_;
  Handle<Node> hills_;
  Handle<Node> farClouds_;
  Handle<Node> nearClouds_;
  float speed_ = 0;
};
