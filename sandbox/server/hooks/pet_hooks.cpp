// The pet farm: its plots are kept, up to nine, and a fed pet is the player's own kept one. What a new plot is, how
// long a fed plot rests and what a meal gives are read from the answers in answers/pet.json, which the hooks apply.

#include <algorithm>
#include <functional>

#include "sandbox/server/hooks.h"
#include "sandbox/server/hooks/kept_items.h"

namespace sandbox {
namespace {

constexpr std::size_t mostPlots = 9;
constexpr int highestLevel = 4;
constexpr int noMorePlots = 8;

sfs::Array& plotsOf(Exchange& exchange) { return exchange.keptList("farmLand"); }

void changeEach(Exchange& exchange, const std::function<void(std::size_t index, sfs::Object& plot)>& change) {
  sfs::Array& plots = plotsOf(exchange);
  for (std::size_t index = 0; index < plots.size(); ++index) {
    auto plot = plots[index].getOr<sfs::Object>();
    change(index, plot);
    plots[index] = plot;
  }
}

/// Tells the plots as they are after the change.
Hook changing(void (*change)(Exchange&)) {
  return [change](Exchange& exchange) {
    if (!exchange.answer.contains("info")) return;
    change(exchange);
    if (exchange.answer.getOr("ret", 0) != 0) return;
    sfs::Object info = exchange.answer.getOr<sfs::Object>("info");
    info.put("land", plotsOf(exchange));
    exchange.answer.put("info", info);
  };
}

void buyPlot(Exchange& exchange) {
  const auto plot = exchange.answer.getOr<sfs::Object>("plot");
  exchange.answer.erase("plot");
  if (plotsOf(exchange).size() >= mostPlots) return exchange.refuse(noMorePlots);
  // The price goes by the plots that the farm has.
  const sfs::Value price = exchange.expand("@plotPrice", {{"plots", static_cast<int>(plotsOf(exchange).size())}});
  exchange.add("diamond", -price.getOr(0));
  plotsOf(exchange).push_back(plot);
}

void upgradePlots(Exchange& exchange) {
  changeEach(exchange,
             [](std::size_t, sfs::Object& plot) { plot.put("lv", std::min(highestLevel, plot.getOr("lv", 1) + 1)); });
}

/// A plot's rest ends for the price of what is left of it.
void clearRest(Exchange& exchange, sfs::Object& plot) {
  const int left = plot.getOr("time", 0);
  if (left <= 0) return;
  exchange.add("diamond", -exchange.expand("@plotClearingPrice", {{"time", left}}).getOr(0));
  plot.put("time", 0);
}

void clearOne(Exchange& exchange) {
  const auto cleared = static_cast<std::size_t>(exchange.integer("index"));
  changeEach(exchange, [&exchange, cleared](std::size_t index, sfs::Object& plot) {
    if (index == cleared) clearRest(exchange, plot);
  });
}

void clearAll(Exchange& exchange) {
  changeEach(exchange, [&exchange](std::size_t, sfs::Object& plot) { clearRest(exchange, plot); });
}

void feed(Exchange& exchange) {
  const auto fed = static_cast<std::size_t>(exchange.integer("landidx"));
  const sfs::Array& plots = plotsOf(exchange);
  const int plotLevel = fed < plots.size() ? plots[fed].getOr<sfs::Object>().getOr("lv", 1) : 1;
  // A position without a pet gets the sample answer's.
  if (sfs::Object* pet = itemAt(exchange, exchange.integer("petpos"))) {
    sfs::Object names = *pet;
    names.put("plot", plotLevel);
    for (const auto& [key, value] : exchange.expand("@fedPet", names).getOr<sfs::Object>()) pet->put(key, value);
    exchange.answer.put("pet", *pet);
  }
  const int rest = exchange.answer.getOr("rest", 0);
  exchange.answer.erase("rest");
  changeEach(exchange, [fed, rest](std::size_t index, sfs::Object& plot) {
    if (index == fed) plot.put("time", rest);
  });
}

/// The energy that a piece of work on a pet spends comes out of the player's own pet, whose energy the answer tells.
Hook spending(std::string_view outcome) {
  return [outcome](Exchange& exchange) {
    sfs::Object* pet = itemAt(exchange, exchange.integer("petpos"));
    if (!pet) return;  // an empty position gets the sample answer
    exchange.becomes(*pet, outcome);
    sfs::Object told = exchange.answer.getOr<sfs::Object>("pet");
    told.put("eng", (*pet)["eng"]);
    exchange.answer.put("pet", told);
  };
}

}  // namespace

void addPetHooks(Hooks& hooks) {
  hooks["pet.buyland"] = changing(buyPlot);
  hooks["pet.upland"] = changing(upgradePlots);
  hooks["pet.clearcd"] = changing(clearOne);
  hooks["pet1.clearallcd"] = changing(clearAll);
  hooks["pet.feed"] = changing(feed);
  hooks["pet.refsk"] = spending("@petRerolled");
  hooks["pet1.evorefsk"] = spending("@petEvolvedRerolled");
  hooks["pet1.evolve"] = spending("@petEvolved");
}

}  // namespace sandbox
