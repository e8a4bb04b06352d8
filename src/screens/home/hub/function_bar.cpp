/*
 * Folds the home screen's function buttons into the corner button and out again. `start` collects
 * them and folds them once; from then on a tap on the corner runs `toggle`, which flips `open_`,
 * sets buttons, ground and chat strip moving together and moves the counts. The corner's own turn
 * ends in `finishToggle`, which changes its picture and makes the buttons usable if they are out.
 */
#include "screens/home/hub/function_bar.h"

#include <cstdlib>

#include "client/client.h"
#include "client/friends/friends.h"
#include "client/mail/mail.h"
#include "core/game_time.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "screens/home/hub/glow.h"
#include "screens/social/chat/home_talk_layer.h"
#include "widgets/badges.h"

namespace {

constexpr std::string_view openCorner = "home_ui/open.png", closedCorner = "home_ui/close.png";

// Both the length of the movement and the time during which `toggle` refuses another tap.
constexpr int foldMilliseconds = 300;
constexpr float foldSeconds = foldMilliseconds / 1000.f;
constexpr float cornerTurn = 45;
constexpr float chatDrop = 100;

void showCount(Node* button, int count, float pulseScale) {
  Utility::createAlertNum(button, count, badgePlace);
  if (count > 0) Utility::createAlertLight(button, anchor::centre, Node::noTag, pulseScale);
}

void slide(Node& node, Point goal) {
  // Stops every action of the node, fades included, so a fade has to be started after the slide.
  node.stopAllActions();
  node.runAction(act::moveTo(foldSeconds, goal));
}

}  // namespace

void FunctionBar::start() {
  corner_ = screen_.node<Sprite>("btn_functions");
  for (const char* button :
       {"btn_bag", "btn_skill2", "btn_friend", "btn_email", "btn_notice", "btn_feedback", "btn_strategy"}) {
    row_.addFunctionsNode(screen_.node(button));
  }
  for (const char* button : {"btn_sys", "btn_91", "btn_91score"}) column_.addFunctionsNode(screen_.node(button));
  // The test keeps a ground without width out of the division.
  if (Node* ground = screen_.node("layer_functions_bg"); ground->width() > 0) {
    ground->setScaleX(Utility::getScreenWidth() / ground->width());
  }
  screen_.onTap(
      corner_, [this] { toggle(); }, "home_function.wav");
  // `open_` starts out true, matching the layout, so this first call folds the buttons.
  toggle();
}

void FunctionBar::makeRoomFrom(HomeTalkLayer* chatStrip) {
  chatStrip_ = chatStrip;
  // Both slides are reckoned from this resting place, so repeated toggles can't make the strip
  // drift.
  if (chatStrip) chatRest_ = chatStrip->position();
}

void FunctionBar::toggle() {
  const std::int64_t now = Utility::millisecondNow();
  // The absolute value keeps a clock that was set back by an hour from blocking the corner for
  // that hour. A tap after 299 ms is ignored, one after 300 ms counts.
  if (!corner_ || std::abs(now - lastToggle_) < foldMilliseconds) return;
  lastToggle_ = now;
  open_ = !open_;

  // No button can be tapped on its way; `finishToggle` enables them again only when unfolded.
  enableButtons(false);
  for (const auto& [button, place] : row_.seats()) foldButton(*button, {place.x, 0});
  // Made relative to the corner: a seat at 120 with the corner at 40 gives 80.
  for (const auto& [button, place] : column_.seats()) foldButton(*button, {0, place.y - corner_->y()});
  slideGround();
  slideChatStrip();
  refreshNewInfo();

  // Last, so that the buttons have arrived when it ends.
  constexpr int turnTag = 1;
  corner_->stopAction(turnTag);
  corner_->runAction(act::sequence(act::rotateBy(foldSeconds, open_ ? cornerTurn : -cornerTurn),
                                   act::call([this] { finishToggle(); })),
                     turnTag);
}

void FunctionBar::foldButton(Node& button, Point fromCorner) {
  // A distance in x marks a button of the row, which keeps its own y. With the corner at x = 900
  // and a distance of -100, it folds to 900 and unfolds to 800.
  const Point folded = fromCorner.x != 0 ? Point{corner_->x(), button.y()} : Point{button.x(), corner_->y()};
  const Point unfolded = folded + fromCorner;
  // Starts from the exact end of the opposite state, wherever an earlier slide left the button.
  button.setPosition(open_ ? folded : unfolded);
  slide(button, open_ ? unfolded : folded);
  button.runAction(open_ ? act::fadeIn(foldSeconds) : act::fadeOut(foldSeconds));
}

void FunctionBar::slideGround() {
  Node* ground = screen_.node("layer_functions_bg");
  const Node* holder = screen_.node("functions_parent");
  // Folded, the ground lies its own height below the screen's bottom edge.
  slide(*ground, holder->toLocal({Utility::getScreenWidth() / 2.f, open_ ? 0 : -ground->height()}));
}

void FunctionBar::slideChatStrip() {
  if (!chatStrip_) return;
  if (open_) chatStrip_->collapse();
  slide(*chatStrip_, chatRest_ - Point{0, open_ ? chatDrop : 0});
}

void FunctionBar::preload(PreloadList& list) { list.addImages({std::string(openCorner), std::string(closedCorner)}); }

void FunctionBar::finishToggle() {
  // The new picture already shows the new state, so the turn that led up to it is taken back.
  corner_->setRotation(0);
  Utility::resetSpriteTexture(corner_.get(), Utility::getImagePath(open_ ? openCorner : closedCorner));
  enableButtons(open_);
}

void FunctionBar::enableButtons(bool enabled) {
  for (const IconRow* group : {&row_, &column_}) {
    for (const Handle<Node>& button : group->icons()) screen_.setEnabled(button, enabled, false);
  }
}

void FunctionBar::refreshNewInfo() {
  const MailState& mail = client().mail;
  const auto mails = static_cast<int>(mail.newBuddyMails.size() + mail.newSystemMails.size());
  const auto requests = static_cast<int>(client().friends.buddyInvitations.size());
  // With 2 mails and 3 requests, the buttons show 2 and 3 when unfolded, and the corner shows 5
  // when folded. The side not in use is given 0.
  showCount(screen_.node("btn_email"), open_ ? mails : 0, 2);
  showCount(screen_.node("btn_friend"), open_ ? requests : 0, 2);
  showCount(corner_.get(), open_ ? 0 : mails + requests, 1.5f);
}
