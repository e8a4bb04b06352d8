#include "screens/home/details/details_routes.h"

#include "client/bag/positions.h"
#include "client/battle/battle.h"
#include "client/battle/battle_hero.h"
#include "client/client.h"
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

/// A card that shows the record which its opener hands over, as it is at the opening. The same cards are also
/// filled again and again by screens that hold them.
template <class Card, class Record>
class ShownCard : public Card {
 public:
  using Argument = Record;

  explicit ShownCard(Record record) : record_(std::move(record)) {}
  bool init() override {
    if (!Card::init()) return false;
    this->initLayer(record_);
    return true;
  }

 private:
  Record record_;
};

}  // namespace

void addDetailsRoutes(RouteTable& routes) {
  routes.add<ShownCard<RoleInfoLayer, UserDetail>>(LayerId::RoleInfo)
      .sample({.answers = {{"sys.checkuser"}}, .argument = [] { return client().player.inspectedUser; }});
  routes.add<ShownCard<RoleInfo2Layer, BattleHero>>(LayerId::RoleInfo2)
      .sample({.answers = {{"manor.userinfo"}}, .argument = [] { return client().battle.shownHero; }});
  routes.add<ShownCard<CoatEvoSkillInfoLayer, CoatEvoSkillArg>>(LayerId::CoatEvoSkillInfo).sample({.argument = [] {
    return CoatEvoSkillArg{.skill = 10, .coatPos = position::coat(0)};
  }});
  routes.add<ShownCard<PetSkillInfoLayer, petSkillArg>>(LayerId::PetSkillInfo).sample({.argument = [] {
    return petSkillArg{.skill = 1, .petLook = 1, .petPos = position::pet(0)};
  }});
  routes.add<ShownCard<WizardSkillInfoLayer, WizardSkillData>>(LayerId::WizardSkillInfo).sample({.argument = [] {
    return WizardSkillData{.skillId = 1, .level = 1, .firstEffect = 250};
  }});
  routes.add<ShownCard<SkillInfoLayer, int>>(LayerId::SkillInfo).sample({.argument = [] { return 3; }});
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
