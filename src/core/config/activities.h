#pragma once

// The turn lottery, the auction and timed activities, as the server tunes them.

// Pushed at login and kept on the device.
inline int g_turn_iReqLevel = 1;
inline int g_auction_iReqLevel = 28;
inline int g_activityDrop_iReqLevel = 30;
