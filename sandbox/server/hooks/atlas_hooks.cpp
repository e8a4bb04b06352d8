#include "client/atlas/stages.h"
#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

/// Winning the next stage to clear opens the one after it.
void advance(Exchange& exchange) {
  const int record = exchange.role.variables.getOr("atlas", 0);
  if (exchange.answer.getOr("ret", 0) != 0 || exchange.request.getOr("sel", -1) != record) return;
  if (const auto next = stageAfter({record / 100, record % 100})) exchange.set("atlas", next->number());
}

}  // namespace

void addAtlasHooks(Hooks& hooks) { hooks["atlas.fight"] = advance; }

}  // namespace sandbox
