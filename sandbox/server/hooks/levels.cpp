// Experience and levels: an answer says how much experience it brings, the configuration what each level needs.

#include <algorithm>
#include <limits>
#include <set>

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

/// The levels that the answer's own pushes already tell of.
std::set<int> levelsToldOf(const sfs::Object& answer) {
  sfs::Array pushes = answer.getOr<sfs::Array>("!push");
  if (const auto* single = answer.get<sfs::Object>("!push")) pushes.push_back(*single);
  std::set<int> levels;
  for (const sfs::Value& push : pushes) {
    const auto levelUp = push.getOr<sfs::Object>().getOr<sfs::Object>("rec.levelup");
    for (const sfs::Value& gained : levelUp.getOr<sfs::Array>("list"))
      levels.insert(gained.getOr<sfs::Object>().getOr("level", 0));
  }
  return levels;
}

/// What "@levelGift" says of that level. A repeat is what names a value for a pattern: the gift of each level up to
/// this one, the last of them its own.
sfs::Object giftOf(Exchange& exchange, int level) {
  const sfs::Value gifts = exchange.expand(sfs::Object{{"#", level + 1}, {"as", "level"}, {"each", "@levelGift"}});
  const auto list = gifts.getOr<sfs::Array>();
  return list.empty() ? sfs::Object{} : list.back().getOr<sfs::Object>();
}

}  // namespace

void raiseLevels(Exchange& exchange) {
  sfs::Value* adding = exchange.answer.find("!add");
  sfs::Object* added = adding ? adding->get<sfs::Object>() : nullptr;
  if (!added || !added->contains("exp")) return;
  const auto system = exchange.expand("@config").getOr<sfs::Object>().getOr<sfs::Object>("system");
  const auto needs = system.getOr<sfs::Array>("exp");
  const int maxLevel = system.getOr("lvmax", 0);

  const sfs::Object& variables = exchange.role.variables;
  int level = variables.getOr("level", 1) + added->getOr("level", 0);
  long long experience = static_cast<long long>(variables.getOr("exp", 0)) + added->getOr("exp", 0);
  const std::set<int> toldOf = levelsToldOf(exchange.answer);
  sfs::Array gained;
  while (level >= 1 && level < maxLevel && static_cast<std::size_t>(level) <= needs.size()) {
    const int need = needs[static_cast<std::size_t>(level) - 1].getOr(0);
    if (need <= 0 || experience < need) break;
    experience -= need;
    ++level;
    if (toldOf.contains(level)) continue;
    sfs::Object news = giftOf(exchange, level);
    news.put("level", level);
    gained.push_back(std::move(news));
  }

  added->erase("exp");
  added->erase("level");
  exchange.set("exp", static_cast<int>(std::min<long long>(experience, std::numeric_limits<int>::max())));
  if (level != variables.getOr("level", 1)) exchange.set("level", level);
  if (!gained.empty()) exchange.push("rec.levelup", {{"list", std::move(gained)}});
}

}  // namespace sandbox
