// The slaves that the veteran keeps: a catch adds the one that its answer names, a release takes one out, and
// torture and comfort mark one. Whom each catch brings is answer data (answers/slave.json and duels.json).

#include <functional>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

sfs::Array& keptSlaves(Exchange& exchange) { return exchange.keptList("slaves"); }

/// Runs `change` on the kept slave whom the request names, and answers nothing more when there is none.
void changeNamed(Exchange& exchange, const std::function<void(sfs::Object& slave)>& change) {
  for (sfs::Value& each : keptSlaves(exchange)) {
    auto slave = each.getOr<sfs::Object>();
    if (slave.getOr("id", 0) != exchange.integer("uid")) continue;
    change(slave);
    each = slave;
    return;
  }
}

void keepCaught(Exchange& exchange) {
  const auto caught = exchange.answer.getOr<sfs::Object>("slave");
  exchange.answer.erase("slave");
  if (exchange.answer.getOr("ret", 0) == 0 && !caught.empty()) keptSlaves(exchange).push_back(caught);
}

void release(Exchange& exchange) {
  sfs::Array& slaves = keptSlaves(exchange);
  std::erase_if(slaves, [&](const sfs::Value& each) {
    return each.getOr<sfs::Object>().getOr("id", 0) == exchange.integer("uid");
  });
}

Hook marking(std::string_view flag) {
  return [flag](Exchange& exchange) { changeNamed(exchange, [flag](sfs::Object& slave) { slave.put(flag, true); }); };
}

}  // namespace

void addSlaveHooks(Hooks& hooks) {
  hooks["sla.catch"] = keepCaught;
  hooks["sla.release"] = release;
  hooks["sla.torture"] = marking("tor");
  hooks["sla.comfort"] = marking("com");
}

}  // namespace sandbox
