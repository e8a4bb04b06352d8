#include "ui/router/global_scene.h"

#include "platform/engine/render/animation.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/scheduler.h"

void GlobalScene::onCleanUp() {
  Utility::dropUnusedPictures();
  // What the next scene starts from, after the drop: a pop-up that drops its pictures is too frequent to list them.
  engine::scheduler().mainThread().post([] { engine::textureCache().logContents(); });
}

void Utility::dropUnusedPictures() {
  // Removed sprites hold their pictures until their memory goes, at the end of the frame.
  engine::scheduler().mainThread().post([] {
    engine::animationCache().clear();
    engine::frameCache().dropUnused();
    engine::textureCache().dropUnused();
  });
}

Owned<Scene> Utility::createScene(Owned<Node> screen) {
  if (!screen) return nullptr;
  auto scene = make<GlobalScene>();
  scene->addChild(std::move(screen));
  return scene;
}
