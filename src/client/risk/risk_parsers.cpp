/*
 * Copies the server's account of the player's run and of the running boost into model().risk. Both
 * functions write into the existing objects field by field instead of replacing them, and
 * countdowns go through updateCountdown.
 */
#include "client/risk/risk_parsers.h"

#include "client/client.h"
#include "client/countdown_parser.h"
#include "client/risk/risk.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"

void NetPort::updateRiskInfo(const Reply& info) {
  RiskInfo& run = model().risk.riskInfo;
  info.update(key::risk, run.risk);
  info.update(key::rob, run.rob);
  info.update(key::refresh, run.refresh);
  info.update(key::speedUp, run.speedup);
  info.update(key::ride, run.ride);
  info.update(key::bless, run.bless);
  updateCountdown(info, key::riskCd, run.riskcd);
  updateCountdown(info, key::robCd, run.robcd);
}

void NetPort::updateRiskBoostInfo(const Reply& boost) {
  RiskBoostInfo& running = model().risk.riskBoostInfo;
  if (!boost) {
    // Only the id is reset, and the name and countdown of the last booster stay behind. Readers
    // must therefore test uid for 0 before they use the other fields.
    running.uid = 0;
    return;
  }
  boost.update(key::uid, running.uid);
  boost.update(key::name, running.name);
  // The list of several boosters in the same struct is not touched here.
  updateCountdown(boost, key::time, running.time);
}
