#pragma once

#include <string_view>

/// The points at which other platforms plug in their analytics, advertising, stores and social services. The game
/// calls them all; on this platform they do nothing.
namespace Middle {

// Analytics and attribution

inline void setFlurryEvent(std::string_view /*event*/) {}
inline void setFlurryEvent(std::string_view /*event*/, std::string_view /*name*/, int /*value*/) {}
inline void setFlurryEvent(std::string_view /*event*/, std::string_view, int, std::string_view, int) {}
inline void setFlurryEvent(std::string_view /*event*/, std::string_view, int, std::string_view, int, std::string_view,
                           int) {}
inline void setFlurryUserID(int /*userId*/) {}
inline void setFlurryTimedEvent(std::string_view /*event*/) {}
inline void endFlurryTimedEvent(std::string_view /*event*/) {}
inline void setAppsFlyerUserID(int /*userId*/) {}
inline void setAppsFlyerLogin() {}
inline void setAppsFlyerLevelUp(int /*level*/) {}
inline void setAppsFlyerLevelCreateRole() {}
inline void setKochavaRegister() {}
inline void levelUpEvent(int /*level*/) {}

// The social network

inline void loginFB() {}
inline void logoutFB() {}
inline void getFriendListFB() {}
inline void invaiteFriendsFB() {}

// The publisher's panel and the stores

inline void initRavo() {}
inline void initIAPRavo() {}
inline void initPurchase() {}
inline void setPlatFormButtonVisible(bool /*visible*/) {}
inline void showPlatFormRavo(int /*roleId*/, int /*serverId*/, std::string_view /*roleName*/, int /*level*/) {}
inline void bind9vaneSucceed(std::string_view, std::string_view) {}

// Advertising

inline void hideInMobiBanner() {}
inline void playVungleAd(int /*placement*/) {}

// The app

inline void restartGame() {}
inline void removeDocumentFolder(std::string_view /*folder*/) {}

}  // namespace Middle
