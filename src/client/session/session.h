#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"
#include "client/session/net_status.h"
#include "core/store/accounts.h"

enum class ServerStatus { Open = 0, Closed = 1, NotOpen = 3, Maintenance = 4, Hidden = 5 };

/// A build for players: hidden servers are not listed, and those under maintenance are not entered.
inline constexpr bool g_isHandleHideServer = true;

struct ServerInfo {
  int id = 0;
  std::string name;
  std::string address;
  int port = 0;
  std::string gameZone;                      ///< "zname"
  std::string registerZone;                  ///< "rzone"
  int playersOnline = 0;                     ///< "ccu"
  ServerStatus status = ServerStatus::Open;  ///< the server may send values that have no name
  bool isDefault = false;
};

/// One role of the account.
struct RoleInfo {
  int userId = 0;
  std::string name;
  std::string password;
  int serverId = 0;
};

/// The last login of this device, as the record "info" keeps it.
using AccountInfo = LastLogin;

/// Which top-level screen runs.
enum class SceneState { None = -1, Initialising = 0, MainMenu = 1, Home = 2, CreateRole = 3, StageMap = 5 };

/// The account, the servers and the role being played.
struct SessionState : ModelState {
  NetStatus netStatus = NetStatus::None;  ///< set through `model().setNetStatus`
  SceneState sceneState = SceneState::Initialising;
  int loginScreenId = -1;             ///< scene id of the sign-in screen on show; -1 for none
  bool accountLoggedIn = false;       ///< the login service has accepted the account
  bool facebookLoginPending = false;  ///< the next tick fires "facebook_login_success"

  std::vector<ServerInfo> servers;
  std::vector<RoleInfo> accountRoles;  ///< on every server
  AccountInfo accountInfo;

  // The server and role being entered or played.
  int loginServerId = 0;
  int iCurUid = 0;  ///< the user id of the role being played; 0 before the first login
  std::string roleLoginId;
  std::string roleLoginPassword;
  std::pair<int, int> roleInModel;  ///< server and user id of the role that the model describes
  /// The server of the role that signed in last, to which the game returns after the background.
  int loginRoleServerId = 0;

  // What happens once a run.
  bool isAutoLogined = false;  ///< the first role list has led to the last role, or to the menu
  int loginStatue = 0;         ///< 1 from the first completed sign-in on

  // The user id and token of an app store's own sign-in; empty on this platform.
  std::string s360uid;
  std::string s360token;

  // The role being created.
  int createRoleKind = 0;  ///< the coat chosen
  std::string createRoleName;

  // What the completed sign-in leaves for the screens that come after it.
  bool initRole = false;          ///< a role has been entered, and the helper centre has not yet noticed
  bool isPromptRegister = false;  ///< the home screen may suggest registering an account

  // Both are set while an advertising banner is up, which on this platform is never.
  bool adBannerLoaded = false;
  bool adBannerShown = false;

  // Switches that come with the server list.
  bool chargeEnabled = true;  ///< purchases and every paid offer are shown: "isapptest" is 0
  bool rateEnabled = true;    ///< "rate"
  bool glEnabled = false;     ///< "gl": the home screen shows the guide
  bool showAd = false;        ///< "showad"
  bool inviteEnabled = true;  ///< "invite"
  bool snowEnabled = false;   ///< "snow"
  int moreRecharge = 1;       ///< "morerecharge"
  int iapMode = 0;            ///< "iap"
  std::string shareUrl;       ///< "shareurl"

  /// Purchases are on and the debug display is off, as for a player of the published game.
  bool fullFeatures() const;

  Found<ServerInfo> getServerById(int id) const { return copyBy(servers, &ServerInfo::id, id); }
  /// The account's roles on one server.
  std::vector<RoleInfo> getServerRoleList(int serverId) const;
  int getAccountCountWithServerId(int serverId) const;
};

/// Whether the helper centre is the first to open since a role was entered; the next is not.
bool takeInitRole();
/// The home screen has suggested an account, and does not again until the next sign-in.
void registerPromptShown();
