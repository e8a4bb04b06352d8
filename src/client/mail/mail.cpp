#include "client/mail/mail.h"

#include "client/cache/mailbox.h"
#include "client/lookup.h"

void MailState::removeSysMessage(int id) {
  removeBy(systemMails, &SystemMessage::id, id);
  DataBase::saveAllMail();
}

void MailState::removeBuddyMessage(int id) { removeBy(buddyMails, &BuddyMessage::id, id); }
