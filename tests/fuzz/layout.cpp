// A layout file with its actions, built, run for a few frames and touched. It may include itself as "self.map".

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/base/log.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "ui/screen/ui_layer.h"

namespace {

/// The resource folder of this run.
struct Resources {
  Resources() {
    // mkdtemp writes the unique name over the X's in place, so the folder is read from the string
    // only after the call.
    std::string pattern = std::filesystem::temp_directory_path() / "layout-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::filesystem::create_directory(folder / "ui");
    engine::files::setResourceFolder(folder);
    engine::setLogListener([](std::string_view) {});
    engine::textureCache().add("images/box.png", engine::Image::blank(100, 60));
    // The scene is put in place and stepped once here, since each input dereferences the running
    // scene unchecked.
    engine::director().replaceScene(make<Scene>());
    engine::director().step();
  }
  ~Resources() { std::filesystem::remove_all(folder); }

  std::filesystem::path folder;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built at the first input and shared by all later ones; the folder is removed at normal exit,
  // but not after an abort.
  static const Resources resources;
  // The temporary stream closes at the end of this statement, so the file is whole before the
  // layer reads it.
  std::ofstream(resources.folder / "ui/self.map") << std::string_view(reinterpret_cast<const char*>(data), size);
  // Every input reuses one file name, so a cached parse would replay the previous input.
  engine::forgetCachedPlists();

  Scene& scene = *engine::director().runningScene();
  scene.addChild(UILayer::layerWithMapFile("self.map"));
  engine::touchDispatcher().touchBegan(0, {480, 320});
  engine::touchDispatcher().touchMoved(0, {500, 360});
  engine::touchDispatcher().touchEnded(0, {500, 360});
  for (int frame = 0; frame < 3; ++frame) engine::director().step();
  // The scene outlives the input, so its children are taken out to keep them from the next one.
  scene.removeAllChildren();
  engine::director().step();
  return 0;
}
