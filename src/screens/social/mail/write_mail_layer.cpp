/*
 * One form for three uses, told apart by the mode of draft_: writing a mail, writing an arena
 * message and reading one. init fills the boxes from the draft and locks those that the mode does
 * not let the player change; the send button then acts by the same mode. Answering a message that
 * was read closes this form and opens a new one with the sender's name filled in.
 */
#include "screens/social/mail/write_mail_layer.h"

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/mail/mail_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/text.h"
#include "core/utf8.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/edit_box_over.h"

namespace {

constexpr float receiverHeight = 46;
constexpr int receiverCharacters = 18;
/// An edit box counts bytes, and a character takes up to three.
constexpr int bytesPerCharacter = 3;
constexpr std::string_view receiverBox = "talk/input_bg.png", contentBox = "mail/feedback_inputbg.png";

std::string friendWord(std::string_view key) { return word("friendWord.plist", key); }

}  // namespace

void WriteMailLayer::preload(PreloadList& list) { list.addImages({std::string(receiverBox), std::string(contentBox)}); }

bool WriteMailLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::WriteMail))) return false;
  onTap("btn_close", &WriteMailLayer::handleClose);
  onTap("btn_send", &WriteMailLayer::handleSend);

  // Both arena modes fix the receiver and share a title; reading also locks the text and turns the
  // send button into a reply button.
  const bool onArenaWords = draft_.mode != WriteMailMode::Mail;
  const bool reading = draft_.mode == WriteMailMode::ArenaMessageRead;
  if (reading) {
    setText("lab_sendName", friendWord("mail_5"));
    setText("lab_send", word("btnWord.plist", "btn_reply_mail"));
  }
  if (onArenaWords) setText("lab_title", friendWord("mail_4"));

  receiver_ = addEditBoxOver(node("input_bg"), {.background = receiverBox,
                                                .hint = friendWord("mail_2"),
                                                .height = receiverHeight,
                                                .maxCharacters = receiverCharacters});
  receiver_->setText(draft_.receiverName);
  receiver_->setEditable(!onArenaWords);

  content_ = addEditBoxOver(node("bg_mail_content"), {.background = contentBox,
                                                      .hint = friendWord("mail_3"),
                                                      .lines = EditBox::Lines::many,
                                                      .maxBytes = bytesPerCharacter * limit()});
  if (reading) {
    content_->setText(draft_.content);
    content_->setEditable(false);
  }
  // Counting is set up after the draft's text is in the box, so that a message being read is
  // included.
  countCharacters(content_, node<Label>("lab_input_limit"), limit());
  Utility::checkTeach(*this);
  return true;
}

int WriteMailLayer::limit() const {
  // Only writing an arena message has a limit of its own; reading one uses the limit for mails.
  return draft_.mode == WriteMailMode::ArenaMessage ? g_sys_maxMsgNum : g_sys_maxmail;
}

void WriteMailLayer::handleSend() {
  switch (draft_.mode) {
    case WriteMailMode::ArenaMessage: return sendArenaMessage();
    case WriteMailMode::ArenaMessageRead: return answerArenaMessage();
    case WriteMailMode::Mail: return sendMail();
  }
}

/// The writer closes whether or not there was anything to send: the result screen allows one try.
void WriteMailLayer::sendArenaMessage() {
  if (content_->text().empty()) {
    Utility::showWarningWithKey("content_empty");
  } else {
    ArenaRequests::sendArenaNewBattleMsg(content_->text());
  }
  handleClose();
}

void WriteMailLayer::answerArenaMessage() {
  // The name is copied before closing, because draft_ belongs to the form that is about to close.
  WriteMailData answer{.receiverName = draft_.receiverName};
  handleClose();
  openPopup(LayerId::WriteMail, PopupOpenStyle::Plain, std::move(answer));
}

void WriteMailLayer::sendMail() {
  const std::string receiver = Utility::trimString(receiver_->text());
  // The name is trimmed first, so one made only of spaces counts as empty. Both warnings return
  // before the form closes, which leaves the player's text in place for correction.
  if (receiver.empty()) return Utility::showWarningWithKey("mail_rec_null");
  // The box's limit is in bytes, so it alone does not hold the character limit: with a limit of
  // 100 it admits 300 bytes, which may be 300 plain letters. Here the characters are counted.
  if (std::ssize(Utility::split_utf8_string(content_->text())) > g_sys_maxmail) {
    return Utility::showWarningWithKey("content_maxlen");
  }
  // A name typed anew is looked up by the server.
  const int receiverId = receiver == draft_.receiverName ? draft_.receiverId : 0;
  // A draft for Ann with id 7 sends 7 while the name stays Ann; changed to Bob, it sends 0 with
  // the new name.
  MailRequests::sendBuddySendMsg(receiverId, receiver, content_->text(), false);
  handleClose();
}
