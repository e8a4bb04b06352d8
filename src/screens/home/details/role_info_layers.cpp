/*
 * Fills three views of a fighter with figures, values and skills. RoleInfoLayer draws a
 * UserDetail, while RoleInfo2Layer and RoleInfo3Layer share showHero for a BattleHero. The static
 * preload and loadSheets of RoleInfo2Layer have no layer to ask and read the battle's shownHero,
 * whereas init draws hero_, so the pictures help only when both are the same fighter.
 * RoleInfo3Layer stays unfilled after init until initLayer or initLayerWithMyAtts is called, which
 * may happen repeatedly.
 */
#include "screens/home/details/role_info_layers.h"

#include <fmt/format.h>

#include "client/arena/honour.h"
#include "client/bag/bag.h"
#include "client/bag/worn.h"
#include "client/battle/battle.h"
#include "client/battle/battle_hero.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/home/details/fighter_sheet.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/preload.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/add_attr_info_core.h"
#include "widgets/number_texts.h"
#include "widgets/pieces.h"
#include "widgets/set_switch.h"

namespace {

// The caller decides about evolved pet skills: RoleInfo2Layer always asks for them, RoleInfo3Layer
// only from pet evolution level 1.
void showHero(UILayer& sheet, const BattleHero& hero, bool evolvedPetSkills) {
  const Attributes attributes{.hp = hero.iMaxHp,
                              .sp = hero.iMaxSp,
                              .spe = hero.iSpeed,
                              .max = hero.iMaxAttack,
                              .min = hero.iMinAttack,
                              .def = hero.iDefend,
                              .hit = hero.iHit,
                              .dod = hero.iDodge,
                              .cri = hero.iCritical,
                              .bre = hero.iBreakDef,
                              .tou = hero.iToughness};
  showFighterFigures(sheet, looksOf(hero));
  showFighterValues(sheet, {hero.sName, hero.iLevel, attributes});
  showFighterSkills(sheet, hero, {.look = hero.iPetId, .evolvedSkills = evolvedPetSkills});
}

// Looks up the coat and pet at the positions of the active set. An empty position leaves that part
// of the looks at its defaults.
FighterLooks wornLooks() {
  const int set = SetSwitch::activeSet();
  FighterLooks looks;
  if (const auto coat = client().bag.getItemByPos<EmhCoat>(position::coat(set))) {
    looks.coat = {.coatId = Utility::getHenshinCoatId(coat->iCoatId), .evolved = coat->isEvolve};
    // The evolve level counts only for an evolved coat; for others the plate gets 0, whatever the
    // item holds.
    looks.coatPlate = {coat->iUpLevel, coat->isEvolve ? coat->iEvolveLevel : 0, coat->isEvolve};
  }
  if (const auto pet = client().bag.getItemByPos<EmhPet>(position::pet(set))) {
    looks.pet = {.petId = Utility::getPetId(pet->iItemId), .petType = pet->iWeapon};
    looks.petPlate = {pet->iUpLevel, pet->iEvolveLevel};
  }
  return looks;
}

}  // namespace

bool RoleInfoLayer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::RoleInfo))) return false;
  initLayer(user_);
  Utility::checkTeach(*this);
  return true;
}

void RoleInfoLayer::initLayer(const UserDetail& user) {
  showFigure(node("role_bg"), CoatFigure{.coatId = user.icon}, {.at = {0.5f, 0.8f}, .scale = 0.7f});
  showFighterValues(*this, {user.name, user.lv, user});

  auto* insignia = node<Sprite>("sp_junxian");
  showSheetValue(insignia, Utility::getHonourRank(user.titleid), 5);
  // The picture follows maxhon while the words above follow titleid, so the two may show different
  // ranks.
  const std::string picture = fmt::format("jingjichang/r-{}.png", Utility::getHonourRank1(user.maxhon));
  Utility::resetSpriteTexture(insignia, Utility::getImagePath(picture));

  showSheetValue(node("lab_faction"), user.leaname, 10);
  showSheetValue(node("lab_win"), Utility::ceratePercentage(user.wincnt, user.totalcnt), 10);
}

void RoleInfo2Layer::preload(PreloadList& list) {
  const BattleHero& hero = client().battle.shownHero;
  list.addImages({"shadow.png", std::string(piece::badgePicture)});
  // An id below 1 means that the hero has no pet, and the two common pictures suffice. loadSheets
  // makes the same test, so both ask for the action file in the same cases.
  if (hero.iPetId < 1) return;
  std::vector<std::string> sheets;
  Utility::preLoadCurPetImages(sheets, hero.iPetId);
  list.addImages(sheets);
  // The pet stands in its action file's own parts until it is dressed in its own.
  list.addImages(Utility::readPreLoadSheetImages(Utility::petWaitActionFile(hero.iPetType)));
}

void RoleInfo2Layer::loadSheets() {
  const BattleHero& hero = client().battle.shownHero;
  if (hero.iPetId >= 1) Utility::loadActRes(Utility::petWaitActionFile(hero.iPetType));
}

bool RoleInfo2Layer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::RoleInfo2))) return false;
  showHero(*this, hero_, true);
  Utility::checkTeach(*this);
  return true;
}

bool RoleInfo3Layer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::RoleInfoPanel))) return false;
  // Lets touches pass on to what lies beneath the panel.
  setSwallowTouches(false);
  return true;
}

void RoleInfo3Layer::initLayer(const BattleHero& hero) { showHero(*this, hero, hero.iPetEvoLevel >= 1); }

// Gathers from three places: looks from the bag, values from the player's own attributes, and
// skills from the tournament's hero. The pet id comes from the looks, so the pet skills belong to
// the pet that is drawn.
void RoleInfo3Layer::initLayerWithMyAtts() {
  const FighterLooks looks = wornLooks();
  showFighterFigures(*this, looks);
  const std::string name = Utility::getCurName();
  showFighterValues(*this, {name, Utility::getCurLevel(), client().player.myAttributes, 0}).showAddInfo();
  showFighterSkills(*this, client().tour.userTourInfo.currentHero, {.look = looks.pet.petId});
}
