#include "screens/social/friends/fb_friend_item_layer.h"

#include <algorithm>

#include "core/node_geometry.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/resource/files.h"
#include "ui/router/route_table.h"

namespace {

/// The social network names its pictures; anything else could reach outside their folder.
bool isPlainFileName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

}  // namespace

std::string facebookPicturePath(std::string_view pictureId) {
  if (!isPlainFileName(pictureId)) return {};
  return (engine::files::writableFolder() / "facebookHead" / (std::string(pictureId) + ".png")).string();
}

bool FBFriendItemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::FriendRow))) return false;
  friend_.selected = false;
  if (const std::string picture = facebookPicturePath(friend_.pictureId);
      !picture.empty() && engine::files::exists(picture)) {
    Utility::addChildInCenterPos(node("icon_head"), Sprite::create(picture));
  }
  setText("lab_name", friend_.name);
  setVisible("btn_choose2", false);
  onTap("btn_choose1", &FBFriendItemLayer::handleChoose);
  return true;
}

void FBFriendItemLayer::handleChoose() {
  friend_.selected = !friend_.selected;
  setVisible("btn_choose2", friend_.selected);
  if (onChoose_) onChoose_(friend_.selected);
}
