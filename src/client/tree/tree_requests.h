#pragma once

/// The wishing tree.
namespace TreeRequests {
void sendTreeInit();
void sendTreeGetInfo();
void sendTreeWater();
void sendTreeWish();
/// Collects reward 1 or 2.
void sendTreeRec(int reward);
}  // namespace TreeRequests
