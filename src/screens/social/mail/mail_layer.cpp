/*
 * Shows the mailbox as a list of titles and a pane with the chosen mail. The mails themselves stay
 * in the client's state; the layer remembers only the tab, the id of the chosen mail and the place
 * of a mail being deleted. Switching tabs and the refresh event both rebuild the titles from that
 * state, and choosing a row stores an id and redraws the pane from it. A deletion notes its index
 * first, so that the refresh after it can choose a neighbour.
 */
#include "screens/social/mail/mail_layer.h"

#include <algorithm>

#include "client/cache/mailbox.h"
#include "client/client.h"
#include "client/lookup.h"
#include "client/mail/mail.h"
#include "client/mail/mail_requests.h"
#include "client/player/system_buff.h"
#include "client/player/users.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/social.h"
#include "core/game_time.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/social/mail/mail_texts.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr std::string_view tabGroup = "group1";
constexpr std::string_view rowPicture = "mail/m-7.png";
constexpr std::string_view chosenRowPicture = "mail/m-8.png";
constexpr std::string_view letterPicture = "mail/m-9.png";
constexpr float iconX = 34;
constexpr float titleX = 54;
constexpr float titleGap = 4;
constexpr float titleOvershoot = 20;
constexpr int fontSize = 20;

std::string tabButton(int tab) { return fmt::format("btn_{}", tab); }

Owned<Sprite> createMailTitle(std::string_view title) {
  auto row = Sprite::createOrEmpty(Utility::getImagePath(rowPicture));
  auto icon = Sprite::createOrEmpty(Utility::getImagePath(letterPicture));
  // The width is read before the icon is moved into the row.
  const float iconHalf = icon->width() / 2;
  Utility::addChildByAnchorPos(row.get(), std::move(icon), anchor::left, {iconX, 0});
  // iconX is taken as the icon's middle. An icon 30 wide ends at 34 + 15 = 49, so a row 300 wide
  // leaves the title 300 - 49 - 4 = 247.
  const float iconRight = iconX + iconHalf;
  Utility::createMarqueeWord(row.get(), title, "Helvetica", fontSize, engine::color::white,
                             {.anchor = anchor::left,
                              .inset = {titleX, 0},
                              .room = row->width() - iconRight - titleGap,
                              .overshoot = titleOvershoot});
  return row;
}

}  // namespace

void MailLayer::preload(PreloadList& list) {
  list.addImages({std::string(rowPicture), std::string(chosenRowPicture), std::string(letterPicture),
                  std::string(ActionCallFun::selectedFriendTab), std::string(ActionCallFun::unselectedFriendTab)});
}

bool MailLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Mail))) return false;
  coverFather();
  const PressLook look{ActionCallFun::selectedCallFunInFriend, ActionCallFun::unselectedCallFunInFriend};
  for (const Tab tab : {Tab::System, Tab::Friends}) {
    addTab(
        tabButton(static_cast<int>(tab)), look, [this, tab] { handleSwitchTab(tab); }, tabGroup);
  }
  onTap("btn_close", &MailLayer::handleClose);
  onTap("btn_write", &MailLayer::handleWriteMail);
  onTap("btn_del", &MailLayer::handleDelMail);
  onTap("btn_reply", &MailLayer::handleReplyMail);
  onTap("btn_gift", &MailLayer::handleGiftCharge);
  setVisible("lab_time", false);
  contents_ = addListOver(node("content_bg"));
  titles_ = addListOver(node("title_bg"));
  listen(event::refreshMail, &MailLayer::event_refresh);

  const MailState& mail = client().mail;
  // The first tab is decided from the lists of new mail before the take-over calls below run.
  // Friends comes first only when players have written and the game has not; with new mail on both
  // sides, or on neither, System is shown.
  const Tab first = mail.newSystemMails.empty() && !mail.newBuddyMails.empty() ? Tab::Friends : Tab::System;
  takeOverSystemMail();
  takeOverBuddyMail();
  // Switching empties and fills both lists at once, so it must come after they are created.
  handleSwitchTab(first);
  selectedInTouchGroup(tabButton(static_cast<int>(first)), tabGroup);
  fire(event::newInfo);
  Utility::checkTeach(*this);
  return true;
}

void MailLayer::handleSwitchTab(Tab tab) {
  tab_ = tab;
  // A deletion still waiting belongs to the tab being left; its index would pick an unrelated row
  // in the new one.
  deletedIndex_.reset();
  titles_->resetScrollLayerPos(ScrollEnd::Start);
  contents_->resetScrollLayerPos(ScrollEnd::Start);
  event_refresh();
  // The refresh leaves nothing chosen, so the first mail is chosen here. On an empty tab, row 0
  // has no mail and the pane stays blank.
  handleSwitchMail(0);
}

void MailLayer::event_refresh() {
  titles_->removeAllSubNode(false);
  contents_->removeAllSubNode(false);
  hideMailButtons();
  // The titles are built anew without a highlight, so the choice is dropped with them; unless a
  // deletion was waiting, a refresh ends with no mail chosen.
  chosenId_.reset();
  setVisible("lab_time", false);
  if (tab_ == Tab::System) {
    takeOverSystemMail();
  } else {
    takeOverBuddyMail();
  }
  addTitleRows();
  // The mail above a deleted one is chosen in its place; none above the first.
  if (const int above = deletedIndex_.value_or(0) - 1; above >= 0 && above < titles_->getSubNodeCount()) {
    // After row 3 is deleted, this chooses row 2. With row 0 deleted, or with no deletion waiting,
    // `above` is -1 and nothing is chosen.
    handleSwitchMail(above);
  }
  // Used once only: otherwise the next refresh, for instance for a new mail, would move the choice
  // again.
  deletedIndex_.reset();
}

void MailLayer::addTitleRows() {
  const MailState& mail = client().mail;
  // A row chooses the mail that it shows, wherever that mail has gone in the list since.
  const auto add = [this](std::string_view title, int id) {
    // The count before adding is the new row's own index. Rows are added in the order of the mail
    // list, which handleSwitchMail relies on when it turns a row into an id.
    const int index = titles_->getSubNodeCount();
    Sprite* row = titles_->addSubNode(createMailTitle(title));
    titles_->addTouchCallFunc(row, [this, index, id] { chooseRow(index, id); });
  };
  if (tab_ == Tab::System) {
    for (const SystemMessage& each : mail.systemMails) add(mailTitle(each), each.id);
  } else {
    for (const BuddyMessage& each : mail.buddyMails) add(each.sname, each.id);
  }
}

void MailLayer::handleSwitchMail(int index) {
  const MailState& mail = client().mail;
  // An index outside the current tab's list leaves the id empty, and chooseRow then clears the
  // pane instead of reading past the end.
  std::optional<int> id;
  if (index >= 0 && tab_ == Tab::System && index < std::ssize(mail.systemMails)) {
    id = mail.systemMails[index].id;
  } else if (index >= 0 && tab_ == Tab::Friends && index < std::ssize(mail.buddyMails)) {
    id = mail.buddyMails[index].id;
  }
  chooseRow(index, id);
}

void MailLayer::chooseRow(int index, std::optional<int> id) {
  for (int row = 0; row < titles_->getSubNodeCount(); ++row) {
    // Each row gets its picture again, so at most one looks chosen. The cast fits because
    // addTitleRows puts only sprites into this list.
    Utility::resetSpriteTexture(dynamic_cast<Sprite*>(titles_->getSubNodeByIndex(row)),
                                Utility::getImagePath(row == index ? chosenRowPicture : rowPicture));
  }
  chosenId_ = id;
  showChosenMail();
}

void MailLayer::showChosenMail() {
  // Everything is cleared and hidden before the lookup, so each early return below leaves a blank
  // pane with no button for a mail that is not there.
  contents_->removeAllSubNode(true);
  setVisible("lab_time", false);
  hideMailButtons();
  if (!chosenId_) return;
  const MailState& mail = client().mail;
  std::string text;
  int time = 0;
  if (tab_ == Tab::System) {
    const auto chosen = copyBy(mail.systemMails, &SystemMessage::id, *chosenId_);
    if (!chosen) return;
    text = mailText(*chosen);
    time = chosen->time;
    // The gift button needs both a mail that asks for a gift and the system buff at this moment;
    // it is judged again each time the mail is shown.
    setVisible("btn_gift", chosen->type == giftWishMail && client().systemBuff.present);
  } else {
    const auto chosen = copyBy(mail.buddyMails, &BuddyMessage::id, *chosenId_);
    if (!chosen) return;
    text = chosen->content;
    time = chosen->time;
    setVisible("btn_reply_bg", true);
    setVisible("btn_reply", true);
  }
  setVisible("btn_del_bg", true);
  setVisible("btn_del", true);
  setText("lab_time", Utility::getTimeString(time, TimeFormat::DateMinute));
  setVisible("lab_time", true);
  contents_->addSubNode(Utility::createWord(text, {contents_->width(), 0}, engine::TextAlign::left, "Helvetica",
                                            fontSize, engine::color::white));
}

void MailLayer::hideMailButtons() {
  for (const std::string_view button : {"btn_reply_bg", "btn_reply", "btn_del_bg", "btn_del", "btn_gift"}) {
    setVisible(button, false);
  }
}

// The buttons look the chosen mail up: one that has gone since is not acted on.

void MailLayer::handleDelMail() {
  const MailState& mail = client().mail;
  if (!chosenId_) return;
  if (tab_ == Tab::System) {
    const auto found = std::ranges::find(mail.systemMails, *chosenId_, &SystemMessage::id);
    // The mail has gone since it was chosen; showing it again finds nothing and so clears the text
    // and buttons.
    if (found == mail.systemMails.end()) return showChosenMail();
    // The index has to be noted before the refresh, which reads it once the mail is no longer in
    // the list.
    deletedIndex_ = static_cast<int>(found - mail.systemMails.begin());
    // The server never heard of these.
    if (found->type == 0) {
      // A mail of type 0 is dropped on this side and the list rebuilt directly, as no request is
      // sent whose answer could cause it. For other types the row stays until the refresh event.
      forgetLocalSystemMail(*chosenId_);
      return event_refresh();
    }
    MailRequests::sendSystemRemoveMsg(*chosenId_);
  } else {
    const auto found = std::ranges::find(mail.buddyMails, *chosenId_, &BuddyMessage::id);
    if (found == mail.buddyMails.end()) return showChosenMail();
    deletedIndex_ = static_cast<int>(found - mail.buddyMails.begin());
    MailRequests::sendBuddyRemoveMsg(*chosenId_);
  }
}

void MailLayer::handleWriteMail() { openPopupOn(*this, LayerId::WriteMail, PopupOpenStyle::Dim, WriteMailData()); }

void MailLayer::handleReplyMail() {
  if (tab_ != Tab::Friends || !chosenId_) return;
  const auto chosen = copyBy(client().mail.buddyMails, &BuddyMessage::id, *chosenId_);
  if (!chosen) return showChosenMail();
  // The id travels with the name: the writer sends this id only while the name is left unchanged.
  openPopupOn(*this, LayerId::WriteMail, PopupOpenStyle::Dim,
              WriteMailData{.receiverId = chosen->sid, .receiverName = chosen->sname});
}

void MailLayer::handleGiftCharge() {
  if (tab_ != Tab::System || !chosenId_) return;
  const auto chosen = copyBy(client().mail.systemMails, &SystemMessage::id, *chosenId_);
  if (!chosen) return showChosenMail();
  // For a gift wish, `param` serves as the asker's user id, while the name has to be cut from the
  // text.
  openPopup(LayerId::GiftCharge, PopupOpenStyle::Plain, LUser{.id = chosen->param, .name = giftWisher(*chosen)});
}
