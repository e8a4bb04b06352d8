// Opening a layout of 200 nodes, and drawing a long list against a short one.

#include <GLES2/gl2.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/figures.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "sandbox/host/device/headless_gl.h"
#include "tests/support/ui/layout_text.h"
#include "ui/list/paged_scroll_layer.h"

namespace {

// Counts the entries that card() makes: plate, icon, button and caption. Setting divides by it, so
// a change to card() must change it too, or the layout no longer has 200 nodes.
constexpr int nodesPerCard = 4;

/// A plate with an icon and a button, which has a caption.
std::string card(int index) {
  // Built from the inside out, since each entry takes its children as finished text: the caption
  // goes into the button, then icon and button into the plate.
  const std::string caption = layoutEntry(
      "LabelTTF", {{"createMethod", "1"}, {"wordString", fmt::format("Reward {}", index)}, {"color", "{9,9,9,255}"}});
  const std::string button = layoutEntry(
      "Sprite", {{"imageFile", "box.png"}, {"var", fmt::format("btn_{}", index)}, {"touchEnable", "1"}}, caption);
  const std::string icon = layoutEntry("Sprite", {{"imageFile", "box.png"}, {"pos", "{-30,0}"}, {"scale", "0.5"}});
  // The outer braces are escaped for fmt, so card 3 gets the position {63,30}.
  return layoutEntry("Sprite", {{"imageFile", "box.png"}, {"pos", fmt::format("{{{},30}}", 60 + index)}},
                     icon + button);
}

/// A running scene, and the files of "screen.map" and "row.map".
class Setting {
 public:
  Setting() {
    std::string cards;
    // 200 / 4 gives 50 cards, numbered 0 to 49.
    for (int i = 0; i < 200 / nodesPerCard; ++i) cards += card(i);
    engine::files::write(folder_ / "ui/screen.map", layoutText(cards));
    engine::files::write(folder_ / "ui/row.map", layoutText(card(0), 400, 60));
    std::filesystem::create_directories(folder_ / "images");
    engine::writePng(engine::Image::blank(100, 60), folder_ / "images/box.png");
    engine::files::setResourceFolder(folder_);
    // scene() dereferences the running scene, so one is put in place and stepped once before a
    // benchmark can ask for it.
    engine::director().replaceScene(make<Scene>());
    engine::director().step();
  }
  // The services stop before the folder that they were pointed at is deleted.
  ~Setting() {
    engine::shutDownServices();
    std::filesystem::remove_all(folder_);
  }

  Scene& scene() const { return *engine::director().runningScene(); }

 private:
  // The process id keeps two runs at the same time out of each other's files.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("screens-bench-{}", getpid());
};

/// The time includes closing the screen again.
void openScreen(benchmark::State& state, bool readFileAnew) {
  const Setting setting;
  const auto openAndClose = [&] {
    if (readFileAnew) engine::forgetCachedPlists();
    setting.scene().addChild(UILayer::layerWithMapFile("screen.map"))->handleClose();
    // Closed screens are freed within the pass, so they do not pile up from one pass to the next.
    engine::freeRemovedNodes();
  };
  // One untimed pass takes the first-use costs. For laterOpening it also reads the layout, so that
  // the timed passes find it already cached.
  openAndClose();
  for (auto _ : state) openAndClose();
}

void firstOpening(benchmark::State& state) { openScreen(state, true); }
void laterOpening(benchmark::State& state) { openScreen(state, false); }

void listFrame(benchmark::State& state) {
  // Declared before the setting and so destroyed after it: the context still exists while the
  // setting shuts the services down.
  const sandbox::HeadlessGl gl({960, 640});
  if (!gl.ok()) return state.SkipWithError("no GL context");
  const Setting setting;
  PagedScrollLayer* list = setting.scene().addChild(PagedScrollLayer::layerWithSize({400, 600}));
  for (int i = 0; i < state.range(); ++i) list->addRow("row.map");

  const auto frame = [] {
    engine::director().step();
    engine::renderer().drawFrame();
    // Waits until the GL commands are carried out, so that the time covers the drawing and not
    // just the handing over of commands.
    glFinish();
  };
  frame();
  for (auto _ : state) frame();
}

BENCHMARK(firstOpening);
BENCHMARK(laterOpening);
// Wall time, because the main thread's processor time would leave out drawing that glFinish merely
// waits for.
BENCHMARK(listFrame)->Arg(12)->Arg(1000)->UseRealTime();

}  // namespace

// The list's limit checks that a frame's cost does not follow the number of rows: 1,000 rows are
// about 83 times as many as 12, yet the frame may take only a quarter longer.
std::vector<bench::Figure> bench::figures() {
  return {timeAtMost("A layout of 200 nodes opens, its file read anew", "firstOpening", 2e-3),
          timeAtMost("A layout of 200 nodes opens again", "laterOpening", 2e-3),
          growthAtMost("A frame of a list of 1,000 rows against one of 12", "listFrame/1000", "listFrame/12", 1.25)};
}
