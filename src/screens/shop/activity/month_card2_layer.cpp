/*
 * Switches one panel between a view for buying a card level and a view of the card held. initLayer
 * chooses: the buying view without a card or while upgrade_ is set, the card view otherwise.
 * showBuyView also records which levels are reached, and handleBug relies on that record when a
 * buy button is tapped. Answers from the server come back as events that run initLayer again or
 * redraw only the collect button.
 */
#include "screens/shop/activity/month_card2_layer.h"

#include <fmt/format.h>

#include <array>
#include <vector>

#include "app/global_event.h"
#include "client/activity/activity.h"
#include "client/activity/activity_requests.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/checked.h"
#include "core/constants/events/activities.h"
#include "core/constants/resources.h"
#include "core/game_time.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/number_texts.h"
#include "widgets/pieces.h"
#include "widgets/text_rows.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr Color amountColor{252, 174, 43};
// Pixel widths of the bar's stretches: up to level 1, from 1 to 2, from 2 to 3, and past level 3.
// Together they make a full bar of 736.
constexpr std::array<int, 4> segments{119, 246, 251, 120};
constexpr float barHeight = 18;
constexpr int labelTag = 100, cardWordTag = 5;
constexpr int titleSize = 20;
/// Lines of benefits by level, and with the doors open.
constexpr std::array<int, 3> lineCounts{2, 5, 6}, doorLineCounts{2, 6, 7};
// A list of more than five lines is set closer together.
constexpr float lineHeight = 32, denseLineHeight = 30;
constexpr int denseAbove = 5;

std::string cardWord(std::string_view key) { return Utility::getWordWithFile("monthCardWord.plist", key); }
const MonthCard2& card() { return client().activity.monthCard2; }

}  // namespace

// A type outside 1 to 3 counts as no card, so a level returned from here can be used as level - 1
// in the tables of three.
std::optional<int> MonthCard2Layer::ownedLevel() {
  if (card().type < 1 || card().type > levels) return std::nullopt;
  return card().type;
}

// Each stretch fills in proportion between its two thresholds. With thresholds of 100, 300 and
// 600, 50 diamonds give 50 * 119 / 100 = 59, 200 give 119 + 100 * 246 / 200 = 242, and 600 or more
// fill all 736.
int MonthCard2Layer::barWidth(int diamonds, const std::vector<int>& thresholds) {
  if (diamonds <= 0) return 0;
  // Index from 0 of the highest level reached, or -1 below the first. The thresholds are expected
  // to rise with the level.
  int last = -1;
  for (int level = 1; level <= levels; ++level) {
    const int* threshold = findAt(thresholds, level - 1);
    if (threshold && diamonds >= *threshold) last = level - 1;
  }
  const auto threshold = [&](int level) { return findAt(thresholds, level - 1); };
  const auto segmentsUpTo = [](int count) {
    int sum = 0;
    for (int index = 0; index < count; ++index) sum += segments[static_cast<std::size_t>(index)];
    return sum;
  };
  if (last == -1) {
    const int* first = threshold(1);
    return first && *first > 0 ? diamonds * segments[0] / *first : 0;
  }
  // Past the last threshold there is no next one to measure against, so the final stretch is shown
  // full at once.
  if (last >= 2) return segmentsUpTo(last + 1) + segments.back();
  const int* reached = threshold(last + 1);
  const int* next = threshold(last + 2);
  // Thresholds that do not rise would make the division below run by zero or a negative number.
  if (!reached || !next || *next <= *reached) return 0;
  return segmentsUpTo(last + 1) +
         (diamonds - *reached) * segments[static_cast<std::size_t>(last + 1)] / (*next - *reached);
}

bool MonthCard2Layer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityMonthCards), Father::Covered)) return false;
  onTap("btn_help", &MonthCard2Layer::handleHelp);
  ScrollList* title = addListOver(node("title_bg"));
  title->addSubNode(Utility::createWord(cardWord("title1"), {title->width(), 0}, engine::TextAlign::left, font::plain,
                                        titleSize, engine::color::white));
  for (int level = 1; level <= levels; ++level) {
    onTap(fmt::format("btn_buy{}", level), [this, level] { handleBug(level); });
    onTap(fmt::format("icon_card{}", level), [this, level] { handleCard(level); });
  }
  onTap("btn_get", [] { ActivityRequests::sendActivityMonthCardGet(); });
  onTap("btn_addCard", &MonthCard2Layer::handleAddCard);
  listen(event::buyActivityMonthCard2, &MonthCard2Layer::initLayer);
  listen(event::getActivityMonthCard2, &MonthCard2Layer::setButtonGetStatus);
  initLayer();
  return true;
}

void MonthCard2Layer::initLayer() {
  for (const char* part : {"layer_bug", "layer_get", "lab_title_bug", "lab_title_get"}) setVisible(part, false);
  // Reset here because showBuyView only writes them for levels that are reached, and values from
  // an earlier view would linger.
  lastReached_ = ownedReached_ = -1;
  const std::optional<int> owned = ownedLevel();
  if (!owned || upgrade_) return showBuyView();
  showCardView(*owned);
}

void MonthCard2Layer::showBuyView() {
  setVisible("layer_bug", true);
  setVisible("lab_title_bug", true);
  Utility::refreshLabWithNum(node("icon_dia"), card().diamond, amountColor);
  // -1 matches no level, so without a card no button gets the caption for a level already held.
  const int owned = ownedLevel().value_or(-1);
  for (int level = 1; level <= levels; ++level) {
    const int* threshold = findAt(card().diamonds, level - 1);
    // A level without a threshold has its button hidden, and the rest of its row is left alone.
    const bool offered = threshold != nullptr;
    setVisible(fmt::format("btn_buy{}", level), offered);
    if (!offered) continue;
    Utility::refreshLabWithNum(node(fmt::format("icon_gold{}", level)), valueAt(card().golds, level - 1), amountColor);
    Utility::refreshLabWithNum(node(fmt::format("icon_dia{}", level)), *threshold, amountColor);
    auto* sign = node<Sprite>(fmt::format("sp_sign{}", level));
    Utility::resetSpriteTexture(sign, Utility::getImagePath("jingjichang/jindu-5.png"));
    Node* button = node(fmt::format("btn_buy{}", level));
    // During an upgrade, the levels below the one held cannot be chosen.
    setEnabled(button, !(upgrade_ && level < owned));
    if (Node* caption = button->childByTag(labelTag)) {
      setText(caption, word("btnWord.plist", level == owned ? "btn_get" : "btn_buy"));
    }
    if (card().diamond >= *threshold) {
      Utility::resetSpriteTexture(sign, Utility::getImagePath("jingjichang/jindu-6.png"));
      // Counted from 0, while ownedReached_ in the next line holds the level itself, counted from
      // 1.
      lastReached_ = level - 1;
      if (level == owned) ownedReached_ = level;
    }
  }
  setVisible("sp_jindu", false);
  node("color_dia")->setSize({static_cast<float>(barWidth(card().diamond, card().diamonds)), barHeight});
  // Cleared only after the loop has read it. The upgrade view thus lasts for one build, and the
  // next initLayer returns to the card held.
  upgrade_ = false;
}

void MonthCard2Layer::showCardView(int level) {
  setVisible("layer_get", true);
  setVisible("lab_title_get", true);
  viewBuilt_ = Utility::getCurrentTime();
  // The card's time is counted from when this view was built.
  ticking::countdownWritten(
      *node<Label>("lab_title_get"), [this] { return Countdown{.seconds = card().time, .recvTime = viewBuilt_}; },
      [](Label& shown, int left) { shown.setText(Utility::createMonthCardTime(left)); });

  const std::string name = cardWord(std::to_string(level));
  setText("lab_card", name);
  Utility::resetSpriteTexture(node<Sprite>("icon_card"),
                              Utility::getImagePath(fmt::format("notice/CARD-{}.png", level)));
  Node* bought = node("lab_bug");
  // The name is added anew each time this view is built, and the tag finds the previous one to
  // remove.
  bought->removeChildByTag(cardWordTag);
  Utility::addChildInCenterPos(bought, piece::text(name, titleSize, amountColor))->setTag(cardWordTag);
  setButtonGetStatus();

  Node* content = node("bg_content");
  content->removeAllChildren();
  const bool doors = client().systemBuff.door;
  // Open doors add one line to levels 2 and 3. The text keys join level and line, so the added
  // lines are "26" and "37", the same two that handleCard appends.
  const int lines = valueAt(doors ? doorLineCounts : lineCounts, level - 1);
  const float step = lines > denseAbove ? denseLineHeight : lineHeight;
  for (int line = 1; line <= lines; ++line) {
    auto row = Utility::createMonthCardContentBg(cardWord(fmt::format("{}{}", level, line)),
                                                 static_cast<int>(content->width()), false);
    row->setPosition({0, content->height() - step * static_cast<float>(line - 1)});
    content->addChild(std::move(row));
  }
  // Level 3 is the highest, so it has nothing to be raised to.
  setEnabled("btn_addCard", level <= 2);
}

void MonthCard2Layer::setButtonGetStatus() {
  setEnabled("btn_get", !card().rec);
  setText("lab_getWord", word("btnWord.plist", card().rec ? "btn_get2" : "btn_get"));
}

// Tapping the level held, or a lower one, leads back to the card view. A level not yet reached
// offers the way to charging, and a reached one is requested from the server.
void MonthCard2Layer::handleBug(int level) {
  const int owned = ownedLevel().value_or(-1);
  if (level == ownedReached_ || level <= owned) {
    upgrade_ = false;
    return initLayer();
  }
  // lastReached_ + 1 is the highest level reached: at 0 only level 1 can be bought, and level 2
  // brings up the prompt.
  if (level > lastReached_ + 1) {
    // With charging switched off the player gets only a warning, since the prompt below leads to
    // the charge screen.
    if (g_isNoCharge) return Utility::showWarningWithKey("no_dia_no_charge");
    const std::string text = word("warningWord.plist", "monthCard_bug", valueAt(card().diamonds, level - 1));
    return Utility::showNotifyCallFun(text, NotificationType::Confirm, Callback::unowned(&GlobalEvent::enterCharge));
  }
  ActivityRequests::sendActivityMonthCardBuy(level);
}

void MonthCard2Layer::handleCard(int level) const {
  std::string text = cardWord("time") + "\n" + cardWord(fmt::format("{}0", level));
  if (client().systemBuff.door && (level == 2 || level == 3)) text += "\n• " + cardWord(level == 2 ? "26" : "37");
  Utility::showWarning(text);
}

// Nothing changes on screen yet: the flag makes the next initLayer open the buying view although a
// card is held.
void MonthCard2Layer::handleAddCard() {
  upgrade_ = true;
  ActivityRequests::sendActivityMonthCardGetInfo();
}

void MonthCard2Layer::handleHelp() { openRules(*this, word("helpWord.plist", "month_card")); }
