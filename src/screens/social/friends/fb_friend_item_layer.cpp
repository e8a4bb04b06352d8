#include "screens/social/friends/fb_friend_item_layer.h"

#include <algorithm>
#include <filesystem>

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

std::filesystem::path facebookPictureFolder() { return engine::files::writableFolder() / "facebookHead"; }

}  // namespace

std::string facebookPicturePath(std::string_view pictureId) {
  if (!isPlainFileName(pictureId)) return {};
  return (facebookPictureFolder() / (std::string(pictureId) + ".png")).string();
}

FacebookPictures::FacebookPictures() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(facebookPictureFolder(), error)) {
    if (entry.is_regular_file(error)) files_.insert(entry.path().filename().string());
  }
}

std::string FacebookPictures::pathOf(std::string_view pictureId) const {
  if (files_.empty() || !files_.contains(std::string(pictureId) + ".png")) return {};
  return facebookPicturePath(pictureId);
}

bool FBFriendItemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::FriendRow))) return false;
  friend_.selected = false;
  if (!picture_.empty()) Utility::addChildInCenterPos(node("icon_head"), Sprite::create(picture_));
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
