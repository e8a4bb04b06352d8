// The pet farm: its plots are kept, up to nine. What a new plot is, and how long a fed plot rests, are read from
// the answers in answers/pet.json, which the hooks take them out of.

#include <algorithm>
#include <functional>

#include "sandbox/server/hooks.h"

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
  plotsOf(exchange).push_back(plot);
}

void upgradePlots(Exchange& exchange) {
  changeEach(exchange,
             [](std::size_t, sfs::Object& plot) { plot.put("lv", std::min(highestLevel, plot.getOr("lv", 1) + 1)); });
}

void clearOne(Exchange& exchange) {
  const auto cleared = static_cast<std::size_t>(exchange.integer("index"));
  changeEach(exchange, [cleared](std::size_t index, sfs::Object& plot) {
    if (index == cleared) plot.put("time", 0);
  });
}

void clearAll(Exchange& exchange) {
  changeEach(exchange, [](std::size_t, sfs::Object& plot) { plot.put("time", 0); });
}

void feed(Exchange& exchange) {
  const auto fed = static_cast<std::size_t>(exchange.integer("landidx"));
  const int rest = exchange.answer.getOr("rest", 0);
  exchange.answer.erase("rest");
  changeEach(exchange, [fed, rest](std::size_t index, sfs::Object& plot) {
    if (index == fed) plot.put("time", rest);
  });
}

}  // namespace

void addPetHooks(Hooks& hooks) {
  hooks["pet.buyland"] = changing(buyPlot);
  hooks["pet.upland"] = changing(upgradePlots);
  hooks["pet.clearcd"] = changing(clearOne);
  hooks["pet1.clearallcd"] = changing(clearAll);
  hooks["pet.feed"] = changing(feed);
}

}  // namespace sandbox
