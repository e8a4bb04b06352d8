#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>
#include <utility>

#include "core/launch_settings.h"
#include "game/native_entry.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/http/client.h"
#include "sandbox/host/device/java_side.h"
#include "sandbox/host/device/speaker.h"
#include "sandbox/host/device/window.h"
#include "sandbox/host/driver/ledger.h"
#include "sandbox/host/driver/script.h"
#include "sandbox/host/driver/walk.h"
#include "sandbox/host/options.h"
#include "sandbox/host/shortcuts/route_commands.h"
#include "sandbox/server/practice_server.h"

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int failedStatus = 1;
constexpr int misusedStatus = 2;
constexpr auto pauseBetweenFrames = 2ms;

int fail(std::string_view reason, int status = failedStatus) {
  engine::flushLog();
  fmt::print(stderr, "play: {}\n", reason);
  return status;
}

/// One run of the game, with whatever stands in for the world around it.
class Host {
 public:
  /// `window` is null for a headless run.
  Host(const Options& options, std::unique_ptr<Window> window) : options_(options), window_(std::move(window)) {
    launch(options_.size);
  }

  ~Host() { engine::shutDownServices(); }

  /// Quits the game as the device would and launches it again, on the same data folder and a practice server that
  /// reads what the last one left there; the veteran walks back in.
  bool relaunch() {
    const engine::Size size = engine::director().frameSize();
    const double now = engine::wallClock().preciseNow();
    // The next launch's picture cache counts from nothing.
    picturesReadInEarlierLaunches_ += engine::textureCache().filesReadInPlace();
    engine::shutDownServices();
    launch(size, now);
    return options_.player == Player::New || walkIn();
  }

  void playLive() {
    auto before = std::chrono::steady_clock::now();
    while (!window_->closeRequested() && !javaSide().exitRequested()) {
      window_->pumpEvents();
      if (server_) server_->serve();
      const auto now = std::chrono::steady_clock::now();
      const std::chrono::duration<double> passed = now - std::exchange(before, now);
      if (engine::director().advance(passed.count()) > 0) {
        window_->present();
      } else {
        std::this_thread::sleep_for(pauseBetweenFrames);
      }
    }
  }

  bool walkIn() {
    driver_.tellPlace("the walk into the game");
    return walkIntoGame(driver_);
  }

  /// On the practice server the books are kept too, and the first fault in them ends the run.
  Script::Failure playScript(std::istream& lines) {
    const std::size_t readBefore = engine::textureCache().filesReadInPlace() - driver_.picturesReadByCaptures();
    driver_.step();
    Script script(driver_, std::cout);
    const auto played = [&]() -> Script::Failure {
      if (!server_) return script.run(lines);
      addPreparedRouteCommands(script, driver_, *server_);
      Ledger ledger(driver_, *server_);
      const auto faultsIn = [&ledger]() -> Script::Failure {
        const auto faults = ledger.takeFaults();
        if (faults.empty()) return std::nullopt;
        return fmt::format("the books: {}", fmt::join(faults, "; "));
      };
      script.checkAfterEachLine(faultsIn);
      script.addCommand("restart", [&](const Script::Arguments&) -> Script::Failure {
        ledger.quitting();
        if (!relaunch()) return "the player did not get back into the game";
        ledger.relaunched();
        return std::nullopt;
      });
      if (auto failure = script.run(lines)) return failure;
      driver_.wait(1);
      ledger.close();
      return faultsIn();
    };
    Script::Failure failure = played();
    // The storage may take tens of milliseconds to sync a file: the game leaves its files to the disk writer.
    const engine::files::DiskWork disk = engine::files::mainThreadDiskWork();
    engine::flushLog();
    fmt::print(stderr,
               "The longest frame of the game's own work (main thread's processor time): {:.2f} ms, at {}; {} picture "
               "files read on the main thread; on the main thread, {} syncs and {} files written\n",
               driver_.longestOwnWork() * 1e3, driver_.longestOwnWorkPlace(),
               picturesReadInEarlierLaunches_ + engine::textureCache().filesReadInPlace() -
                   driver_.picturesReadByCaptures() - readBefore,
               disk.syncs, disk.files);
    return failure;
  }

 private:
  /// A virtual clock starts at `now`, by default at the start of every script.
  void launch(engine::Size size, std::optional<double> now = std::nullopt) {
    NativeEntry::setFolders(options_.resources, options_.data);
    chooseLoginService(options_);
    javaSide().account.userId = nameOf(options_.player);
    javaSide().device.channel = options_.channel;
    if (options_.script) {
      Driver::startVirtualClock();
      if (now) engine::wallClock().set(*now);
      // The script's frames, the walk into the game among them, are timed on the main thread's processor clock, which
      // other programs do not add to.
      engine::DriverClock::countThreadTime(true);
    }
    if (window_) {
      engine::audio().setOutput(openSpeaker());
      window_->onMinimised = [](bool away) { away ? NativeEntry::enterBackground() : NativeEntry::enterForeground(); };
    }
    NativeEntry::init(window_ ? window_->pixelSize() : size);
    connectDriver();
  }

  void chooseLoginService(const Options& options) {
    LaunchSettings& settings = launchSettings();
    if (options.loginHost) {
      settings.loginServiceHost = options.loginHost->host;
      settings.loginPort = options.loginHost->port.value_or(settings.loginPort);
      return;
    }
    server_.emplace(ServerOptions{.player = options.player,
                                  .dataFolder = options.data / "practice-server",
                                  .signingConstant = settings.signingConstant});
    settings.loginServiceHost = PracticeServer::host;
    settings.loginPort = server_->webPort();
  }

  void connectDriver() {
    if (picturesReadToTell()) driver_.tellPicturesRead(std::cerr);
    driver_.waitFor(http::busy, "the web requests");
    if (server_) {
      driver_.waitFor([this] { return server_->settle(); }, "the practice server");
      driver_.countProgress([this] { return server_->progress(); });
    }
    if (!window_) return;
    driver_.showFramesWith([this] {
      window_->pumpEvents();
      if (!window_->closeRequested()) window_->present();
    });
  }

  const Options options_;
  std::unique_ptr<Window> window_;
  std::optional<PracticeServer> server_;
  Driver driver_;
  std::size_t picturesReadInEarlierLaunches_ = 0;
};

int play(const Options& options) {
  std::error_code error;
  if (!std::filesystem::is_directory(options.resources, error)) {
    return fail(fmt::format("there are no resources in {}", options.resources.string()));
  }
  std::filesystem::create_directories(options.data, error);
  if (error) return fail(fmt::format("cannot make {}: {}", options.data.string(), error.message()));

  std::ifstream scriptFile;
  if (options.script && options.script != "-") {
    scriptFile.open(*options.script);
    if (!scriptFile) return fail(fmt::format("cannot read {}", *options.script));
  }

  std::unique_ptr<Window> window;
  if (!options.headless) {
    if (!Window::hasDisplay()) return fail("there is no display to open a window on; try --headless");
    window = Window::open("Stormrank", options.size);
    if (!window) return fail("cannot open a window; try --headless");
  }

  Host host(options, std::move(window));
  // Somebody at the window can carry on by hand from wherever the walk ends.
  if (options.player != Player::New && !host.walkIn() && options.script) {
    return fail("the veteran did not get into the game");
  }
  if (!options.script) {
    host.playLive();
  } else if (const auto failure = host.playScript(scriptFile.is_open() ? scriptFile : std::cin)) {
    return fail(*failure);
  }
  return 0;
}

}  // namespace
}  // namespace sandbox

int main(int argc, char** argv) {
  using namespace sandbox;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = parseOptions(arguments);
  const auto* options = std::get_if<Options>(&parsed);
  if (!options) return fail(std::get<std::string>(parsed) + "; see --help", misusedStatus);
  if (!options->help) return play(*options);
  fmt::print("{}", usage());
  return 0;
}
