#pragma once

/// Fights on the world map. A stage is its chapter times 100 plus its level.
namespace AtlasRequests {
void sendAtlasFight(int stage);
/// One fight of a sweep. Without the energy for it, the player is told so and nothing is sent.
void sendAtlasRepeatFight(int stage, bool autoSell);
void sendActAtlasFight();
}  // namespace AtlasRequests
