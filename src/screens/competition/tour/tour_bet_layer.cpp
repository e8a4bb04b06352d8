#include "screens/competition/tour/tour_bet_layer.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/tour.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/competition/tour/tour_kind.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "widgets/icons.h"

namespace {

constexpr int choices = 3;
/// Until the match is known.
constexpr std::array<int, choices> m_iStake{1000, 2000, 3000};
constexpr std::array<int, choices> m_iReward{100, 200, 300};
constexpr int teamRewardItem = 90016;
constexpr float rewardIconScale = 0.45f, figureScale = 0.8f;

const std::vector<int>* stakesOf(int stage) {
  switch (stage) {
    case 8: return &g_tour_iStake8;
    case 4: return &g_tour_iStake4;
    case 2: return &g_tour_iStake2;
    case 1: return &g_tour_iStake1;
    default: return nullptr;
  }
}

const std::vector<int>* rewardsOf(int stage) {
  switch (stage) {
    case 8: return &g_tour_iReward8;
    case 4: return &g_tour_iReward4;
    case 2: return &g_tour_iReward2;
    case 1: return &g_tour_iReward1;
    default: return nullptr;
  }
}

int entryOf(const std::vector<int>* list, int index) {
  const int* entry = list ? findAt(*list, index) : nullptr;
  return entry ? *entry : 0;
}

/// The places that the two sides fight for: of sixteen and eight in the first round, and so on.
std::pair<int, int> roundsOf(int stage) {
  switch (stage) {
    case 4: return {8, 4};
    case 2: return {4, 2};
    case 1: return {2, 1};
    default: return {16, 8};
  }
}

}  // namespace

int getStake(int stage, int index) { return entryOf(stakesOf(stage), index); }
int getReward(int stage, int index) { return entryOf(rewardsOf(stage), index); }

bool TourBetLayer::init() {
  if (!initLayerWithMapFile("world-ya.map")) return false;
  for (int side = 0; side < 2; ++side) {
    onTap(fmt::format("layer_role{}", side), [this, side] { handleChooseRole(side); });
  }
  for (int index = 0; index < choices; ++index) {
    onTap(fmt::format("layer_stake{}", index), [this, index] { handleChooseStake(index); });
    setText(fmt::format("lab_stake{}", index), m_iStake[static_cast<std::size_t>(index)]);
    setText(fmt::format("lab_reward{}", index), m_iReward[static_cast<std::size_t>(index)]);
    if (iTourType == teamTour) {
      auto* icon = node<Sprite>(fmt::format("reward_icon{}", index));
      Utility::resetSpriteTexture(icon, Utility::createItemIconEx(teamRewardItem).get());
      icon->setScale(rewardIconScale);
    }
  }
  onTap("btn_close", &TourBetLayer::handleClose);
  onTap("btn_confirm", &TourBetLayer::handleConfirmBet);
  handleChooseRole(0);
  handleChooseStake(0);
  refresh();
  Utility::checkTeach(*this);
  return true;
}

void TourBetLayer::refresh() {
  const auto [more, fewer] = roundsOf(bet_.stage);
  const std::array names{bet_.name1, bet_.name2};
  const std::array icons{bet_.icon1, bet_.icon2};
  const std::array places{more, fewer};
  for (std::size_t side = 0; side < 2; ++side) {
    setText(fmt::format("lab_name{}", side), names[side]);
    Owned<ActionSprite> figure = Utility::getWaitActSpriteWithCoat(1, icons[side], true, false);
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

void TourBetLayer::handleChooseRole(int side) {
  side_ = side;
  for (int each = 0; each < 2; ++each) {
    Utility::resetSpriteTexture(node<Sprite>(fmt::format("layer_role{}", each)),
                                Utility::getImagePath(each == side ? "world-vs/s-ya2.png" : "world-vs/s-ya1.png"));
  }
}

void TourBetLayer::handleChooseStake(int index) {
  stake_ = index;
  for (int each = 0; each < choices; ++each) {
    Utility::resetSpriteTexture(node<Sprite>(fmt::format("layer_stake{}", each)),
                                Utility::getImagePath(each == index ? "world-vs/s-pai2.png" : "world-vs/s-pai1.png"));
  }
}

void TourBetLayer::handleConfirmBet() {
  const int stake = getStake(bet_.stage, stake_);
  Utility::confirmPrice("confirm_bet", Cost{CostType::Gold, stake}, {*this, &TourBetLayer::sendCmdBet}, stake,
                        side_ == 0 ? bet_.name1 : bet_.name2);
}

void TourBetLayer::sendCmdBet() {
  tourKind().bet(bet_.stage, bet_.index, side_ == 0 ? bet_.id1 : bet_.id2, stake_);
  handleClose();
}
