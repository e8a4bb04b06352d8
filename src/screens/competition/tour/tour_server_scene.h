#pragma once

#include <array>

#include "ui/screen/ui_layer.h"

/// The tournament between servers: stones drifting past, and either its star of the last tournament's places or,
/// while one runs or after a replay, its bracket.
class TourServerScene : public UILayer {
 public:
  /// With `openBracket`, the bracket opens whatever the state, as after a replay.
  static Owned<Scene> scene(bool openBracket);

  explicit TourServerScene(bool openBracket) : openBracket_(openBracket) {}
  bool init() override;
  void handleClose() override;

 private:
  static constexpr int drifting = 4;

  void event_refreshInfo();
  void event_refreshInfo_error();
  void createBg();
  static Action getMoveAction(float seconds);
  void run();

  bool openBracket_ = false;
  /// The scene opens one panel, which leads to the others.
  bool panelOpen_ = false;
  std::array<Node*, drifting> stones_{};
  std::array<float, drifting> periods_{};
};
