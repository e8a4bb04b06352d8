#pragma once

#include <string>
#include <string_view>

#include "core/bridge/idle_hooks.h"

/// The values of `iPlatform`.
namespace platformCode {
inline constexpr int unknown = 1, phone = 3, tablet = 4;
}

/// What kind of device this is; known once `Middle::setIOSPlatform` has run at launch.
inline int iPlatform = platformCode::unknown;
/// Whether the window is a wide one, of more than 1100 points.
inline bool iPlatformType = false;

/// The one place where the game calls the Java side. A method that is missing there, or throws, never fails the
/// caller: the call is skipped and a default is answered.
namespace Middle {

// The app

/// The app's version name; "1.0" by default.
std::string getBundShortleVersion();
int getVersionCode();
int getVersionNum();
/// Always empty on this platform.
std::string getAppStoreVersion();
/// The version of the built-in resources as decimal text; empty by default.
std::string getResourcesVersion();
/// The distribution channel as decimal text; "0" by default.
std::string getChannel();
/// Whether this is channel 1156, which has words, prices and reports of its own.
bool isMorvexChannel();
void exitGame();

/// Remembers the page that `update` opens.
void setUpdateAddress(std::string address);
/// Sends the player to where a newer app can be had.
void update();

// The device

/// Fills `iPlatform` and `iPlatformType`.
void setIOSPlatform();
/// The same for the whole run. A device that has none gets the time of the first call.
std::string getDeviceId();
std::string getMacAddress();
/// The MD5 digest in hexadecimal.
std::string getStringMD5(std::string_view text);
/// Whether a network is up. When none is, the player is told so.
bool checkNetwork();
/// Keeps the screen on, or lets it sleep unless the power setting says otherwise.
void setIdleTimerDisabled(bool on);
void setIdleTimerDisabledJNI(bool on);
void openUrl(std::string_view address);
/// Shares the game on the social network. What is shared is always the same, whatever `text` says.
void screenShot(std::string_view text);

// The intro film

void playVideo();
void removeVideoPlay();

// The expansion file

void enterUncompObb();
/// -1 by default.
int getUncompObbPercentage();
void updateUncompObbPercentage(int percent);
void uncompObbComplete(bool ok);
/// Whether the file has already been unpacked.
bool readUncompObb();
void saveUncompObb(bool done);

// The publisher's account service

void loginRavo();
void logoutRavo();
bool isLoginRavo();
bool isLoginFB();
void inviteFacebookRavo(int roleId, int serverId, std::string_view roleName);
void ravoCreateFloatView(int roleId, int serverId, int level, std::string_view roleName);

// What the last sign-in reported

std::string getUseridRavo();
std::string getSignRavo();
std::string getTimestampRavo();
std::string getUserIdFB();
std::string getAccessTokenFB();
std::string getUserNameFB();

// Payment

void buyIAPRavo(int productIndex, std::string_view productId, std::string_view orderId, int roleId, int serverId,
                std::string_view roleName, int level);
/// Opens the publisher's web top-up for an order.
void moreRechargeRavo(std::string_view orderId, int roleId, int serverId, int level, std::string_view roleName);
/// Asks the game server to settle the orders that were paid but never checked.
void sendIapCheckMissPP();

// Reports that only channel 1156 wants

void renameEvent();
void createRoleEvent();
void registerEvent();
void purchaseEvent(float price);

}  // namespace Middle
