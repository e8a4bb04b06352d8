#pragma once

#include "core/bridge/video_player.h"
#include "platform/engine/base/geometry.h"
#include "platform/engine/scene/application.h"

/// The film at launch has ended, or was cut short. The global tick waits for it before it opens the start screen.
bool introFinished();

/// The design area for a window: 960 to 1136 points wide, unless it must be wider to be 640 high.
engine::Size designSizeFor(engine::Size window);

/// The game as the device sees it: launched once, then sent to the background and brought back.
class GameApplication final : public engine::Application, public VideoPlayerDelegate {
 public:
  GameApplication();
  ~GameApplication() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  void playFinished() override;

 private:
  void playIntro();

  VideoPlayer& intro_;
};
