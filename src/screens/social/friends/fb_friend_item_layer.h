#pragma once

#include <functional>

#include "client/friends/friends.h"
#include "ui/screen/ui_layer.h"

/// One friend of the social network, with a tick that chooses them for an invitation.
class FBFriendItemLayer : public UILayer {
 public:
  /// Told whether the friend is now chosen.
  using OnChoose = std::function<void(bool chosen)>;
  FBFriendItemLayer(FacebookFriendInfo friendInfo, OnChoose onChoose)
      : friend_(std::move(friendInfo)), onChoose_(std::move(onChoose)) {}
  bool init() override;

 private:
  void handleChoose();

  FacebookFriendInfo friend_;
  OnChoose onChoose_;
};

/// The picture that the social network gave the friend, kept in the writable folder; empty for an id that is not a
/// plain file name.
std::string facebookPicturePath(std::string_view pictureId);
