/*
 * Lets the player bet on a side of a tournament match, and lists the bets already made. The
 * betting pop-up keeps the chosen side and stake as indexes, prices them from the tables of the
 * match's stage, and sends the indexes once the price is confirmed. The list builds a row for each
 * bet in the client's model, and a refresh event redraws the rows of one id from that model.
 * Requests go through `tourKind()`, so the same screens serve the personal and the team
 * tournament.
 */
#include "screens/competition/tour/tour_bet_layer.h"

#include <fmt/format.h>

#include <array>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/tour.h"
#include "core/constants/events/competition.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/tour/tour_kind.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"

namespace {

// Stakes offered per match. The nodes `lab_stake`, `lab_reward`, `reward_icon` and `layer_stake`
// are numbered 0 to 2 to match, and the same index picks the entry in the price tables.
constexpr int choices = 3;
/// Until the match is known.
constexpr std::array<int, choices> m_iStake{1000, 2000, 3000};
// Like the stakes above, written by `init` and replaced in the same call when `refresh` reads the
// tables of the match's stage.
constexpr std::array<int, choices> m_iReward{100, 200, 300};
constexpr float figureScale = 0.8f, rewardIconScale = 0.45f, portraitScale = 0.35f;

/// A stage that the server does not price.
const std::vector<int> unpriced;

// The stage is the number of matches in that round, from 8 down to 1 for the final. The result is
// a reference, so the fallback has to be an object that outlives the call, which is why `unpriced`
// stands at namespace level.
const std::vector<int>& stakesOf(int stage) {
  switch (stage) {
    case 8: return g_tour_iStake8;
    case 4: return g_tour_iStake4;
    case 2: return g_tour_iStake2;
    case 1: return g_tour_iStake1;
    default: return unpriced;
  }
}

// Has to know the same stages as `stakesOf`, or a stage would show a stake beside a reward of 0.
const std::vector<int>& rewardsOf(int stage) {
  switch (stage) {
    case 8: return g_tour_iReward8;
    case 4: return g_tour_iReward4;
    case 2: return g_tour_iReward2;
    case 1: return g_tour_iReward1;
    default: return unpriced;
  }
}

// An index outside the list gives 0 rather than reading past its end, so the empty list of an
// unpriced stage gives 0 for every choice.
int entryOf(const std::vector<int>& list, int index) {
  const int* entry = findAt(list, index);
  return entry ? *entry : 0;
}

/// The places that the two sides fight for: of sixteen and eight in the first round, and so on.
std::pair<int, int> roundsOf(int stage) {
  // The first number is twice the second: stage 4 gives 8 and 4. Stage 8 has no case of its own
  // and takes the default, as does any stage not named here.
  switch (stage) {
    case 4: return {8, 4};
    case 2: return {4, 2};
    case 1: return {2, 1};
    default: return {16, 8};
  }
}

// The looks given to `Choice` in `init`. `preload` lists the same four, so a picture changed here
// is changed in both places.
constexpr std::string_view chosenSide = "world-vs/s-ya2.png", otherSide = "world-vs/s-ya1.png";
constexpr std::string_view chosenStake = "world-vs/s-pai2.png", otherStake = "world-vs/s-pai1.png";

}  // namespace

int getStake(int stage, int index) { return entryOf(stakesOf(stage), index); }

// A `rewardItem` of 0, as in the personal tournament, leaves the sprite untouched, scale included;
// otherwise the item's texture replaces the layout's and is shrunk to 0.45.
void showRewardItem(Sprite* icon) {
  const int item = tourKind().rewardItem;
  if (item == 0) return;
  Utility::resetSpriteTexture(icon, Utility::createItemIconEx(item).get());
  icon->setScale(rewardIconScale);
}
int getReward(int stage, int index) { return entryOf(rewardsOf(stage), index); }

void TourBetLayer::preload(PreloadList& list) {
  list.addImages({std::string(chosenSide), std::string(otherSide), std::string(chosenStake), std::string(otherStake)});
}

// The choices are bound before `choose` marks the starting ones, side 0 and stake 0. `refresh`
// comes after the provisional prices, so that those of the match's own stage are what remains.
bool TourBetLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourBet))) return false;
  // The callbacks only store the index; names, ids and prices are looked up from it when the bet
  // is confirmed and sent.
  sides_.bind(*this, Choice::numbered("layer_role", 0, 2), Choice::pictures(chosenSide, otherSide),
              [this](int side) { side_ = side; });
  stakes_.bind(*this, Choice::numbered("layer_stake", 0, choices), Choice::pictures(chosenStake, otherStake),
               [this](int index) { stake_ = index; });
  for (int index = 0; index < choices; ++index) {
    setText(fmt::format("lab_stake{}", index), m_iStake[static_cast<std::size_t>(index)]);
    setText(fmt::format("lab_reward{}", index), m_iReward[static_cast<std::size_t>(index)]);
    showRewardItem(node<Sprite>(fmt::format("reward_icon{}", index)));
  }
  onTap("btn_close", &TourBetLayer::handleClose);
  onTap("btn_confirm", &TourBetLayer::handleConfirmBet);
  sides_.choose(side_);
  stakes_.choose(stake_);
  refresh();
  Utility::checkTeach(*this);
  return true;
}

// Fills both sides from the match that the pop-up was opened with. It adds the figures without
// clearing their holders, so it suits the single call from `init`; a second call would put another
// figure on top of each.
void TourBetLayer::refresh() {
  const auto [more, fewer] = roundsOf(bet_.stage);
  const std::array names{bet_.name1, bet_.name2};
  const std::array icons{bet_.icon1, bet_.icon2};
  const std::array places{more, fewer};
  for (std::size_t side = 0; side < 2; ++side) {
    setText(fmt::format("lab_name{}", side), names[side]);
    Owned<ActionSprite> figure = Utility::getWaitActSpriteWithCoat(1, icons[side], true, false);
    // A negative horizontal scale mirrors the second figure, so that the two sides look in
    // opposite directions.
    figure->setScale(side == 0 ? figureScale : -figureScale, figureScale);
    figure->playAni(PlayMode::Loop);
    Utility::addChildByAnchorPos(node(fmt::format("layer_role{}", side)), std::move(figure), Point{0.5f, 0.4f});
    setText(fmt::format("lab_round{}", side), places[side]);
  }
  refreshPrice(bet_.stage);
}

void TourBetLayer::refreshPrice(int stage) {
  for (int index = 0; index < choices; ++index) {
    setText(fmt::format("lab_stake{}", index), getStake(stage, index));
    setText(fmt::format("lab_reward{}", index), getReward(stage, index));
  }
}

// Reads the price by the same stage and index as the labels, so the sum asked for is the one
// shown. The bet itself is sent from `sendCmdBet`, which is handed over as the callback.
void TourBetLayer::handleConfirmBet() {
  const int stake = getStake(bet_.stage, stake_);
  Utility::confirmPrice("confirm_bet", Cost{CostType::Gold, stake}, {*this, &TourBetLayer::sendCmdBet}, stake,
                        side_ == 0 ? bet_.name1 : bet_.name2);
}

// Sends the stake's index and not its gold: the third stake goes out as 2. The pop-up then closes
// without waiting for an answer.
void TourBetLayer::sendCmdBet() {
  tourKind().bet(bet_.stage, bet_.index, side_ == 0 ? bet_.id1 : bet_.id2, stake_);
  handleClose();
}

// The bets may be known from an earlier answer, and their players' portraits with them.
void TourMyBetLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::TourBetRow));
  list.addImages({"world-vs/k-11.png", "world-vs/k-12.png"});
  list.addFiles({Utility::findLocalizationFile("s-over.png", folder::localization),
                 Utility::findLocalizationFile("s-weijiexiao.png", folder::localization)});
  // Only a kind with a `rewardItem` needs a picture of its own here; with 0 the row keeps the one
  // in its layout.
  if (const int item = tourKind().rewardItem) list.addFiles({specialPicture(item)});
  std::vector<std::string> portraits;
  for (const TourBetRecord& bet : client().tour.myTourBets) {
    for (const int look : {bet.icon1, bet.icon2}) Utility::preLoadCurCoatImages(portraits, look, look);
  }
  list.addImages(portraits);
}

bool TourMyBetLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourMyBet))) return false;
  onTap("btn_close", &UILayer::handleClose);
  list_ = addListOver<ScrollLayer>(node("layer_scroll_bg"));
  listen(event::refreshTourMyBetReward, &TourMyBetLayer::event_refreshMyBetItem);
  // A row shows the first bet of its id, as a refresh redraws it: found once for all of them, rather than by each row
  // along the whole list.
  const std::vector<TourBetRecord>& bets = client().tour.myTourBets;
  // `try_emplace` keeps the first bet of an id and ignores later ones. With ids 7, 9, 7 the map
  // holds two entries, yet three rows are made and the first and third show the same bet. The
  // pointers lead into the model's vector, which must not change until the rows are drawn.
  std::unordered_map<int, const TourBetRecord*> firstOfId;
  firstOfId.reserve(bets.size());
  for (const TourBetRecord& bet : bets) firstOfId.try_emplace(bet.id, &bet);
  for (const TourBetRecord& bet : bets) createMyBetItem(*firstOfId.at(bet.id));
  Utility::checkTeach(*this);
  return true;
}

// A row that can't be created is left out and the others still appear. The list takes the row
// over, and `rows_` keeps a handle for later redraws.
void TourMyBetLayer::createMyBetItem(const TourBetRecord& bet) {
  auto row = createScreen<TourMyBetItemLayer>();
  if (!row) return;
  row->initLayer(bet);
  rows_.emplace_back(list_->addSubNode(std::move(row)));
}

// Goes on after a match, as several rows may share an id, and passes over handles whose row is
// gone.
void TourMyBetLayer::event_refreshMyBetItem(int id) {
  for (const Handle<TourMyBetItemLayer>& row : rows_) {
    if (row && row->betId() == id) row->initLayer(id);
  }
}

bool TourMyBetItemLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::TourBetRow))) return false;
  // Lets touches through to the scroll layer beneath, so that the list can be dragged by its rows.
  setSwallowTouches(false);
  showRewardItem(node<Sprite>("reward_icon"));
  // Kept before the label is first filled. `initLayer` overwrites the label, so a redraw needs the
  // text with its marks still in it.
  info_ = node<Label>("lab_item_info")->text();
  onTap("btn_reward", &TourMyBetItemLayer::handleReward);
  return true;
}

void TourMyBetItemLayer::initLayer(int id) {
  if (const TourBetRecord* bet = findBy(client().tour.myTourBets, &TourBetRecord::id, id)) initLayer(*bet);
}

// Runs again on each redraw, so it clears the portraits and sets the button's state afresh instead
// of relying on what the last drawing left.
void TourMyBetItemLayer::initLayer(const TourBetRecord& bet) {
  id_ = bet.id;
  // The round is the number of matches, so twice that is the number of fighters: round 4 fills in
  // 8 and 4.
  setText("lab_item_info", fillMarks(info_, bet.season, safeMultiply(bet.round, 2), bet.round));
  setText("lab_name0", bet.name1);
  setText("lab_name1", bet.name2);
  const std::array icons{bet.icon1, bet.icon2};
  for (std::size_t side = 0; side < 2; ++side) {
    Node* holder = node(fmt::format("layer_icon{}", side));
    holder->removeAllChildren();
    Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icons[side]);
    portrait->setScale(side == 0 ? portraitScale : -portraitScale, portraitScale);
    Utility::addChildInCenterPos(holder, std::move(portrait));
  }
  setVisible("flag_bet0", bet.bplayer == bet.id1);
  // Tests the first side as well, so that at most one flag shows even if both sides carry the same
  // id.
  setVisible("flag_bet1", bet.bplayer != bet.id1 && bet.bplayer == bet.id2);

  // A `win` of 0 means undecided. The button ends up in one of four states: prize taken, shown but
  // disabled; lost, hidden; undecided, shown but disabled further down; won and not yet taken,
  // enabled.
  const bool decided = bet.win != 0;
  setVisible("btn_reward", true);
  setEnabled("btn_reward", true);
  if (bet.getprize) {
    setText("lab_reward", word("btnWord.plist", "btn_get2"));
    setEnabled("btn_reward", false);
  } else if (decided && bet.win != bet.bplayer) {
    setVisible("btn_reward", false);
  }
  for (std::size_t side = 0; side < 2; ++side) {
    // While the match is undecided neither side counts as lost, and both get the same picture.
    const bool lost = decided && (side == 0 ? bet.id1 : bet.id2) != bet.win;
    Utility::resetSpriteTexture(node<Sprite>(fmt::format("layer_bet{}", side)),
                                Utility::getImagePath(lost ? "world-vs/k-12.png" : "world-vs/k-11.png"));
  }
  auto* state = node<Sprite>("flag_state");
  state->setVisible(decided || !bet.getprize);
  if (decided) {
    Utility::resetSpriteTexture(state, Utility::findLocalizationFile("s-over.png", folder::localization));
  } else if (!bet.getprize) {
    Utility::resetSpriteTexture(state, Utility::findLocalizationFile("s-weijiexiao.png", folder::localization));
    setEnabled("btn_reward", false);
  }
  // `bet.stake` is the index of the choice and `bet.round` the stage, as `sendCmdBet` sends them,
  // so the gold comes from the same tables as in the betting pop-up.
  setText("lab_gold", getStake(bet.round, bet.stake));
  setText("lab_voucher", getReward(bet.round, bet.stake));
}

void TourMyBetItemLayer::handleReward() { tourKind().getPrize(id_); }
