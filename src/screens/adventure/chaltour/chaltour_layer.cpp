/*
 * Draws the ladder from the client's model as a strip of cards and keeps one of them in focus.
 * init registers the listeners and then asks for the ladder; each answer reaches event_refresh,
 * which rebuilds the cards and picks the focus. Swipes go through moveRoleLayer, which starts a
 * slide, and moveRoleEnd, which settles the buttons, the figures and the win rate once it is over.
 * heroPositions_ and cards_ run in parallel by card position, which is neither the stage number
 * nor the place in the server's list.
 */
#include "screens/adventure/chaltour/chaltour_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>

#include "app/global_event.h"
#include "client/chaltour/chaltour_requests.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/scene/director.h"
#include "screens/adventure/chaltour/chaltour_cards.h"
#include "ui/list/clip_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/staged_build.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

constexpr int playersHero = 1;
/// In points, as the layout's.
constexpr float spacing = 200, raise = 30;
// Also the wait before init asks for the ladder.
constexpr float slideSeconds = 0.5f;
// The glow's tag has the same value as a card's figureTag, but the glow hangs on the box button
// and the figures on the cards, so the two never meet.
constexpr int checkTag = 1000, boxGlowTag = 100;
constexpr Size checkArea{180, 200};
constexpr Color attemptsColor{253, 218, 9}, marqueeColor{0, 255, 185};
constexpr int marqueeSize = 20;
// The turn has to equal the move plus the rest, 1.5 + 2 = 3.5, or the two lines would overlap or
// leave a gap.
constexpr float marqueeTurn = 3.5f, marqueeMove = 1.5f, marqueeRest = 2;
/// The digits of the stage in focus.
constexpr std::string_view stageDigits = "16fight/num-3.png";
/// The statues out of sight that each frame after the ladder's answer stands: the rest of a full ladder take about
/// three.
constexpr int statuesAFrame = 4;

// A reference into the model, so each call sees the latest answer.
const ChalTop16Info& ladder() { return client().chaltour.chalTop16Info; }

}  // namespace

void ChalTourLayer::preload(PreloadList& list) {
  chaltourCards::preload(list);
  list.addImages({std::string(stageDigits)});
}

bool ChalTourLayer::init() {
  // The layout comes first, because the nodes looked up below are found in it.
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::ChalTour))) return false;
  Node* rateArea = node("layer_winrate");
  winRate_ = rateArea->addChild(
      ClipLayer::layerWithClipWidthHeight(static_cast<int>(rateArea->width()), static_cast<int>(rateArea->height())));
  strip_ = node("top16_bg");
  // Every redraw measures the strip's shift from this point, so shifts do not add up.
  stripStart_ = strip_->position();

  Node* head = node("btn_head");
  Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(client().getMyIntVar(var::icon));
  portrait->setScale(0.8f);
  piece::put(*head, std::move(portrait), anchor::centre, head->size().centre());
  setVisible("flag_vip", Utility::getIsVip() && client().session.chargeEnabled);
  setText("lab_vip", Utility::getVipLevel());

  bindButtons();
  // Both stay off until a ladder has come and moveRoleEnd knows whether the focused opponent is
  // the next one.
  setEnabled("btn_fight", false);
  setEnabled("btn_next", false);

  listen(event::refreshChalTourTop16, &ChalTourLayer::event_refresh);
  listen(event::refreshChalTourReward, &ChalTourLayer::event_refresh_reward);
  listen(event::refreshChalTourBox, &ChalTourLayer::event_refresh_box);
  listen(event::showRoleInfo2, &ChalTourLayer::event_showRoleInfo);
  listen(event::chalTourNotData, &ChalTourLayer::event_not_data);
  // Not enough money never reaches the fight's row.
  listen(event::fail, [this] {
    // The exchange clears the flag as it reads it, so a failure withdraws a fight only if one is
    // pending, and only once. Failures of other requests pass by.
    if (std::exchange(fightAsked_, false)) withdrawFight(*this);
  });
  after("askForLadder", slideSeconds, [] { ChaltourRequests::sendChaltourGetHero(); });
  Utility::checkTeach(*this);
  return true;
}

void ChalTourLayer::bindButtons() {
  onTap("btn_close", &ChalTourLayer::handleClose);
  onTap("btn_rule", &ChalTourLayer::handleRule);
  onTap("btn_rank", &ChalTourLayer::handleRank);
  onTap("btn_get_box", &ChalTourLayer::handleGetBox);
  onTap("btn_buff", &ChalTourLayer::handleBuff);
  onTap("btn_head", &ChalTourLayer::handleHead);
  onTap("btn_skill", &ChalTourLayer::handleSkill);
  onTap("btn_fight", &ChalTourLayer::handleFight);
  onTap("btn_next", &ChalTourLayer::handleNext);
  onTap("btn_get_reward", &ChalTourLayer::handleGetReward);
}

void ChalTourLayer::handleRule() { openPopupOn(*this, LayerId::ChalTourRule); }

void ChalTourLayer::handleRank() { openPopupOn(*this, LayerId::ChalTourRank); }

void ChalTourLayer::handleGetBox() { openPopupOn(*this, LayerId::ChalTourBox); }

void ChalTourLayer::handleHead() {
  Middle::setFlurryEvent("click_bag");
  openPopupOver(*this, LayerId::Bag);
}

void ChalTourLayer::handleSkill() {
  Middle::setFlurryEvent("click_skill");
  openPopupOver(*this, LayerId::Skill);
}

void ChalTourLayer::handleCheck(int stage) { ChaltourRequests::sendChaltourGetHeroInfo(stage); }

void ChalTourLayer::event_showRoleInfo() { GlobalEvent::showRoleInfo2Layer(this); }

void ChalTourLayer::handleClose() { openScene(SceneId::Home); }

void ChalTourLayer::handleBuff() { openPopupOn(*this, LayerId::ChalTourBuff); }

// The notice's first button leads to the buffs, for a player who would rather be stronger first; its second fights.
void ChalTourLayer::handleFight() {
  showNotification({.message = word("confirmWord.plist", "chaltour_fight"),
                    .type = NotificationType::Choice,
                    .confirmWord = word("btnWord.plist", "btn_add_buff"),
                    .cancelWord = word("btnWord.plist", "btn_start_chal"),
                    .onConfirm = {*this, &ChalTourLayer::handleBuff},
                    .onCancel = {*this, &ChalTourLayer::startFight}});
}

void ChalTourLayer::startFight() {
  // Set before the request goes out, so that a failure can already be matched to it.
  fightAsked_ = true;
  askForFight(*this, SceneId::ChalTour, [this] { fightAsked_ = false; });
  ChaltourRequests::sendChaltourFight();
}

void ChalTourLayer::handleNext() {
  Utility::confirmPrice("chaltour_next", Callback::unowned(ChaltourRequests::sendChaltourNext), 0);
}

void ChalTourLayer::handleGetReward() {
  // Without a reward to collect the player gets a warning and no request is sent.
  if (!ladder().hasReward) return Utility::showWarning(word("fight16Word.plist", "reward_warning"));
  ChaltourRequests::sendChaltourRecRew();
}

// Two steps: card position to place in the server's list, then place to opponent. If the server
// lists stages 3, 1, 2, heroPositions_ is 1, 2, 0 and position 0 leads to the second entry. Null
// when either step is out of range.
const Top16User* ChalTourLayer::heroOf(int position) const {
  const int* place = findAt(heroPositions_, position);
  return place ? findAt(ladder().users, *place) : nullptr;
}

// Everything that refers to the old cards is dropped before the strip removes them: the touch area
// sits on a card, and cards_ holds bare pointers.
void ChalTourLayer::event_refresh() {
  current_ = 0;
  previous_ = 0;
  removeTouchRect(checkTag);
  heroPositions_.clear();
  cards_.clear();
  strip_->setPosition(stripStart_);
  // A slide still under way would go on shifting the new strip and then call moveRoleEnd. Since
  // that call no longer comes, moving_ is reset by hand below, or swipes would stay blocked.
  strip_->stopAllActions();
  strip_->removeAllChildren();
  moving_ = false;

  const ChalTop16Info& info = ladder();
  // A card a stage, in the order of the stages, for the first opponent that the server named on each. A stage that it
  // left out has no card, and the cards close up.
  std::vector<int> places(info.users.size());
  // Sorts places, not opponents, as the model is only read here. The stable sort keeps the
  // server's order within a stage, so unique keeps the first: stages 2, 1, 2 give places 1, 0, 2
  // and then 1, 0.
  std::iota(places.begin(), places.end(), 0);
  const auto stageOf = [&](int place) { return info.users[static_cast<std::size_t>(place)].index; };
  std::ranges::stable_sort(places, {}, stageOf);
  const auto [repeated, end] = std::ranges::unique(places, {}, stageOf);
  places.erase(repeated, end);
  for (const int place : places) {
    // The number of cards so far is the new card's position. Stages 1, 2 and 4 stand at 0, 200 and
    // 400 points from the centre.
    const Point at = strip_->size().centre() + Point{spacing * static_cast<float>(cards_.size()), 0};
    const Top16User& hero = info.users[static_cast<std::size_t>(place)];
    cards_.push_back(piece::put(*strip_, chaltourCards::createItem(hero, info.passCount), anchor::top, at));
    heroPositions_.push_back(place);
  }

  if (!cards_.empty()) {
    // Focus goes to the stage after the last one passed. If it has no card, passCount itself
    // serves as the position, held within the cards: with all 16 of 16 passed, position 15. The
    // clamp needs at least one card, which the check above ensures.
    const auto next = std::ranges::find(heroPositions_, safeAdd(info.passCount, 1), stageOf);
    current_ = next != heroPositions_.end() ? static_cast<int>(next - heroPositions_.begin())
                                            : std::clamp(info.passCount, 0, static_cast<int>(cards_.size()) - 1);
    // Moves the strip left until the focused card is in the middle: position 3 shifts it by -600.
    strip_->setPosition(stripStart_ + Point{-spacing * static_cast<float>(current_), 0});
    Node* focused = cards_[static_cast<std::size_t>(current_)];
    focused->setY(focused->y() + raise);
    // Runs before standStatuesLater, which skips cards that already have figures. As previous_ is
    // 0 here, this also stands the first card's statue when the focus is elsewhere.
    moveRoleEnd();
    standStatuesLater();
  } else {
    // An empty ladder leaves no positions for a waiting standStatues to use, and its next run then
    // ends the chain.
    unstood_.clear();
    winRate_->removeAllChildren();
    setEnabled("btn_fight", false);
    setEnabled("btn_next", false);
  }

  event_refresh_box();
  Utility::refreshLabWithNum(node("lab_battle_times"), info.surplus, attemptsColor);
  setText("lab_reward_gold", info.rewardGold);
  setText("lab_reward_repu", info.rewardRepu);
}

// The card in focus comes alive with the answer, and the statues in sight stand with it, breathing in step; the others
// stand a few a frame after it, nearest first, so that a full ladder takes no frame's whole time. A ladder drawn anew
// meanwhile takes the place of what was left.
void ChalTourLayer::standStatuesLater() {
  unstood_.clear();
  drawnFrame_ = engine::director().frameCount();
  const float windowWidth = engine::winSize().width;
  for (int position = 0; position < std::ssize(cards_); ++position) {
    if (position == current_ || stands(position)) continue;
    const Rect box = cards_[static_cast<std::size_t>(position)]->worldBox();
    // A card that shows even in part counts as in sight and gets its statue at once.
    if (box.maxX() > 0 && box.minX() < windowWidth) {
      showCard(position, false);
    } else {
      unstood_.push_back(position);
    }
  }
  // With the focus on 5, positions 1, 2 and 9 are 4, 3 and 4 away and become 2, 1, 9; the tie
  // keeps its order.
  std::ranges::stable_sort(unstood_, {}, [this](int position) { return std::abs(position - current_); });
  // standing_ means that a run of standStatues is already scheduled. That run works through the
  // new list, so a second one is not started beside it.
  if (!unstood_.empty() && !std::exchange(standing_, true)) staged::buildLater(*this, [this] { standStatues(); });
}

void ChalTourLayer::standStatues() {
  // The frame that drew a ladder anew has had its share.
  if (engine::director().frameCount() == drawnFrame_) return staged::buildLater(*this, [this] { standStatues(); });
  int stood = 0;
  // Cards that turn out to have figures leave the list without using up the frame's share of four.
  while (!unstood_.empty() && stood < statuesAFrame) {
    const int position = unstood_.front();
    unstood_.erase(unstood_.begin());
    // A slide meanwhile has brought that card into focus, or stood it as it left.
    if (position == current_ || stands(position)) continue;
    showCard(position, false);
    ++stood;
  }
  standing_ = !unstood_.empty();
  if (standing_) staged::buildLater(*this, [this] { standStatues(); });
}

// figureTag is enough for the pair too, since createCoat places both of their figures together.
bool ChalTourLayer::stands(int position) const {
  return cards_[static_cast<std::size_t>(position)]->childByTag(chaltourCards::figureTag) != nullptr;
}

// Does nothing for a position without a card or an opponent. The looks of the pair come from
// positions 14 and 15, so a ladder of 15 cards passes only the first of them.
void ChalTourLayer::showCard(int position, bool inFocus) {
  Node* const* card = findAt(cards_, position);
  const Top16User* hero = heroOf(position);
  if (!card || !hero) return;
  const int count = static_cast<int>(cards_.size());
  chaltourCards::createCoat(
      **card, *hero, inFocus, ladder().passCount,
      {.fifteenth = count >= 15 ? heroOf(14) : nullptr, .sixteenth = count >= 16 ? heroOf(15) : nullptr});
}

// Ignored during a slide, on an empty ladder and past either end. From position 4, direction -1
// leads to 5 and moves the strip 200 points to the left.
void ChalTourLayer::moveRoleLayer(int direction) {
  if (moving_ || cards_.empty()) return;
  const int last = static_cast<int>(cards_.size()) - 1;
  // A swipe to the left brings the next card in.
  const int next = current_ - direction;
  if (direction == 0 || next < 0 || next > last) return;
  previous_ = std::exchange(current_, next);
  cards_[static_cast<std::size_t>(current_)]->runAction(act::moveBy(slideSeconds, {0, raise}));
  cards_[static_cast<std::size_t>(previous_)]->runAction(act::moveBy(slideSeconds, {0, -raise}));
  strip_->runAction(act::sequence(act::moveBy(slideSeconds, {spacing * static_cast<float>(direction), 0}),
                                  act::call([this] { moveRoleEnd(); })));
  // Holds further swipes back until moveRoleEnd runs at the end of the strip's sequence.
  moving_ = true;
}

void ChalTourLayer::moveRoleEnd() {
  moving_ = false;
  const ChalTop16Info& info = ladder();
  const Top16User* hero = heroOf(current_);
  // Only the next opponent can be fought, whichever card it is on.
  const bool isNext = hero && hero->index == safeAdd(info.passCount, 1);
  // With passCount 4 only stage 5 turns the fight button on. Without an opponent both buttons go
  // off before the early return.
  setEnabled("btn_fight", isNext);
  setEnabled("btn_next", isNext && info.hasNext);
  if (!hero) return;

  showCard(current_, true);
  // The area of the card that was in focus goes first, so there is one at a time; a focus on
  // another type of opponent has none.
  removeTouchRect(checkTag);
  if (hero->type == playersHero) {
    Node& card = *cards_[static_cast<std::size_t>(current_)];
    auto area = make<Node>();
    area->setSize(checkArea);
    Node* placed = piece::put(card, std::move(area), anchor::bottom, card.size().at({0.5f, 0.9f}));
    // The stage is captured by value, so the tap does not lean on a pointer into the model's list.
    addTouchRect(placed, {.tag = checkTag}).setCallFunc([this, stage = hero->index] { handleCheck(stage); });
  }
  // The card that lost the focus turns back into a statue. Both checks keep this from undoing the
  // card just woken.
  if (previous_ != -1 && previous_ != current_) showCard(previous_, false);
  showWinRate(*hero);
}

void ChalTourLayer::showWinRate(const Top16User& hero) {
  winRate_->removeAllChildren();
  const Size clip = winRate_->size();
  const Point mark = clip.at({0.5f, 0.7f});
  // The stage whose number equals the size of the ladder shows a picture instead of its digits.
  if (hero.index == static_cast<int>(ladder().users.size())) {
    piece::put(*winRate_, Sprite::createOrEmpty(Utility::findLocalizationFile("zhong.png", folder::localization)),
               anchor::centre, mark);
  } else {
    piece::put(*winRate_,
               GlyphLabel::create(std::to_string(hero.index), Utility::getImagePath(stageDigits), {40, 44}, '0'),
               anchor::centre, mark);
  }

  // Two lines take turns: each comes in from the right, bounces to a stop in the middle, rests and goes.
  const auto addLine = [&](std::string text) {
    Label* line = winRate_->addChild(Utility::createWord(text, font::plain, marqueeSize, marqueeColor));
    // Starts just outside the right edge. In a clip 200 wide, a line of 100 starts at 250 and
    // arrive moves it by -150, to the middle at 100.
    line->setPosition(clip.at({1, 0.2f}) + Point{line->width() / 2, 0});
    return line;
  };
  Label* rate = addLine(word("fight16Word.plist", "win_rate", hero.winrate));
  Label* record = addLine(word("fight16Word.plist", "win_total", hero.wincnt, hero.totalcnt));
  const auto arrive = [&](const Label& line) {
    return act::ease(Ease::bounceOut, act::moveBy(marqueeMove, {-(clip.width + line.width()) / 2, 0}));
  };
  // Reads the position while the sequence is built, before the line has moved, so each round
  // starts from the same point.
  const auto back = [](const Label& line) { return act::place(line.position()); };
  rate->runAction(act::forever(act::sequence(arrive(*rate), act::delay(marqueeRest), act::hide(),
                                             act::delay(marqueeTurn), back(*rate), act::show())));
  record->setVisible(false);
  // Both loops last 7 seconds. The rate moves, rests and hides for 3.5; this one waits 3.5 first
  // and fills the other half.
  record->runAction(act::forever(act::sequence(act::delay(marqueeTurn), act::show(), arrive(*record),
                                               act::delay(marqueeRest), act::hide(), back(*record))));
}

void ChalTourLayer::event_refresh_box() {
  const ChalTop16Info& info = ladder();
  Sprite* box = node<Sprite>("btn_get_box");
  if (info.boxReady) {
    Utility::createAlertLightAct(box, anchor::centre, boxGlowTag, 1.5f);
  } else {
    box->removeChildByTag(boxGlowTag);
  }
  // Without a count the text is emptied and the box keeps its picture.
  if (info.beatCount < 1) return setText("lab_box_word", "");

  setText("lab_box_word", word("fight16Word.plist", "getbox_limit1", info.beatCount));
  // The box's number is the place of its win count in the configuration plus one: a match at index
  // 2 shows bao-3.png. Without a match the picture stays.
  for (std::size_t i = 0; i < g_chaltour_vWinCount.size(); ++i) {
    if (g_chaltour_vWinCount[i] == info.beatCount) {
      box->setPicture(Utility::getImagePath(fmt::format("16fight/bao-{}.png", i + 1)));
    }
  }
}

void ChalTourLayer::event_refresh_reward() {
  const ChalTop16Info& info = ladder();
  const bool goldShown = info.claimedGold >= 1;
  if (goldShown) Utility::showGetItem(RewardType::Gold, info.claimedGold);
  // The last argument is 1 only when the gold notice came first, and 0 when reputation is shown
  // alone.
  if (info.claimedRepu > 0) Utility::showGetItem(RewardType::Reputation, info.claimedRepu, goldShown ? 1 : 0);
  setText("lab_reward_gold", info.rewardGold);
  setText("lab_reward_repu", info.rewardRepu);
}

void ChalTourLayer::event_not_data() {
  Utility::showWarningCallFunWithKey("chal_tour_no_data", {*this, &ChalTourLayer::handleClose});
}

void ChalTourLayer::onTouchBegan(const Touch& touch) {
  // Decided once, when the finger comes down; the moves that follow only read it.
  swipes_ = !getTouchWithPoint(touch.location);
  swipe_ = 0;
  UILayer::onTouchBegan(touch);
}

void ChalTourLayer::onTouchMoved(const Touch& touch) {
  UILayer::onTouchMoved(touch);
  // A finger that rests moves nowhere, and keeps the direction that it had.
  if (swipes_ && touch.delta().x != 0) swipe_ = touch.delta().x;
}

void ChalTourLayer::onTouchEnded(const Touch& touch) {
  UILayer::onTouchEnded(touch);
  // A tap leaves swipe_ at 0 and moves nothing. However long the swipe, it moves one card.
  if (swipe_ > 0) moveRoleLayer(1);
  if (swipe_ < 0) moveRoleLayer(-1);
  swipe_ = 0;
}
