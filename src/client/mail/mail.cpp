/*
 * Moves newly arrived mail from the lists that replies fill into the kept ones, and removes single
 * messages from those. Both mail kinds share one template, so they are acknowledged, saved and
 * sorted alike.
 */
#include "client/mail/mail.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "client/cache/mailbox.h"
#include "client/client.h"
#include "client/lookup.h"
#include "client/mail/mail_requests.h"

namespace {

template <class Mail>
void takeOver(std::vector<Mail>& kept, std::vector<Mail>& arrived) {
  // Noted before the clear below, after which the list would always look empty.
  const bool moved = !arrived.empty();
  kept.insert(kept.end(), arrived.begin(), arrived.end());
  arrived.clear();
  if (moved) {
    MailRequests::sendSystemSetMsgTime();
    DataBase::saveAllMail();
  }
  // Stable sorting turns times 5, 9, 5 into 9, 5, 5 with the two fives in their earlier order.
  std::ranges::stable_sort(kept, std::ranges::greater(), &Mail::time);
}

}  // namespace

void MailState::removeSysMessage(int id) {
  removeBy(systemMails, &SystemMessage::id, id);
  DataBase::saveAllMail();
}

void MailState::removeBuddyMessage(int id) { removeBy(buddyMails, &BuddyMessage::id, id); }

void takeOverSystemMail() { takeOver(model().mail.systemMails, model().mail.newSystemMails); }

void takeOverBuddyMail() { takeOver(model().mail.buddyMails, model().mail.newBuddyMails); }

void forgetLocalSystemMail(int id) { model().mail.removeSysMessage(id); }

void newNoticesShown() { model().mail.isNewNotice = false; }
