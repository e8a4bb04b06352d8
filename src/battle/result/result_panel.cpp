/*
 * Shows the outcome of a fight on a panel over the dimmed screen. preloadResultPanel gathers the
 * files beforehand; showResultPanel then nests the panel in a scaled holder inside the dim layer,
 * and the panel's init wires the buttons and fills either the winning or the losing half. The
 * outcome and rewards come from the BattleResult passed in, while the arena buttons also read the
 * battle in the client model. A loser's falling figure is the exception to the preloading: its
 * pictures are requested by the panel itself.
 */
#include "battle/result/result_panel.h"

#include <fmt/format.h>

#include "battle/result/fail_guide.h"
#include "battle/result/reward_rows.h"
#include "battle/result/sharing.h"
#include "battle/scene/fighter_panel.h"
#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/bag/worn.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/mail/mail.h"
#include "client/player/offers.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/action/action_call_fun.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"
#include "widgets/item_cells.h"

namespace {

constexpr Color4 dimColor{0, 0, 0, 179};
// Matches the nodes "reward0" to "reward2", as the next constant does "icon0" to "icon2".
constexpr int rewardRows = 3;
constexpr std::size_t itemCells = 3;
constexpr std::string_view hornFile = "ui-laba.act", itemCellPicture = "ui_bag/skill-kuang1.png";

void handleMsg() {
  const BattleInfo& battle = client().battle.battleInfo;
  if (battle.isMsgSent) return Utility::showWarningWithKey("battle_msg_over");
  openPopup(LayerId::WriteMail, PopupOpenStyle::Plain,
            WriteMailData{.mode = WriteMailMode::ArenaMessage, .receiverName = battle.sEnemyName});
}

// Nothing is sent here: the request goes to confirmPrice as a callback, together with its price
// and the enemy's name.
void handleShame() {
  const BattleInfo& battle = client().battle.battleInfo;
  if (battle.isShamed) return Utility::showWarningWithKey("battle_shame_over");
  Utility::confirmPrice("is_battle_shame", Callback::unowned(&ArenaRequests::sendArenaNewBattleShame),
                        client().arenaNew.shameDiamond, fmt::format("“{}”", battle.sEnemyName));
}

class ResultPanel : public UILayer {
 public:
  ResultPanel(BattleResult result, Node* dimLayer) : result_(std::move(result)), dimLayer_(dimLayer) {}
  bool init() override;

 private:
  void offerArenaButtons();
  void showLoss();
  void showLoser(int coat, int weapon);
  void showWin();
  void soundHorn(std::string_view name, bool mirrored);
  void showRewardRows();
  void showRewardItems();
  void handleShare();

  BattleResult result_;
  // Not owned. It is an ancestor of the panel, so it is there as long as the panel hangs below it.
  Node* dimLayer_;
};

bool ResultPanel::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::FightResult))) return false;
  setSwallowTouches(false);
  onTap("btn_replay", result_.onReplay);
  onTap("btn_close", result_.onClose);
  onTap("btn_next", result_.onNext);
  onTap("btn_share", &ResultPanel::handleShare);
  // The button is wired in either case and merely hidden when no next fight is offered.
  setVisible("btn_next", result_.offersNext);
  offerArenaButtons();
  listen(event::shareSuccess, [this] { dimLayer_->setVisible(true); });

  setVisible("win_layer", result_.battle.isWin);
  setVisible("fail_layer", !result_.battle.isWin);
  result_.battle.isWin ? showWin() : showLoss();
  return true;
}

// Shaming needs a won arena fight that allows revenge; a message needs only the arena. Whether the
// fight came from the arena is read from the model's battle, the rest from the result.
void ResultPanel::offerArenaButtons() {
  const bool fromArena = SceneId{client().battle.battleInfo.iBackSceneId} == SceneId::ArenaNew;
  const bool canShame = fromArena && result_.battle.isWin && result_.battle.isCanRevenge;
  if (fromArena) forgetArenaReturn();
  setVisible("btn_msg", fromArena);
  setVisible("btn_shame", canShame);
  onTap("btn_msg", handleMsg);
  onTap("btn_shame", handleShame);
  if (!canShame) return;

  // The layout has room for three buttons, so a fourth pushes them apart. Replay and shame move
  // left, message and close move right: a button at 200 with a shift of -45 ends at 155.
  constexpr std::pair<std::string_view, float> shifts[] = {
      {"btn_replay", -45}, {"btn_shame", -50}, {"btn_msg", 50}, {"btn_close", 45}};
  for (const auto& [name, shift] : shifts) node(name)->setX(node(name)->x() + shift);
}

void ResultPanel::showLoss() {
  for (std::string_view name : {"bg0", "bg1"}) Utility::setSpriteGrayTexture(node<Sprite>(name));

  // The loser falls as no fight showed him, with a weapon that may not have been read yet.
  const BattleHero& hero = result_.loser;
  const int coat = Utility::getCoatId(hero.iCoatId);
  const int weapon = Utility::getWeaponId(hero.iCoatType, hero.iWeaponId);
  PreloadList pictures;
  pictures.addActionFile(Utility::getDieActionPath(hero.iCoatType));
  pictures.addImages({ActionSprite::weaponPicture(weapon)});
  // The figure is built only once its pictures are in, which may be after this method has
  // returned. The ids are therefore captured by value, and the hero is read again from result_.
  whenPicturesRead(pictures.imageFiles(), guard([this, coat, weapon] { showLoser(coat, weapon); }));
}

// Plays the fall in a loop, as a black silhouette for the first 0.45 seconds. The figure gets its
// coat and weapon before it is coloured, so that the black is applied to the finished figure.
void ResultPanel::showLoser(int coat, int weapon) {
  constexpr float silhouetteSeconds = 0.45f;
  const BattleHero& hero = result_.loser;
  ActionSprite* loser = Utility::addChildInCenterPos(
      node("reward2"), ActionSprite::spriteWithActionFile(Utility::getDieActionPath(hero.iCoatType)));
  loser->changeCoat(coat, true, hero.iCoatLevel, hero.iCoatEvoLevel > 0);
  loser->changeWeapon(hero.iCoatType, coat, weapon);
  loser->playAni(PlayMode::Loop);
  Utility::setSpriteChildrenColorTexture(loser, engine::color::black, false);
  loser->runAction(
      act::sequence(act::delay(silhouetteSeconds), act::callWithNode(ActionCallFun::normalTextureCallFun2)));
}

void ResultPanel::showWin() {
  // The panel needs 0.25 + 0.1 + 0.1 = 0.45 seconds to pop in, so the button turns up just after.
  // Nothing here hides it when sharing is not offered; that is left to the layout.
  if (isShareOffered(result_.origin)) node("btn_share")->runAction(act::sequence(act::delay(0.5f), act::show()));
  soundHorn("win_left_horn", false);
  soundHorn("win_right_horn", true);
  showRewardRows();
  showRewardItems();
}

// The layout's node only marks the place: it is hidden, and the horn joins the same parent with
// its position and depth. The right horn is the same clip flipped by a negative scale.
void ResultPanel::soundHorn(std::string_view name, bool mirrored) {
  constexpr int blasts = 5;
  Node* marker = node(name);
  marker->setVisible(false);
  ActionSprite* horn = marker->parent()->addChild(ActionSprite::spriteWithActionFile(hornFile), marker->z());
  horn->setPosition(marker->position());
  if (mirrored) horn->setScaleX(-1);
  horn->playAni(PlayMode::Times, blasts, false);
}

void ResultPanel::showRewardRows() {
  int row = 0;
  for (BattleReward reward : rewardsOf(result_.battle, result_.origin)) {
    if (row == rewardRows) break;
    // A row is used up only when a node was really added. If the second of four rewards yields
    // none, the first, third and fourth fill rows 0, 1 and 2.
    if (Utility::addChildByAnchorPos(node(fmt::format("reward{}", row)), createReward(reward), anchor::left, {10, 0}))
      ++row;
  }
}

void ResultPanel::showRewardItems() {
  const ItemList& items = result_.battle.vItemList;
  // Items beyond the third are not shown, and cells without an item stay empty.
  for (std::size_t index = 0; index < std::min(items.size(), itemCells); ++index) {
    Sprite* cell = Utility::addChildInCenterPos(node(fmt::format("icon{}", index)),
                                                Sprite::createOrEmpty(Utility::getImagePath(itemCellPicture)));
    Utility::createItemIconInBag(cell, items[index]);
    // The item is captured by value, so a tap does not depend on the loop's reference or index.
    addTouchRect(cell).setCallFunc([item = items[index]] {
      Utility::createItemInfoLayer(nullptr, item, {.compare = true, .equipmentSet = Utility::getCurSet()});
    });
  }
}

/// The picture is of the fight, so the panel steps aside for a frame or two.
void ResultPanel::handleShare() {
  // Hides the panel along with the dimming, as it is a descendant of this layer.
  dimLayer_->setVisible(false);
  after("share", 0.1f, [this] {
    shareScreen(result_.origin);
    dimLayer_->setVisible(true);
  });
}

}  // namespace

// Follows what the panel will draw, so a new picture there belongs here too. Won fights need the
// horn, the reward icons and, if there are items, their cell; lost ones need the parts below
// instead.
void preloadResultPanel(PreloadList& list, const BattleInfo& battle, SceneId origin) {
  list.addLayout(routeTable().layoutOf(LayoutId::FightResult));
  if (!battle.isWin) {
    // A loss opens both fighters' sheets, and the advice along the bottom.
    FighterPanel::preload(list);
    return preloadFailGuide(list, origin);
  }
  list.addActionFile(hornFile);
  std::vector<std::string> icons;
  // Covers all rewards, even those past the three rows that are shown.
  for (const BattleReward reward : rewardsOf(battle, origin)) icons.push_back(rewardIcon(reward));
  list.addFiles(icons);
  if (!battle.vItemList.empty()) list.addImages({std::string(itemCellPicture)});
}

// The returned layer belongs to the screen, and removing it takes the panel along.
Node* showResultPanel(Node& screen, int z, BattleResult result) {
  ColorLayer* dimLayer = screen.addChild(ColorLayer::create(dimColor), z);
  dimLayer->setPosition(screen.toLocal({}));

  // The holder stands between the two so that the pop-in scales the panel while the dimming covers
  // the screen from the start.
  Layer* holder = dimLayer->addChild(make<Layer>());
  holder->addChild(createScreen<ResultPanel>(std::move(result), dimLayer));
  holder->setScale(0);
  holder->runAction(act::sequence(act::scaleTo(0.25f, 1.1f), act::scaleTo(0.1f, 0.9f), act::scaleTo(0.1f, 1)));
  return dimLayer;
}
