#pragma once

#include <string_view>

#include "client/session/net_status.h"

/// The names under which the sign-in holds the waiting overlay.
namespace waitFor {
inline constexpr std::string_view connection = "connect";
inline constexpr std::string_view roleList = "get_rolelist";
}  // namespace waitFor

// The sign-in as a state machine: what each event of the connection means, given what the client was trying to do.
namespace NetPort {

void onConnection(NetStatus status);
void onConnectionFailed(NetStatus status);
void onConnectionResume(NetStatus status);
void onConnectionLost(NetStatus status, std::string_view reason);
void onLoginError(NetStatus status, std::string_view message);
void onLogout(NetStatus status);

/// Why the player is asked to connect again.
enum class Outage { Lost, Unreachable };
/// A box whose one button reconnects. While one is on show, no second is added.
void showRetryBox(Outage outage);

void dealRetryConnectToGameServer();

/// From the connect to the answer of "sys.init", the entry into the game has as long as the overlay of the connect.
/// Should it take longer, the player is offered to connect again.
void watchEntry();
/// The entry is over, or has failed in a way that is told already.
void stopWatchingEntry();

}  // namespace NetPort
