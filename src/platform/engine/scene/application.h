#pragma once

namespace engine {

/// What the host tells the program that runs on the engine.
class Application {
 public:
  virtual ~Application() = default;

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
