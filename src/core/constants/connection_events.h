/*
 * Gives a compile-time text to each kind of report from the game-server client. Each text is
 * spelled exactly like its constant, capitals included, so a name read in the log can be searched
 * for directly in the code. Renaming a constant leaves the text as it was, and the two must be
 * changed together to keep that match.
 */
#pragma once

#include <string_view>

/// What the game-server client reports, by the names that the log uses.
namespace connectionEvent {

inline constexpr std::string_view onConnection = "onConnection";
// Losing and resuming a connection have names of their own, so neither can be mistaken for the
// first onConnection.
inline constexpr std::string_view onConnectionLost = "onConnectionLost";
inline constexpr std::string_view onConnectionResume = "onConnectionResume";
inline constexpr std::string_view onLogin = "onLogin";
inline constexpr std::string_view onLogout = "onLogout";
inline constexpr std::string_view onLoginError = "onLoginError";
inline constexpr std::string_view onUserExitRoom = "onUserExitRoom";
inline constexpr std::string_view onUserVariablesUpdate = "onUserVariablesUpdate";
inline constexpr std::string_view onBuddyListInit = "onBuddyListInit";
inline constexpr std::string_view onBuddyAdd = "onBuddyAdd";
inline constexpr std::string_view onBuddyRemove = "onBuddyRemove";
inline constexpr std::string_view onExtensionResponse = "onExtensionResponse";
inline constexpr std::string_view onRoomAdd = "onRoomAdd";
inline constexpr std::string_view onRoomRemove = "onRoomRemove";
inline constexpr std::string_view onRoomJoin = "onRoomJoin";
inline constexpr std::string_view onUserEnterRoom = "onUserEnterRoom";
inline constexpr std::string_view onUserCountChange = "onUserCountChange";
inline constexpr std::string_view onRoomVarUpdate = "onRoomVarUpdate";

}  // namespace connectionEvent
