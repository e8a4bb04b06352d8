/*
 * Ties the pop-ups about fighters and skills to their layouts, preloads and sample arguments, and
 * supplies the functions that build the pop-ups about items, glyphs, amulets and souls. Layouts
 * that depend on `openPetEvolve` are given as functions, so the flag is read when a layout is
 * asked for and not at registration.
 */
#include "screens/home/details/details_routes.h"

#include <string>

#include "client/bag/positions.h"
#include "client/battle/battle.h"
#include "client/battle/battle_hero.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "core/config/wizard_tables.h"
#include "screens/home/details/coat_evo_skill_info_layer.h"
#include "screens/home/details/item_info_layer.h"
#include "screens/home/details/item_show_card.h"
#include "screens/home/details/pet_skill_info_layer.h"
#include "screens/home/details/relic_info_layers.h"
#include "screens/home/details/role_info_layers.h"
#include "screens/home/details/skill_info_layers.h"
#include "ui/router/route_table.h"

void addDetailsRoutes(RouteTable& routes) {
  routes.add<RoleInfoLayer>(LayerId::RoleInfo)
      .layout("info_npc4.map")
      .sample({.answers = {{"sys.checkuser"}}, .argument = [] { return client().player.inspectedUser; }});
  routes.add<RoleInfo2Layer>(LayerId::RoleInfo2)
      .layout([](const RouteSwitches&) {
        return client().systemBuff.openPetEvolve ? "info_npc_2new.map" : "info_npc_2.map";
      })
      .readsAhead(RoleInfo2Layer::preload)
      .preloads(RoleInfo2Layer::loadSheets)
      .sample({.answers = {{"manor.userinfo"}}, .argument = [] { return client().battle.shownHero; }});
  routes.add<CoatEvoSkillInfoLayer>(LayerId::CoatEvoSkillInfo).layout("info_coatevo_skill.map").sample({.argument = [] {
    // Skill 10 belongs to the second stage of its family, so the sample also shows a later stage
    // in its list.
    return CoatEvoSkillArg{.skill = 10, .coatPos = position::coat(0)};
  }});
  routes.add<PetSkillInfoLayer>(LayerId::PetSkillInfo).layout("info_pet_skill.map").sample({.argument = [] {
    return petSkillArg{.skill = 1, .petLook = 1, .petPos = position::pet(0)};
  }});
  // The pet skill's pop-up uses this same layout file, so a change to its nodes has to suit both
  // screens.
  routes.add<WizardSkillInfoLayer>(LayerId::WizardSkillInfo).layout("info_pet_skill.map").sample({.argument = [] {
    return WizardSkillData{.skillId = 1, .level = 1, .firstEffect = 250};
  }});
  routes.add<SkillInfoLayer>(LayerId::SkillInfo)
      .layout("info_skill.map")
      .readsAhead(SkillInfoLayer::preload)
      .sample({.argument = [] { return 3; }});
  // These last two entries register a layout alone, with no screen class behind it.
  routes.addLayout(LayoutId::RoleInfoPanel, [](const RouteSwitches&) {
    return std::string(client().systemBuff.openPetEvolve ? "info_npc_3new.map" : "info_npc_3.map");
  });
  routes.addLayout(LayoutId::InfoWindow, [](const RouteSwitches&) { return "info_item.map"; });
}

// Designated initialisers must follow the order in which the struct declares its fields.
// `showCard` needs a lambda because its card is built through `createScreen`, while the others
// name a static function.
InfoPopupFactories detailPopupFactories() {
  return {
      .item = ItemInfoLayer::layerWithItem,
      .showCard = [](ItemRef item,
                     const ItemInfoOptions& options) { return createScreen<ItemShowCard>(std::move(item), options); },
      .glyph = GlyphInfoLayer::layerWithGlyph,
      .amulet = AmuletInfoLayer::layerWithAmulet,
      .soul = SoulInfoLayer::layerWithSoul};
}
