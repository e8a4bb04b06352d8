/*
 * Sends the fight commands of the world map. A plain fight also reports its stage as an analytics
 * event, and a repeat goes out only after the energy check.
 */
#include "client/atlas/atlas_requests.h"

#include "client/player/costs.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/config/adventure.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/common.h"

// Chapter 3, level 7 travels as 307.
void AtlasRequests::sendAtlasFight(int stage) {
  Middle::setFlurryEvent("atlas_fight", "stage", stage);
  send(cmd::atlasFight, {{key::sel, stage}});
}

void AtlasRequests::sendAtlasRepeatFight(int stage, bool autoSell) {
  if (!Utility::isCanSendCmd(CostType::Energy, g_atlas_iEnergyLevel)) return;
  send(cmd::atlasRepFight, {{key::sel, stage}, {key::sell, autoSell}});
}

void AtlasRequests::sendActAtlasFight() { send(cmd::atlasActFight); }
