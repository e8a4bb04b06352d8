/*
 * Moves pop-up notices, the news and two lottery lists between the client model and four records
 * of the signed-in role. Each list has a `StoredList` and a field function that saving and reading
 * share, so both use the same keys; the news is just two values. The pop-up record is rebuilt at
 * each save and also holds the largest id, which can thus be read without loading the list. The
 * lottery lists are cut by their limits only as they are written.
 */
#include "client/cache/notices.h"

#include "client/cache/stored_list.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/turn/turn.h"

namespace DataBase {
namespace {

constexpr std::string_view popupRecord = "_popup_notice_list";
constexpr std::string_view newsRecord = "_notice";
constexpr std::string_view turnNoticeRecord = "_turn_notice";
constexpr std::string_view turnRewardRecord = "_turn_my_reward";

constexpr std::string_view lastPopupIdKey = "last_id";
constexpr std::string_view newsTextKey = "notice_content";
constexpr std::string_view newsTimeKey = "notice_time";

// All three lists use the prefix "notice" and can do so only because each lies in a record of its
// own. This one has no limit, so every pop-up notice is saved.
constexpr StoredList popups{"popup_notice_list_size", "notice"};
constexpr StoredList turnNotices{"notice_size", "notice", 20};
constexpr StoredList turnRewards{"reward_size", "notice", 10};

// The first notice's title lies under "notice0_title". These suffixes are the format on the
// device, the capital B of the two blue keys included: after a change, values saved earlier would
// no longer be found.
constexpr auto popupFields = [](auto& notice, auto visit) {
  visit("", notice.id);
  visit("_title", notice.title.text);
  visit("_title_color_r", notice.title.red);
  visit("_title_color_g", notice.title.green);
  visit("_title_color_B", notice.title.blue);
  visit("_title_font_size", notice.title.fontSize);
  visit("_content", notice.content.text);
  visit("_cnt_color_r", notice.content.red);
  visit("_cnt_color_g", notice.content.green);
  visit("_cnt_color_B", notice.content.blue);
  visit("_cnt_font_size", notice.content.fontSize);
  visit("_start_time", notice.startTime);
  visit("_end_time", notice.endTime);
  visit("_server_id", notice.serverId);
  visit("_sort_id", notice.sortId);
  visit("_type", notice.type);
  visit("_entry", notice.entry);
  visit("_url", notice.url);
};

// The part that both lottery lists have in common; it fits any entry with these six members. A
// change here alters the stored form of both lists.
constexpr auto prizeFields = [](auto& prize, auto visit) {
  visit("_reward_type", prize.rtype);
  visit("_item_id", prize.itid);
  visit("_icon_id", prize.icon);
  visit("_count", prize.cnt);
  visit("_upgrade_level", prize.lv);
  visit("_color_type", prize.col);
};

constexpr auto turnNoticeFields = [](auto& notice, auto visit) {
  prizeFields(notice, visit);
  visit("_user_name", notice.unm);
  visit("_turn_type", notice.type);
};

constexpr auto turnRewardFields = [](auto& reward, auto visit) {
  prizeFields(reward, visit);
  visit("_double", reward.db);
};

}  // namespace

void saveAllPopupNoticeList() {
  const auto& notices = model().mail.popupNotices;
  // Starting from 0 makes an empty list store 0. The maximum is searched for because the list need
  // not be in order of id.
  int lastId = 0;
  for (const auto& notice : notices) lastId = std::max(lastId, notice.id);

  // The list is saved whole, as the game server's first answer brings it: the old one need not be read.
  auto record = replaceRoleRecord(popupRecord);
  const Record::Batch batch(record);
  record.clear();
  popups.save(record, notices, popupFields);
  record.setIntegerForKey(lastPopupIdKey, lastId);
}

void readAllPopupNoticeList() {
  model().mail.popupNotices = popups.read<PopupNotice>(readRoleRecord(popupRecord), popupFields);
}

// Reads the number stored beside the list, not the model, so it is right even before
// `readAllPopupNoticeList` has run.
int readPopupNoticeListLastId() { return readRoleRecord(popupRecord).getIntegerForKey(lastPopupIdKey); }

void saveNotice(std::string text, int time) {
  MailState& mail = model().mail;
  mail.notice = std::move(text);
  mail.noticeTime = time;
  auto record = openRoleRecord(newsRecord);
  const Record::Batch batch(record);
  // `text` has been moved into the model by now, so the model's copy is the one to write.
  record.setStringForKey(newsTextKey, mail.notice);
  record.setIntegerForKey(newsTimeKey, time);
}

void readNotice() {
  const auto record = readRoleRecord(newsRecord);
  model().mail.notice = record.getStringForKey(newsTextKey);
  model().mail.noticeTime = record.getIntegerForKey(newsTimeKey);
}

void saveAllTurnNotice() {
  auto record = openRoleRecord(turnNoticeRecord);
  // `StoredList` keeps the entries at the back, so new lines must be appended to the model's list
  // for the latest 20 to survive. The list itself is not shortened.
  turnNotices.save(record, model().turn.savedTurnNotices, turnNoticeFields);
}

void readAllTurnNotice() {
  model().turn.savedTurnNotices = turnNotices.read<TurnNotice>(readRoleRecord(turnNoticeRecord), turnNoticeFields);
}

void saveMyAllTurnReward() {
  auto record = openRoleRecord(turnRewardRecord);
  turnRewards.save(record, model().turn.savedTurnRewards, turnRewardFields);
}

void readMyAllTurnReward() {
  model().turn.savedTurnRewards = turnRewards.read<MyTurnReward>(readRoleRecord(turnRewardRecord), turnRewardFields);
}

}  // namespace DataBase
