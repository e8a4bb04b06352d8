#include "screens/home/details/details_routes.h"

#include "client/battle/battle_hero.h"
#include "client/player/player.h"
#include "core/config/wizard_tables.h"
#include "screens/home/details/coat_evo_skill_info_layer.h"
#include "screens/home/details/item_info_layer.h"
#include "screens/home/details/item_show_card.h"
#include "screens/home/details/pet_skill_info_layer.h"
#include "screens/home/details/relic_info_layers.h"
#include "screens/home/details/role_info_layers.h"
#include "screens/home/details/skill_info_layers.h"
#include "ui/router/route_table.h"

namespace {

/// A card that shows the record which its opener hands over. Without one there is nothing to open.
template <class Card, class Record>
void addCard(RouteTable& routes, LayerId id) {
  routes.add(id, [](const RouteArgument& argument) {
    const Record* record = argument.get<Record>();
    Owned<Card> card = record ? createScreen<Card>() : nullptr;
    if (card) card->initLayer(*record);
    return card;
  });
}

}  // namespace

void addDetailsRoutes(RouteTable& routes) {
  addCard<RoleInfoLayer, UserDetail>(routes, LayerId::RoleInfo);
  addCard<RoleInfo2Layer, BattleHero>(routes, LayerId::RoleInfo2);
  addCard<CoatEvoSkillInfoLayer, CoatEvoSkillArg>(routes, LayerId::CoatEvoSkillInfo);
  addCard<PetSkillInfoLayer, petSkillArg>(routes, LayerId::PetSkillInfo);
  addCard<WizardSkillInfoLayer, WizardSkillData>(routes, LayerId::WizardSkillInfo);
  routes.add(LayerId::SkillInfo, [](const RouteArgument& argument) {
    auto card = createScreen<SkillInfoLayer>();
    if (card) card->initLayer(argument.integer());
    return card;
  });
}

InfoPopupFactories detailPopupFactories() {
  return {
      .item = ItemInfoLayer::layerWithItem,
      .showCard = [](ItemRef item,
                     const ItemInfoOptions& options) { return createScreen<ItemShowCard>(std::move(item), options); },
      .glyph = GlyphInfoLayer::layerWithGlyph,
      .amulet = AmuletInfoLayer::layerWithAmulet,
      .soul = SoulInfoLayer::layerWithSoul};
}
