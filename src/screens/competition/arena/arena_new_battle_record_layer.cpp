/*
 * Lists the recent honour arena fights and lets the player replay them, read their messages and
 * avenge them. init asks the server for the records, and the rows are built only when its event
 * arrives, from client().arenaNew. Rows keep the index of their record, and each handler looks it
 * up again through recordAt. A message is shown at once if its text is already held; otherwise it
 * is requested and event_getMsg opens it when it comes.
 */
#include "screens/competition/arena/arena_new_battle_record_layer.h"

#include <string>

#include "client/arena/arena_requests.h"
#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/player/offers.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

// What the server calls the stored fights, when they are asked for again.
constexpr int arenaFightReplay = 1, revengeReplay = 14;
constexpr float spacerHeight = 60;

const ArenaNewInfo& arena() { return client().arenaNew; }

// Null when the index is past the list, as it can be once newer records have replaced those the
// rows were drawn from.
const ArenaNewBattleRecord* recordAt(int index) { return findAt(arena().battleRecords, index); }

// These are the two types for which resultText picks the "new_rev_" sentences. They also decide
// which replay number is sent for the fight.
bool isRevengeFight(const ArenaNewBattleRecord& record) { return record.type == 3 || record.type == 4; }

}  // namespace

void ArenaNewBattleRecordLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ArenaNewRecordRow));
  list.addImages({"jingjichang/win.png", "jingjichang/lost.png"});
}

bool ArenaNewBattleRecordLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaNewBattleRecord))) return false;
  list_ = addListOver<ScrollLayer>(node("layer_bg"));
  ArenaRequests::sendArenaNewBattleRecord();
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  listen(event::newArenaBattleRecord, &ArenaNewBattleRecordLayer::event_getBattleRecord);
  listen(event::newArenaGetMsg, &ArenaNewBattleRecordLayer::event_getMsg);
  // A revenge's reply tells of its fight with an event of its own, and so leads to the battle without an ask.
  Utility::checkTeach(*this);
  return true;
}

std::string ArenaNewBattleRecordLayer::resultText(const ArenaNewBattleRecord& record) {
  // Some results have a sentence of their own when no honour changed hands. A won fight of type 4
  // with 0 honour gives "new_rev_win0", and with 12 honour "new_rev_win2". Types 1 and 3 do not
  // look at the honour, and neither does the default for a lost fight.
  const bool noHonour = record.hon == 0;
  const std::string_view key = [&]() -> std::string_view {
    if (record.win) {
      switch (record.type) {
        case 1: return "new_1";
        case 3: return "new_rev_win1";
        case 4: return noHonour ? "new_rev_win0" : "new_rev_win2";
        default: return noHonour ? "new_0" : "new_10";
      }
    }
    switch (record.type) {
      case 1: return "new_2";
      case 3: return "new_rev_lost1";
      case 4: return noHonour ? "new_rev_lost0" : "new_rev_lost2";
      default: return "new_20";
    }
  }();
  return word("arenaWord.plist", key, record.name, record.hon);
}

std::string ArenaNewBattleRecordLayer::ageText(int seconds) {
  // The game's calendar has months of thirty days and years of twelve months.
  constexpr int minute = 60, hour = 60 * minute, day = 24 * hour, month = 30 * day, year = 12 * month;
  const auto age = [](std::string_view key, int count) { return word("arenaWord.plist", key, count); };
  // Each step is reached only when the larger units came to 0, so the first count that is not 0
  // decides. 90000 seconds are 1 day, with the remaining hour dropped; 7500 seconds are 2 hours.
  if (const int years = seconds / year) return age("new_rev_time1", years);
  if (const int months = (seconds / month) % 12) return age("new_rev_time2", months);
  if (const int days = seconds / day) return age("new_rev_time3", days);
  if (const int hours = (seconds / hour) % 24) return age("new_rev_time4", hours);
  if (const int minutes = (seconds % hour) / minute) return age("new_rev_time5", minutes);
  // Reached below 60 seconds: 30 seconds read as 1 minute.
  return age("new_rev_time5", 1);
}

void ArenaNewBattleRecordLayer::event_getBattleRecord() {
  // The old rows go first, since the event brings the whole list and not just what is new.
  list_->removeAllSubNode(true);
  auto spacer = make<Layer>();
  spacer->setSize({list_->width(), spacerHeight});
  list_->addSubNode(std::move(spacer));
  const std::vector<ArenaNewBattleRecord>& records = arena().battleRecords;
  for (std::size_t i = 0; i < records.size(); ++i) createBattleInfo(records.at(i), static_cast<int>(i));
}

void ArenaNewBattleRecordLayer::createBattleInfo(const ArenaNewBattleRecord& record, int index) {
  UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::ArenaNewRecordRow));
  row->setText("lab_lead", Utility::getWordWithFile("arenaWord.plist", "new_rev_time"));
  Utility::resetSpriteTexture(row->node<Sprite>("sp_result"),
                              Utility::getImagePath(record.win ? "jingjichang/win.png" : "jingjichang/lost.png"));
  row->setText("lab_result", resultText(record));
  row->setText("lab_age", ageText(record.time));

  // revenge says whether the fight offers a revenge at all, and revenged whether it has been
  // taken. A revenge already taken leaves the button in view but disabled.
  row->setVisible("btn_revenge", record.revenge);
  if (record.revenge) {
    row->onTap("btn_revenge", [this, index] { handleRevenge(index); });
    // revcnt is used as a place in the list of costs, so the list's length is also the limit: with
    // three costs, counts 0 to 2 still allow a revenge and 3 does not.
    const bool pricesLeft = record.revcnt < static_cast<int>(arena().revengeCosts.size());
    row->setEnabled("btn_revenge", !record.revenged && pricesLeft);
  }
  if (isRevengeFight(record)) {
    row->onTap("btn_check", [this, index] { handleCheckRevenge(index); });
  } else {
    row->onTap("btn_check", [this, index] { handleCheckBattle(index); });
  }
  row->setVisible("btn_msg", record.msg);
  if (record.msg) row->onTap("btn_msg", [this, index] { handleMsg(index); });
}

void ArenaNewBattleRecordLayer::handleCheckBattle(int index) {
  const ArenaNewBattleRecord* record = recordAt(index);
  if (!record) return;
  askForFight(*this, SceneId::ArenaNew);
  BattleRequests::sendBattleGetVedio(arenaFightReplay, record->fn, record->ft);
}

void ArenaNewBattleRecordLayer::handleCheckRevenge(int index) {
  const ArenaNewBattleRecord* record = recordAt(index);
  if (!record) return;
  askForFight(*this, SceneId::ArenaNew);
  // The stored fight is named by the same two fields as in handleCheckBattle; only the replay
  // number differs.
  BattleRequests::sendBattleGetVedio(revengeReplay, record->fn, record->ft);
}

void ArenaNewBattleRecordLayer::handleMsg(int index) {
  const ArenaNewBattleRecord* record = recordAt(index);
  if (!record) return;
  const auto fetched = arena().recordMessages.find(record->recid);
  // Texts already fetched are kept by record id, so reading a message again needs no request.
  if (fetched != arena().recordMessages.end()) return createWriteMailLaer(record->name, fetched->second);
  ArenaRequests::sendArenaNewGetMsg(record->recid);
}

void ArenaNewBattleRecordLayer::event_getMsg() {
  const ArenaNewInfo& info = arena();
  const auto fetched = info.recordMessages.find(info.messageRecordId);
  const ArenaNewBattleRecord* record = findBy(info.battleRecords, &ArenaNewBattleRecord::recid, info.messageRecordId);
  // The reply gives only the record's id, and the writer's name has to come from the list. If the
  // text or the record is not there, nothing opens.
  if (fetched == info.recordMessages.end() || !record) return;
  createWriteMailLaer(record->name, fetched->second);
}

// Both views are copied into strings, so the popup does not depend on the records or messages they
// were taken from.
void ArenaNewBattleRecordLayer::createWriteMailLaer(std::string_view name, std::string_view text) {
  openPopupOn(*this, LayerId::WriteMail, PopupOpenStyle::Dim,
              WriteMailData{.mode = WriteMailMode::ArenaMessageRead,
                            .receiverId = 0,
                            .receiverName = std::string(name),
                            .content = std::string(text)});
}

void ArenaNewBattleRecordLayer::handleRevenge(int index) {
  const ArenaNewBattleRecord* record = recordAt(index);
  if (!record) return;
  // The id is copied, not the pointer to the record, because the prompt may be answered after the
  // records have been replaced.
  const auto revenge = [this, recordId = record->recid] {
    askForFight(*this, SceneId::ArenaNew);
    ArenaRequests::sendArenaNewRevenge(recordId);
  };
  // The first revenge is free and goes out without a prompt. With revcnt 1 the price is the list's
  // entry at place 1, and the prompt is told that this is revenge number 2.
  if (record->revcnt < 1) return revenge();
  const int* price = findAt(arena().revengeCosts, record->revcnt);
  if (!price) return;
  // The callback uses this screen, so it is handed over together with it.
  Utility::confirmPrice("arena_3", {*this, revenge}, *price, record->revcnt + 1);
}
