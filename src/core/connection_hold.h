#pragma once

/// Whether going to the background may drop the connection to the game server. It may not while a payment, a sign-in,
/// a battle or a loading scene holds it; each of these holds it as it starts and releases it as it ends.
namespace connectionHold {

bool mayDrop();
void hold();
void release();

}  // namespace connectionHold
