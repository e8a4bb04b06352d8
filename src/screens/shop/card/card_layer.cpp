/*
 * Runs a page of face-down cards on which the player spends draws. A tap notes the card and asks
 * the server; the answer's event then turns that card, lays the rewards and the factor on it and
 * marks the page busy. While it is busy, taps on cards draw nothing, and a touch that ends late
 * enough turns the card back and frees the page. The chosen index and the busy flag tie request,
 * answer and turning back together, and the amounts come from the client's shared card data.
 */
#include "screens/shop/card/card_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "client/card/card.h"
#include "client/card/card_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/constants/resources.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/ticking_labels.h"

namespace {

// Counted from the arrival of the draw's answer, not from the tap.
constexpr float faceUpSeconds = 2;
// Must stay below faceUpSeconds, or a touch could clear the card before its rewards have appeared.
constexpr float revealDelay = 1;
constexpr float secondGlowDelay = 0.7f;
constexpr Color timesColor{255, 188, 0};
constexpr Color ruleColor{254, 229, 202};
constexpr Size factorCell{56, 78};

/// The order in which a card shows what it gave; the stars come last.
constexpr std::array<std::pair<RewardType, int CardReward::*>, 5> cardRewardOrder{{
    {RewardType::Gold, &CardReward::gold},
    {RewardType::Diamond, &CardReward::diam},
    {RewardType::Energy, &CardReward::hp},
    {RewardType::Reputation, &CardReward::repu},
    {RewardType::Experience, &CardReward::exp},
}};

// In ASCII the colon comes right after '9', so a picture whose cells start at '.' covers the
// digits and the colon in one run.
Owned<GlyphLabel> factorDigits(int factor) {
  return GlyphLabel::create(fmt::format(":{}", factor), Utility::getImagePath("others/criticalNumber.png"), factorCell,
                            '.');
}

void showAfter(Node& target, float seconds) {
  target.setVisible(false);
  target.runAction(act::sequence(act::delay(seconds), act::show()));
}

constexpr std::string_view cardBack = "pai/pai-1.png";

}  // namespace

void CardLayer::preload(PreloadList& list) { list.addImages({std::string(cardBack)}); }

bool CardLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayerId::Card))) return false;
  for (int index = 0; index < cards; ++index) {
    const std::string name = fmt::format("btn_card{}", index);
    Utility::addChildInCenterPos(node(name), Sprite::createOrEmpty(Utility::getImagePath(cardBack)));
    // The index is captured by value, because the loop's variable is gone when the tap comes.
    onTap(name, [this, index] { handleDrawCard(index); });
  }
  onTap("btn_close", &CardLayer::handleClose);
  listen(event::cardGet, &CardLayer::event_refresh);
  listen(event::cardDraw, &CardLayer::event_refresh_card);
  // The end is read through a function, so the label can follow card data that arrives after init.
  ticking::countdown(*node<Label>("label_cd"), [] { return client().card.end; });
  // Sent once both listeners are in place, so that its answer finds them.
  CardRequests::sendCardGet();
  Utility::checkTeach(*this);
  return true;
}

void CardLayer::event_refresh() {
  refreshTimes();
  refreshRule();
}

// The old text is removed first, or each refresh would lay another number over it.
void CardLayer::refreshTimes() {
  Node* times = node("lab_times");
  times->removeAllChildren();
  piece::put(*times, piece::text(std::to_string(client().card.draw), piece::textSize, timesColor), {0, 0.5f},
             {times->width(), times->height() / 2});
}

void CardLayer::refreshRule() {
  Node* rule = node("layer_rule");
  rule->removeAllChildren();
  const CardInfo& card = client().card;
  const std::string text = word("cardWord.plist", "rule", card.diam, card.gold, card.atlas);
  piece::put(*rule, piece::paragraph(text, rule->width(), ruleColor), anchor::topLeft, {0, rule->height()});
}

void CardLayer::handleDrawCard(int index) {
  if (busy_) return;
  if (client().card.draw < 1) return Utility::showWarningWithKey("card_draw_no_times");
  // The answer's handler gets no index, so the card to turn is remembered here.
  chosen_ = index;
  CardRequests::sendCardDraw();
}

void CardLayer::event_refresh_card() {
  busy_ = true;
  busySince_ = engine::wallClock().preciseNow();
  refreshTimes();
  if (chosen_ >= cards) return;

  Node* card = node(fmt::format("btn_card{}", chosen_));
  card->removeAllChildren();
  auto turn = ActionSprite::spriteWithActionFile("ui-pai1.act");
  Utility::addChildInCenterPos(card, std::move(turn))->playAni(PlayMode::Once, 1, false);

  // A factor below 1 counts as 1, which also keeps the division in showRewards away from zero.
  const int factor = std::max(client().card.reward.crit, 1);
  showRewards(*card, factor);
  if (factor != 1) showFactor(*card, factor);

  auto glow = ActionSprite::spriteWithActionFile("ui-jiangliTX.act");
  glow->setScale(1.25f);
  ActionSprite* highlight = Utility::addChildInCenterPos(card, std::move(glow));
  highlight->playAniDelay(secondGlowDelay, PlayMode::Once, true);
}

// The amounts in the answer already contain the factor. With 300 gold and a factor of 3, the card
// shows 100 beside the factor, while showGetItem is given the full 300.
void CardLayer::showRewards(Node& card, int factor) {
  const CardReward& won = client().card.reward;
  std::vector<std::pair<RewardType, int>> rewards;
  for (const auto& [type, amount] : cardRewardOrder) rewards.emplace_back(type, won.*amount);
  // Stars of no kind are no reward.
  if (won.prop > 0) rewards.emplace_back(starOfGrade(won.prop), won.star);

  int order = 0;
  const float middle = card.height() / 2;
  // Each stands on the one before it, so that pictures of different heights never overlap; of equal heights, each is
  // raised by its order times their height.
  float top = middle;
  for (const auto& [type, amount] : rewards) {
    if (amount <= 0) continue;
    // A reward without a picture takes no place in the stack.
    Owned<Sprite> shown = Utility::createGetItem({.type = type, .amount = amount / factor});
    if (!shown) continue;
    const float height = shown->height();
    // The first picture is raised by a whole height, the later ones by half of theirs above the
    // last top. On a card 200 high with pictures of 40, the first is centred at 140 and ends at
    // 160, and the second is centred at 180.
    const float y = top + height / 2 + (order == 0 ? height / 2 : 0);
    Sprite* placed = piece::put(card, std::move(shown), anchor::centre, {card.width() / 2, y});
    showAfter(*placed, revealDelay);
    Utility::showGetItem(type, amount, order, 1.5f, 1);
    top = y + height / 2;
    ++order;
  }
}

void CardLayer::showFactor(Node& card, int factor) {
  // This number is a child of the layer, not of the card, so the card's top centre is converted
  // through world coordinates.
  const Point top = card.toWorld({card.width() / 2, card.height()});
  Node* onScreen = piece::put(*this, factorDigits(factor), anchor::centre, toLocal(top));
  onScreen->setVisible(false);
  // It goes once it has played, or every draw would leave one.
  Action play = ActionSprite::spriteWithActionFile("ui-pai-BG.act")->getActionDataWithIndex(0);
  // If the file yields no action, the number is removed at once and never seen.
  onScreen->runAction(play ? act::sequence(std::move(play), act::removeSelf()) : act::removeSelf());

  Node* onCard = piece::put(card, factorDigits(factor), anchor::centre, {card.width() / 2, card.height() / 4});
  onCard->setScale(0.5f);
  showAfter(*onCard, revealDelay);
}

void CardLayer::onTouchEnded(const Touch& touch) {
  UILayer::onTouchEnded(touch);
  if (busy_) shuffle();
}

void CardLayer::shuffle() {
  // At exactly two seconds the card still stays open; an earlier touch changes nothing and the
  // next one tries again.
  if (!busy_ || engine::wallClock().preciseNow() - busySince_ <= faceUpSeconds) return;
  busy_ = false;
  if (chosen_ >= cards) return;
  Node* card = node(fmt::format("btn_card{}", chosen_));
  // Takes away the turned picture, the rewards and the small factor together, before the turning
  // back is played on the empty card.
  card->removeAllChildren();
  Utility::addChildInCenterPos(card, ActionSprite::spriteWithActionFile("ui-pai2.act"))
      ->playAni(PlayMode::Once, 1, false);
}
