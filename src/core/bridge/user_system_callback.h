#pragma once

#include <string>
#include <string_view>

/// What the publisher's account and payment service last reported.
namespace UserInfo {
/// The publisher's user id.
inline std::string UID;
/// The sign that proves the sign-in to the login service.
inline std::string TOKEN;
/// The time of the sign-in.
inline std::string JSON;
/// The order of the last payment that was reported by order.
inline std::string order;

/// What the Java side is told when it asks. The game passes both with every call that needs them, and leaves these 0.
inline constexpr int roleID = 0;
inline constexpr int serverID = 0;
}  // namespace UserInfo

/// What the call-backs post to the engine's notification centre.
namespace userNotice {
inline constexpr std::string_view signedIn = "GOOGLEPLAY_LOGIN_CALLBACK";
inline constexpr std::string_view paid = "GOOGLEPLAY_PAY_CALLBACK";
inline constexpr std::string_view paidByOrder = "GOOGLEPLAY_PAY_CALLBACK_ORDER";
inline constexpr std::string_view signedOut = "GOOGLEPLAY_LOGOUT_CALLBACK";
}  // namespace userNotice

/// The native methods of the Java class of this name, once they are on the main thread.
namespace UserSystemCallBack {

void loginCallBack(std::string userId, std::string sign, std::string timestamp);
void logout();
/// A payment that fails or is cancelled is not reported at all.
void paySuccessCallBack();
void paySuccessCallBackByOrder(std::string orderId);

}  // namespace UserSystemCallBack
