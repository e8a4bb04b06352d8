#include "tests/support/ui/read_ahead.h"

#include "core/lists.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "sandbox/host/driver/inspector.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"

namespace {

/// As the loaders do, it runs what the route left to later frames before it names the pictures to read.
PicturesReadAhead compare(PreloadList& list, const std::vector<Node*>& parts) {
  while (!list.runStep()) {
  }
  std::vector<std::string> read = list.imageFiles();
  for (const std::string& image : list.images()) read.push_back(Utility::getImagePath(image));
  for (const std::string& sheet : list.sheets()) read.push_back(Utility::getImagePath(sheet));

  PicturesReadAhead pictures;
  for (Node* part : parts) {
    // A part that is not there shows nothing, rather than the whole scene.
    if (!part) continue;
    for (const Sprite* sprite : sandbox::allShown<Sprite>(part)) {
      // Texts and other pictures that the game paints have no file to read.
      const std::string name = sprite->texture() ? sprite->texture()->name() : std::string();
      if (name.ends_with(".png") || name.ends_with(".jpg")) Utility::addValueToVector(pictures.shown, name);
    }
  }
  for (const std::string& picture : pictures.shown) {
    if (!Utility::contains(read, picture)) pictures.unread.push_back(picture);
  }
  return pictures;
}

}  // namespace

PicturesReadAhead picturesReadAhead(LayerId id, const std::vector<Node*>& parts) {
  PreloadList list;
  list.addLayout(routeTable().layoutOf(id));
  if (const PopupRoute* route = routeTable().find(id); route && route->readAhead) route->readAhead(list, {});
  return compare(list, parts);
}

PicturesReadAhead picturesReadAhead(SceneId id, const std::vector<Node*>& parts) {
  PreloadList list;
  list.addLayout(routeTable().layoutOf(id));
  if (const SceneRoute* route = routeTable().find(id); route && route->preload) {
    route->preload(list, SceneId::None, RouteArgument{});
  }
  return compare(list, parts);
}
