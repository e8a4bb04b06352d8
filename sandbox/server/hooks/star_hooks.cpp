// The star signs, which the server keeps. A fire always succeeds: it spends the stars of the sign's element, half of
// them and the sign's diamonds at half price, and the sign becomes what answers/star.json makes of a fired one.

#include <fmt/format.h>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int signIsCapped = 8;

void fire(Exchange& exchange) {
  for (sfs::Value& each : exchange.keptList("starSigns")) {
    auto sign = each.getOr<sfs::Object>();
    if (sign.getOr("type", -1) != exchange.integer("type")) continue;
    if (sign.getOr("lv", 0) >= sign.getOr("max", 0)) return exchange.refuse(signIsCapped);
    const bool halved = exchange.request.getOr("halve", false);
    const int stars = sign.getOr("dust", 0);
    exchange.add(fmt::format("star{}", sign.getOr("prop", 1)), -(halved ? stars / 2 : stars));
    if (halved) exchange.add("diamond", -sign.getOr("dia", 0));
    exchange.becomes(sign, "@firedSign");
    each = sign;
    exchange.answer.put("stars", sfs::Array{sign});
    return;
  }
}

}  // namespace

void addStarHooks(Hooks& hooks) { hooks["star.add"] = fire; }

}  // namespace sandbox
