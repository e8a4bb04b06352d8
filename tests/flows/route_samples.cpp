#include "tests/flows/route_samples.h"

#include "client/atlas/atlas.h"
#include "client/bag/positions.h"
#include "client/battle/battle.h"
#include "client/items/skill_arguments.h"
#include "client/player/player.h"
#include "client/session/session.h"
#include "core/config/wizard_tables.h"
#include "ui/screen/ui_layer.h"

void RouteSamples::prepare(SceneId id) {
  switch (id) {
    case SceneId::Reconnect: client().session.accountInfo.serverId = sandbox::veteran::serverId; break;
    case SceneId::Battle: receive("bud.fight", R"({"bat": "@teamFight"})"); break;
    case SceneId::AtlasLevel:
    case SceneId::AtlasWipe:
    case SceneId::AtlasBoss:
    case SceneId::AtlasServerBoss:
      client().atlas.currentAtlasId = 1;
      client().atlas.currentLevelId = 2;
      break;
    default: break;
  }
}

RouteArgument RouteSamples::prepare(LayerId id) {
  switch (id) {
    case LayerId::LevelUp:
      client().player.levelUpRewards = {{.level = 76, .learn = 12, .master = 3, .reward = {.id = 10001, .qty = 5}}};
      return {};
    case LayerId::RoleInfo: receive("sys.checkuser"); return client().player.inspectedUser;
    case LayerId::RoleInfo2: receive("manor.userinfo"); return client().battle.shownHero;
    case LayerId::SkillInfo: return 3;
    case LayerId::CoatEvoSkillInfo: return CoatEvoSkillArg{.skill = 10, .coatPos = position::coat(0)};
    case LayerId::PetSkillInfo: return petSkillArg{.skill = 1, .petLook = 1, .petPos = position::pet(0)};
    case LayerId::WizardSkillInfo: return WizardSkillData{.skillId = 1, .level = 1, .firstEffect = 250};
    case LayerId::VsList: receive("bud.fight", R"({"bat": "@boutFight"})"); return {};
    case LayerId::AmuletRefine:
      receive("amu.upgradeinfo");
      receive("amu.getbag", R"({"list": [{"@": "amulet", "lv": 10}]})");
      return 0;
    case LayerId::GlyphCompose: receive("amu.getbag1"); return 0;
    case LayerId::ConvertSetGold: return opened(LayerId::Convert);
    case LayerId::ConvertSetDesCoat: {
      Node* converter = opened(LayerId::Convert);
      receive("equ.bagext", R"({"list": [{"@": "plainCoat", "pos": 1024}]})");
      return converter;
    }
    default: return {};
  }
}

Node* RouteSamples::opened(LayerId id) {
  open(id, prepare(id));
  const std::vector<Node*> screens = scene().children();
  const auto newest = std::find_if(screens.rbegin(), screens.rend(),
                                   [](Node* node) { return node->z() == 0 && dynamic_cast<UILayer*>(node); });
  return newest == screens.rend() ? nullptr : *newest;
}
