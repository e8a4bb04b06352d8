/*
 * Changes the queue pop-up's mark in the shared model, so callers need not reach into the risk
 * state.
 */
#include "client/risk/risk.h"

#include "client/client.h"

void markRiskQueueSlotsShown(bool shown) { model().risk.riskBoostQueue.showsSlots = shown; }
