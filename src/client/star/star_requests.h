#pragma once

/// The star signs.
namespace StarRequests {
void sendStarInit();
void sendStarAdd(int type, bool halfPrice);
void sendStarInitRec();
void sendStarGetHp();
void sendStarRecdust(int index);
}  // namespace StarRequests
