// The activities' lines: a claim, a purchase or a trade pays what its line asks and gives what it offers, as the
// activity's kind reads the line's items, and counts itself against the line's limit. The lines are the activity as
// its screen is told of it, which the answer names in "activity" (answers/activities.json) and the hook takes out.

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr int limitReached = 8, notAllowedNow = 13;
/// The kind of the activity whose goods come by mail.
constexpr int groupBuy = 12;

/// Which of a line's items are its price and which its goods, by the activity's kind.
struct Reading {
  std::size_t firstGood = 0;
  /// Past the end: all the rest are goods.
  std::size_t lastGood = std::string::npos;
  /// The line's "currency" and "cur" are its price.
  bool pricedApart = false;
  /// Its "rec" says whether the server allows it now.
  bool allowedByRec = false;
  /// Its "max" is how often it may be had; without, each player has it once.
  bool limitedByMax = true;
  /// Its first item is a goal of spending, which must be reached.
  bool reachesGoal = false;
};

Reading readingOf(int kind) {
  switch (kind) {
    case 1:
    case 5:
    case 10: return {.allowedByRec = true};
    case 3: return {.firstGood = std::string::npos};
    case 4:
    case 6: return {.firstGood = std::string::npos, .allowedByRec = true};
    case 7: return {.firstGood = 1, .reachesGoal = true};
    case 11: return {.pricedApart = true};
    // The goods come by mail, once enough have joined.
    case groupBuy: return {.firstGood = 1, .lastGood = 0, .allowedByRec = true, .limitedByMax = false};
    default: return {.firstGood = 1};
  }
}

/// The player's variable that a currency item stands for; empty for a thing of the bag.
std::string currencyOf(Exchange& exchange, int id) {
  return exchange.expand("@currencyOf", {{"cid", id}}).getOr<std::string>();
}

void pay(Exchange& exchange, int id, int count) {
  const std::string currency = currencyOf(exchange, id);
  currency.empty() ? void(payItems(exchange, id, count)) : exchange.add(currency, -count);
}

void give(Exchange& exchange, const sfs::Object& good, sfs::Array& gifts) {
  const std::string currency = currencyOf(exchange, good.getOr("id", 0));
  currency.empty() ? gifts.push_back(good) : exchange.add(currency, good.getOr("qty", 1));
}

/// A line of materials shows how many of each the bag holds, and is allowed while the bag holds them all and its limit
/// is not reached.
void countMaterials(Exchange& exchange, sfs::Array& lines) {
  const std::map<int, int> held = heldItems({{"bag", exchange.role.kept["bag"]}});
  for (sfs::Value& each : lines) {
    auto line = each.getOr<sfs::Object>();
    auto items = line.getOr<sfs::Array>("items");
    if (items.empty()) continue;
    bool enough = true;
    for (std::size_t index = 0; index + 1 < items.size(); ++index) {
      auto item = items[index].getOr<sfs::Object>();
      if (!currencyOf(exchange, item.getOr("id", 0)).empty()) continue;
      const auto holding = held.find(item.getOr("id", 0));
      const int count = holding == held.end() ? 0 : holding->second;
      item.put("bagqty", count);
      enough = enough && count >= item.getOr("qty", 1);
      items[index] = std::move(item);
    }
    line.put("items", std::move(items));
    line.put("rec", enough && line.getOr("cnt", 0) < line.getOr("max", 1));
    each = std::move(line);
  }
}

void countMaterialsShown(Exchange& exchange) {
  if (sfs::Value* lines = exchange.answer.find("det"); lines && lines->get<sfs::Array>()) {
    countMaterials(exchange, *lines->get<sfs::Array>());
  }
}

/// What the line becomes once claimed: a count more, and allowed again while it stays below its limit.
sfs::Object claimedLine(const sfs::Object& line, const Reading& reading) {
  const int count = line.getOr("cnt", 0) + 1;
  return {{"detid", line["detid"]}, {"cnt", count}, {"rec", reading.limitedByMax && count < line.getOr("max", 1)}};
}

bool reachesItsGoal(const sfs::Object& line) {
  const auto goal =
      line.getOr<sfs::Array>("items").empty() ? sfs::Object() : line.getOr<sfs::Array>("items")[0].getOr<sfs::Object>();
  return goal.getOr("bagqty", 0) >= goal.getOr("qty", 0);
}

void claim(Exchange& exchange) {
  const auto activity = exchange.answer.getOr<sfs::Object>("activity");
  exchange.answer.erase("activity");
  const int kind = activity.getOr("id", 0);
  auto lines = activity.getOr<sfs::Array>("det");
  if (kind == 4 || kind == 6) countMaterials(exchange, lines);
  const auto found = std::ranges::find_if(lines, [&](const sfs::Value& line) {
    return line.getOr<sfs::Object>().getOr("detid", 0) == exchange.integer("detid");
  });
  if (found == lines.end()) return;
  const auto line = found->getOr<sfs::Object>();
  const Reading reading = readingOf(kind);
  if (reading.limitedByMax && line.getOr("cnt", 0) >= line.getOr("max", 1)) return exchange.refuse(limitReached);
  if (reading.allowedByRec && !line.getOr("rec", false)) return exchange.refuse(notAllowedNow);
  if (reading.reachesGoal && !reachesItsGoal(line)) return exchange.refuse(notAllowedNow);

  const auto items = line.getOr<sfs::Array>("items");
  const std::size_t firstGood = std::min(reading.firstGood, items.empty() ? 0 : items.size() - 1);
  const std::size_t lastGood = std::min(reading.lastGood, items.size() - 1);
  sfs::Array gifts;
  if (reading.pricedApart) pay(exchange, line.getOr("currency", 0), line.getOr("cur", 0));
  for (std::size_t index = 0; index < items.size(); ++index) {
    const auto item = items[index].getOr<sfs::Object>();
    const bool isGood = index >= firstGood && index <= lastGood && !items.empty();
    if (isGood) {
      give(exchange, item, gifts);
    } else if (index < firstGood && kind != 7) {
      pay(exchange, item.getOr("id", 0), item.getOr("qty", 1));
    }
  }
  if (exchange.refused) return;
  if (!gifts.empty()) exchange.answer.put("!give", std::move(gifts));

  sfs::Object claimed = claimedLine(line, reading);
  sfs::Object kept = exchange.answer.getOr<sfs::Object>("!keep");
  kept.put(fmt::format("claim{}_{}", kind, exchange.integer("detid")), claimed);
  exchange.answer.put("!keep", std::move(kept));
  if (exchange.answer.get<sfs::Array>("det")) {
    auto told = line;
    for (const auto& [key, value] : claimed) told.put(key, value);
    exchange.answer.put("det", sfs::Array{told});
  } else {
    for (const auto& [key, value] : claimed) exchange.answer.put(key, value);
  }
}

/// A group buy lasts the game's day. Once it is over, the goods of each line that the player reserved come by mail:
/// they go where they belong, and a system mail says so, in the answer's own list of new mail or pushed. A line whose
/// goods the bag has no room for waits for a later answer.
void mailGroupBuys(Exchange& exchange, bool inTheAnswer) {
  const sfs::Value* day = exchange.role.kept.find("groupBuyDay");
  const int reservedOn = day ? day->getOr(0) : 0;
  if (!day || reservedOn >= exchange.expand("$today").getOr(0)) return;
  const auto activity = exchange.expand("@groupBuy").getOr<sfs::Object>();
  bool waiting = false;
  for (const sfs::Value& each : activity.getOr<sfs::Array>("det")) {
    const auto line = each.getOr<sfs::Object>();
    const std::string key = fmt::format("claim{}_{}", groupBuy, line.getOr("detid", 0));
    if (!exchange.role.kept.contains(key)) continue;
    const auto items = line.getOr<sfs::Array>("items");
    sfs::Array gifts;
    for (std::size_t index = readingOf(groupBuy).firstGood; index < items.size(); ++index) {
      const auto good = items[index].getOr<sfs::Object>();
      if (currencyOf(exchange, good.getOr("id", 0)).empty()) gifts.push_back(good);
    }
    if (!giveAll(exchange, gifts)) {
      waiting = true;
      continue;
    }
    for (std::size_t index = readingOf(groupBuy).firstGood; index < items.size(); ++index) {
      const auto good = items[index].getOr<sfs::Object>();
      if (const std::string currency = currencyOf(exchange, good.getOr("id", 0)); !currency.empty()) {
        exchange.add(currency, good.getOr("qty", 1));
      }
    }
    exchange.role.kept.erase(key);
    sfs::Object mail =
        exchange.expand("@groupBuyMail", {{"day", reservedOn}, {"detid", line["detid"]}}).getOr<sfs::Object>();
    if (inTheAnswer) {
      sfs::Array mails = exchange.answer.getOr<sfs::Array>("sys");
      mails.push_back(std::move(mail));
      exchange.answer.put("sys", std::move(mails));
    } else {
      exchange.push("rec.sysmsg", {{"msg", std::move(mail)}});
    }
  }
  if (!waiting) exchange.role.kept.erase("groupBuyDay");
}

}  // namespace

void addActivityHooks(Hooks& hooks) {
  for (const int kind : {3, 5, 6, 7, 8, 10, 11, 12, 13}) hooks[fmt::format("act.rec{}", kind)] = claim;
  hooks["act.rec4"] = [](Exchange& exchange) {
    claim(exchange);
    countMaterialsShown(exchange);
  };
  for (const auto command : {"act.init4", "act.getinfo4", "act.init6", "act.getinfo6"}) {
    hooks[command] = countMaterialsShown;
  }
  // The new mail at sign-in, and then what the client asks on its own: the heartbeat and the group buy's screen.
  for (const auto command : {"sys.init", "sys.getnewmsg"}) {
    hooks[command] = [](Exchange& exchange) { mailGroupBuys(exchange, true); };
  }
  hooks["test.a"] = [](Exchange& exchange) { mailGroupBuys(exchange, false); };
  // The screen of the new day shows that day's group buy, and the news of it, not the one that its opening just ended.
  for (const auto command : {"act.init12", "act.getinfo12"}) {
    hooks[command] = [](Exchange& exchange) {
      const sfs::Object kept = exchange.role.kept;
      mailGroupBuys(exchange, false);
      if (exchange.role.kept == kept) return;
      exchange.answer.put("det", exchange.expand("@groupBuy").getOr<sfs::Object>().getOr<sfs::Array>("det"));
      sfs::Array pushes;
      if (const auto* many = exchange.answer.get<sfs::Array>("!push")) pushes = *many;
      if (const auto* one = exchange.answer.get<sfs::Object>("!push")) pushes.emplace_back(*one);
      for (sfs::Value& each : pushes) {
        sfs::Object* push = each.get<sfs::Object>();
        if (push && push->contains("act.rec12")) push->put("act.rec12", exchange.expand("@rivalsReservation"));
      }
      exchange.answer.put("!push", std::move(pushes));
    };
  }
}

}  // namespace sandbox
