/*
 * Enters the forge, its three pop-ups and the row of the gem chooser into the route table, tying
 * each id to its class and layout.
 */
#include "screens/home/forge/forge_routes.h"

#include "screens/home/forge/forge_choose_gem_layer.h"
#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"
#include "screens/home/forge/forge_level_help_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "screens/home/items/worn_slots.h"
#include "ui/router/route_table.h"

void addForgeRoutes(RouteTable& routes) {
  // The layout depends on the `gemFuse` switch, and `FusionView` copes with the map that lacks its
  // rows.
  routes.add<ForgeNewLayer>(LayerId::Forge)
      .layout([](const RouteSwitches& switches) { return switches.gemFuse ? "forge_new2.map" : "forge_new.map"; })
      .readsAhead(ForgeNewLayer::preload);
  // The sample is a default question: primary colours, a highest level of 0, nothing taken and no
  // callback.
  routes.add<ForgeChooseGemLayer>(LayerId::ForgeChooseGem).layout("forge_choose_gem.map").sample({.argument = [] {
    return GemQuestion();
  }});
  // A bare layout without a layer class, which `ForgeChooseGemLayer` looks up for each entry.
  routes.addLayout(LayoutId::ForgeGemRow, [](const RouteSwitches&) { return "forge_choose_gem_item.map"; });
  routes.add<ForgeGemQuickSynConfirmLayer>(LayerId::ForgeGemQuickSynConfirm)
      .layout("forge_quick_syn_confirm.map")
      .sample({.argument = [] { return QuickSynthesisQuestion(); }});
  routes.add<ForgeLevelHelpLayer>(LayerId::ForgeLevelHelp).layout("forge_level_help.map").sample({.argument = [] {
    // Value initialisation gives 0, which is `Coats`.
    return SynthesisTopic();
  }});
}
