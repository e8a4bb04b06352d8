/*
 * Takes the publisher's sign-in, sign-out and payment reports, stores what they carry in
 * `UserInfo`, and then posts a notice. Storing comes first, so that an observer of the notice can
 * read the new values.
 */
#include "core/bridge/user_system_callback.h"

#include "platform/engine/base/notification_center.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/plist.h"

namespace {

void keep(std::string& place, std::string text) {
  place = std::move(text);
  // The call holds a reference until shut-down, so `place` must be a global such as those of
  // `UserInfo`, not a local.
  engine::beforeShutDown([&place] { place.clear(); });
}

}  // namespace

namespace UserSystemCallBack {

void loginCallBack(std::string userId, std::string sign, std::string timestamp) {
  keep(UserInfo::UID, std::move(userId));
  keep(UserInfo::TOKEN, std::move(sign));
  keep(UserInfo::JSON, std::move(timestamp));
  engine::notificationCenter().post(userNotice::signedIn);
}

void logout() { engine::notificationCenter().post(userNotice::signedOut, engine::Plist()); }

void paySuccessCallBack() { engine::notificationCenter().post(userNotice::paid); }

void paySuccessCallBackByOrder(std::string orderId) {
  keep(UserInfo::order, std::move(orderId));
  engine::notificationCenter().post(userNotice::paidByOrder);
}

}  // namespace UserSystemCallBack
