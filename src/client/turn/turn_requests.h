#pragma once

/// The lottery wheels.
namespace TurnRequests {
/// Asks for the wheels' state, once after the role enters.
void sendTurnInit();
void sendTurnGetNotice();
void sendTurnGetInfo(int wheel);
/// `choice` is the place of the way to draw in the wheel's `divineTypes`.
void sendTurnDivine(int wheel, int choice);
void sendTurnGetReward();
}  // namespace TurnRequests
