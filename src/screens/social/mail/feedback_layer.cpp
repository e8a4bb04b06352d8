/*
 * Sends what the player types to the server and lists the earlier letters, each with its answer if
 * there is one. Opening builds the input box and an empty list and asks the server for the
 * history. The refresh event then rebuilds the whole list from the client's mail state and clears
 * the input. Entries are laid out by hand from the bottom upwards: a block of text, a title bar on
 * top of it, and an answer pushed in underneath.
 */
#include "screens/social/mail/feedback_layer.h"

#include <algorithm>

#include "client/client.h"
#include "client/mail/mail.h"
#include "client/mail/mail_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/constants/events/social.h"
#include "core/game_time.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"

namespace {

constexpr int bytesPerCharacter = 3;
constexpr int fontSize = 20;
constexpr float timeX = 30;
constexpr Color4 playerGround{76, 31, 0, 255};
constexpr Color4 answerGround{255, 197, 101, 255};
constexpr float lowestText = 50;
constexpr float groundPadding = 20;
constexpr Point textInset{5, 10};
constexpr float textMargin = 14;
/// Between a message and its answer.
constexpr float answerGap = 2;

}  // namespace

void FeedBackLayer::preload(PreloadList& list) {
  list.addImages({"mail/feedback_inputbg.png", "mail/m-y1.png", "mail/m-y2.png", "mail/m-g1.png", "mail/m-g2.png"});
}

bool FeedBackLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Feedback))) return false;
  coverFather();
  onTap("btn_close", &FeedBackLayer::handleClose);
  onTap("btn_reply", &FeedBackLayer::handleFeedBack);
  // The box limits bytes while the label counts characters, so the limit is multiplied by three: a
  // text made wholly of three-byte characters can still reach g_sys_maxmail.
  input_ = addEditBoxOver(node("content_bg"), {.background = "mail/feedback_inputbg.png",
                                               .hint = word("friendWord.plist", "mail_3"),
                                               .lines = EditBox::Lines::many,
                                               .maxBytes = bytesPerCharacter * g_sys_maxmail});
  history_ = addListOver(node("history_bg"));
  countCharacters(input_, node<Label>("lab_input_limit"), g_sys_maxmail);
  MailRequests::sendSystemGetFeedback();
  listen(event::refreshFeedback, &FeedBackLayer::event_refresh);
  Utility::checkTeach(*this);
  return true;
}

/// The box's limit is the only one: the server judges the rest.
void FeedBackLayer::handleFeedBack() {
  if (input_->text().empty()) return Utility::showWarningWithKey("content_empty");
  MailRequests::sendSystemFeedback(input_->text());
}

void FeedBackLayer::event_refresh() {
  history_->removeAllSubNode(false);
  // Sending does not clear the box; the typed text stays until a refresh arrives. Setting the text
  // here is followed by a new count, so that the label matches the emptied box.
  input_->setText("");
  countCharacters(input_, node<Label>("lab_input_limit"), g_sys_maxmail);
  for (const Feedback& feedback : client().mail.feedbacks) {
    Owned<Node> entry = createMail(feedback.content, feedback.addtime, false);
    if (!feedback.response.empty()) {
      Owned<Node> answer = createMail(feedback.response, feedback.dealtime, true);
      const float answerHeight = answer->height() + answerGap;
      // y grows upwards, so the letter's own parts are lifted to make room for the answer at the
      // bottom. With an entry 100 high and an answer 90 high, the parts rise by 92 and the entry
      // becomes 192 high. The answer must be added after this loop, or it would be lifted too.
      for (Node* part : entry->children()) part->setPosition(part->position() + Point{0, answerHeight});
      entry->setSize({entry->width(), entry->height() + answerHeight});
      entry->addChild(std::move(answer));
    }
    history_->addSubNode(std::move(entry));
  }
  // The newest whole at the foot, and no line cut in half at the top.
  history_->endOnWholeRows();
  history_->resetScrollLayerPos(ScrollEnd::End);
}

/// A bar with the time over a block with the text.
Owned<Node> FeedBackLayer::createMail(std::string_view text, int time, bool isAnswer) const {
  // The width comes from the list, so this can run only once init has set history_.
  const float width = history_->width();
  const std::string said = word("friendWord.plist", isAnswer ? "gm" : "my_feedback") + std::string(text);
  // Only the width is fixed; the height of 0 leaves the label to grow with its wrapped lines, and
  // the ground is sized from the result below.
  auto words = Utility::createWord(said, {width - textMargin, 0}, engine::TextAlign::left, "Helvetica", fontSize,
                                   isAnswer ? engine::color::black : engine::color::white);
  // A short text still gets a full block: a label 30 high counts as 50 and gives a ground of 70,
  // while one 120 high gives 140.
  const float groundHeight = std::max(words->height(), lowestText) + groundPadding;
  auto ground = ColorLayer::create(isAnswer ? answerGround : playerGround, {width, groundHeight});
  words->setAnchor(anchor::topLeft);
  // The text hangs from its top left corner, 10 below the upper edge of the ground. On a ground of
  // 140, a label 120 high runs from 130 down to 10.
  words->setPosition(textInset.x, groundHeight - textInset.y);
  ground->addChild(std::move(words));

  Owned<Layer> bar = createTitleBg(width, isAnswer);
  auto clock = Utility::createWord(Utility::getTimeString(time, TimeFormat::DateMinute), "Helvetica", fontSize,
                                   engine::color::white);
  clock->setAnchor(anchor::left);
  Utility::addChildByAnchorPos(bar.get(), std::move(clock), anchor::left, {timeX, 0});
  bar->setPosition(0, groundHeight);

  auto entry = make<Node>();
  // The height has to cover both the ground and the bar, because event_refresh places an answer
  // and grows its letter by these sizes.
  entry->setSize({width, groundHeight + bar->height()});
  entry->addChild(std::move(ground));
  entry->addChild(std::move(bar));
  return entry;
}

/// Two caps, the right one mirrored, with the middle repeated between them.
Owned<Layer> FeedBackLayer::createTitleBg(float width, bool isAnswer) const {
  const std::string cap = Utility::getImagePath(isAnswer ? "mail/m-y1.png" : "mail/m-g1.png");
  const std::string middle = Utility::getImagePath(isAnswer ? "mail/m-y2.png" : "mail/m-g2.png");
  auto left = Sprite::createOrEmpty(cap);
  auto right = Sprite::createOrEmpty(cap);
  const Size capSize = left->size();
  auto bar = make<Layer>();
  bar->setSize({width, capSize.height});
  // The middle fills what the two caps leave: a bar 400 wide with caps of 30 gets a strip of 340
  // that starts at x 30. The cast drops any fraction of a unit.
  auto between = Utility::createLandscapeBg(middle, static_cast<int>(width - 2 * capSize.width));
  between->setPosition(capSize.width, capSize.height / 2);
  bar->addChild(std::move(between));
  left->setAnchor(anchor::bottomLeft);
  bar->addChild(std::move(left));
  right->setFlipX(true);
  right->setAnchor(anchor::bottomRight);
  right->setPosition(width, 0);
  bar->addChild(std::move(right));
  return bar;
}
