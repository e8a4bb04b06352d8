#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "client/friends/friends.h"
#include "ui/screen/ui_layer.h"

/// One friend of the social network, with a tick that chooses them for an invitation.
class FBFriendItemLayer : public UILayer {
 public:
  /// Told whether the friend is now chosen.
  using OnChoose = std::function<void(bool chosen)>;
  /// `picture` is the friend's picture file, if there is one.
  FBFriendItemLayer(FacebookFriendInfo friendInfo, OnChoose onChoose, std::string picture)
      : friend_(std::move(friendInfo)), onChoose_(std::move(onChoose)), picture_(std::move(picture)) {}
  bool init() override;

 private:
  void handleChoose();

  FacebookFriendInfo friend_;
  OnChoose onChoose_;
  std::string picture_;
};

/// The pictures that the social network gave the friends, which the Java side keeps in the writable folder. Its folder
/// is read once for a whole list, rather than looked in once a friend.
class FacebookPictures {
 public:
  FacebookPictures();
  /// Empty when the friend has none there.
  std::string pathOf(std::string_view pictureId) const;

 private:
  std::unordered_set<std::string> files_;
};

/// The picture that the social network gave the friend, kept in the writable folder; empty for an id that is not a
/// plain file name.
std::string facebookPicturePath(std::string_view pictureId);
