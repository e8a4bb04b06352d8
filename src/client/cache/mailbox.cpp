/*
 * Writes the model's two mail lists into one record of the signed-in role and reads them back.
 * Each list has its own size key and prefix, so they don't collide there. Saving and reading share
 * one field function per list, which keeps their keys the same. Only the saved copies are cut to
 * ten; the model's lists stay whole.
 */
#include "client/cache/mailbox.h"

#include "client/cache/stored_list.h"
#include "client/client.h"
#include "client/mail/mail.h"

namespace DataBase {
namespace {

constexpr std::string_view mailRecord = "_mail";
constexpr int keptMails = 10;
constexpr StoredList systemMails{"sys_size", "sys", keptMails};
constexpr StoredList buddyMails{"buddy_size", "buddy", keptMails};

constexpr auto systemFields = [](auto& mail, auto visit) {
  visit("", mail.id);
  visit("_type", mail.type);
  visit("_0", mail.time);
  visit("_param", mail.param);
  visit("_cnt", mail.content);
};

constexpr auto buddyFields = [](auto& mail, auto visit) {
  visit("", mail.id);
  visit("_id", mail.sid);
  visit("_name", mail.sname);
  visit("_cnt", mail.content);
  visit("_0", mail.time);
};

/// A mail's place says nothing of its age: the mail box sorts the newest to the front, and arrivals join at the back.
template <class Mail>
std::vector<Mail> newestOf(std::vector<Mail> mails) {
  // Trimming by time has to come before `StoredList::save`, whose own limit would keep the last
  // ten by place. The mails that remain keep their order, and of several equally old ones the
  // foremost goes first.
  const auto older = [](const Mail& left, const Mail& right) { return left.time < right.time; };
  while (mails.size() > keptMails) mails.erase(std::min_element(mails.begin(), mails.end(), older));
  return mails;
}

}  // namespace

void saveAllMail() {
  auto record = openRoleRecord(mailRecord);
  const Record::Batch batch(record);
  systemMails.save(record, newestOf(model().mail.systemMails), systemFields);
  buddyMails.save(record, newestOf(model().mail.buddyMails), buddyFields);
}

void readAllMail() {
  const auto record = readRoleRecord(mailRecord);
  model().mail.systemMails = systemMails.read<SystemMessage>(record, systemFields);
  model().mail.buddyMails = buddyMails.read<BuddyMessage>(record, buddyFields);
}

}  // namespace DataBase
