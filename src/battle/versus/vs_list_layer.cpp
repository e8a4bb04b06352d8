/*
 * Lists the bouts of the held team fight, one row each, with both starting heroes and a mark on
 * the loser. A bout's position in the split fight is its identity here: the row's button passes it
 * on, together with the scroll position, when the fight is played again from there.
 */
#include "battle/versus/vs_list_layer.h"

#include "battle/battle_layer.h"
#include "battle/record/bouts.h"
#include "client/client.h"
#include "core/constants/events/battle.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"

namespace {

constexpr float headScale = 0.35f;

void showHero(UILayer& row, const BattleHero& hero, Side side) {
  row.setText(sidedName("lab_name", side), hero.sName);
  const Node* place = row.node(sidedName("layer_icon", side));
  // The head becomes a sibling of the placeholder, at its depth and position, so the placeholder's
  // own scale does not affect it.
  Sprite* head = place->parent()->addChild(Utility::createCoatHeadIcon(hero.iCoatId), place->z());
  head->setPosition(place->position());
  head->setScale(side == Side::Left ? headScale : -headScale, headScale);
}

void showPicture(UILayer& row, const std::string& name, std::string_view picture) {
  row.node<Sprite>(name)->setPicture(Utility::getImagePath(picture));
  row.setVisible(name, true);
}

}  // namespace

bool VsListLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::VsList))) return false;
  setText("lab_title", word("infoWord.plist", "vs_list_title"));
  onTap("btn_close", &VsListLayer::handleClose);
  list_ = addListOver(node("layer_scroll_bg"));
  refresh();
  return true;
}

void VsListLayer::refresh() {
  int index = 0;
  // Indexes count from 0 in the order of the split, which whoever receives the chosen bout must
  // share.
  for (const BattleInfo& bout : splitBattle(client().battle.battleInfo)) addBout(bout, index++);
  if (listY_ != 0) list_->getScrollLayer()->setY(listY_);
}

void VsListLayer::addBout(const BattleInfo& bout, int index) {
  UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::TourRaceRow));
  row->setVisible("layer_reward", false);
  // The label counts from 1, so index 0 reads as the first bout.
  row->setText("lab_item_info", word("infoWord.plist", "vs_list_order", index + 1));
  for (Side side : bothSides) showHero(*row, startingHero(bout, side), side);

  const Side loser = loserOf(bout);
  showPicture(*row, sidedName("layer_bet", loser), "world-vs/k-12.png");
  showPicture(*row, sidedName("flag_result", loser), "world-vs/s-lost.png");
  row->setText("word_btncheck", word("btnWord.plist", "btn_play"));
  // The index is captured by value, since the parameter is gone by the time of a tap.
  row->onTap("btn_check", [this, index] { onBtnCheck(index); });
}

void VsListLayer::onBtnCheck(int index) {
  // The scroll position is read before the event fires, so nothing after it depends on the list.
  const ChosenBout chosen{.index = index, .listY = list_->getScrollLayer()->y()};
  fire(event::battleBoutChosen);
  playHeldFight(SceneId::LeagueWarRace, chosen);
}
