#include "screens/home/forge/forge_routes.h"

#include "screens/home/forge/forge_choose_gem_layer.h"
#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"
#include "screens/home/forge/forge_level_help_layer.h"
#include "screens/home/forge/forge_new_layer.h"
#include "ui/router/route_table.h"

namespace {

template <class Dialog, class Question>
Owned<UILayer> ask(const RouteArgument& argument) {
  const auto* question = argument.get<Question>();
  return createScreen<Dialog>(question ? *question : Question());
}

}  // namespace

void addForgeRoutes(RouteTable& routes) {
  routes.add(LayerId::Forge, [](const RouteArgument& father) { return createScreen<ForgeNewLayer>(father.screen()); });
  routes.add(LayerId::ForgeChooseGem, ask<ForgeChooseGemLayer, GemQuestion>);
  routes.add(LayerId::ForgeGemQuickSynConfirm, ask<ForgeGemQuickSynConfirmLayer, QuickSynthesisQuestion>);
  routes.add(LayerId::ForgeLevelHelp, [](const RouteArgument& topic) {
    return createScreen<ForgeLevelHelpLayer>(static_cast<SynthesisTopic>(topic.integer()));
  });
}
