/*
 * Keeps two independent flags in one engine service. `end` leaves the speed alone, so a fast
 * choice carries over to the next battle.
 */
#include "core/battle_run.h"

#include "platform/engine/base/service.h"

namespace {

struct BattleRun {
  bool exists = false;
  bool isFast = false;
};

BattleRun& run() { return engine::service<BattleRun>(); }

}  // namespace

bool battleRun::exists() { return run().exists; }

bool battleRun::isFast() { return run().isFast; }

void battleRun::begin() { run().exists = true; }

void battleRun::end() { run().exists = false; }

void battleRun::toggleSpeed() { run().isFast = !run().isFast; }
