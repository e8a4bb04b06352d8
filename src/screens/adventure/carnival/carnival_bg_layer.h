#pragma once

#include <array>

#include "ui/screen/ui_layer.h"

class PreloadList;

/// The amusement park: drifting clouds, a turning wheel, a day or night sky and a flashing sign. Fights of the
/// carnival are fought in front of it, and its scene lays the stage map over it.
class CarnivalBgLayer : public UILayer {
 public:
  /// The sign's two lights, which take turns over the layout's.
  static void preload(PreloadList& list);

  bool init() override;

 protected:
  /// Fills the scene over the park, before the park starts moving. The park alone has nothing more.
  virtual void onInitMap() {}

 private:
  void letCloudsDrift();
  void fitBackdrop(Node& backdrop);
  void setNight(bool night, float seconds);
  void update();

  std::array<Node*, 4> clouds_{};
  Node* arena_ = nullptr;
  Sprite* flashWord_ = nullptr;
  int signFrames_ = 0;
};
