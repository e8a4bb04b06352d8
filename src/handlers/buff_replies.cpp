/*
 * Copies the server's account of its bonuses, events, features and champions into the shared
 * SystemBuff, and sets the clock, prices and module parameters that come in the same reply. One
 * handler, dealSystemGetBuff, passes the reply or an object inside it to small helpers. Some of
 * them keep the old value of a key that is left out, others overwrite their fields each time. The
 * follow-up requests and the refresh event come last, when the model has been filled.
 */
#include "handlers/buff_replies.h"

#include "client/arena/arena_new.h"
#include "client/client.h"
#include "client/henshin/henshin_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "core/config/equipment.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "core/game_time.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"

namespace {

constexpr int noCarnival = -1;
constexpr int noTransformation = -1;

/// These stay as they are when the server leaves them out.
void updateBonuses(const Reply& reply, SystemBuff& buff) {
  reply.update(key::shop, buff.shop);
  reply.update(key::iap, buff.iap);
  reply.update(key::exp, buff.exp);
  reply.update(key::repu, buff.repu);
  reply.update(key::room, buff.room);
  reply.update(key::ym, buff.ym);
  reply.update(key::card, buff.card);
  reply.update(key::riskBoost, buff.riskboost);
  reply.update(key::tourStart, buff.tourstart);
  reply.update(key::serverJoin, buff.serverjoin);
  reply.update(key::serverTour, buff.servertour);
  reply.update(key::fCharge, buff.fcharge);
}

// Unlike the bonuses, these fields are assigned on each reply, so nothing from an earlier reply
// lingers here.
void readEvents(const Reply& reply, SystemBuff& buff) {
  buff.task = reply.flag(key::task);
  buff.recdust = reply.flag(key::recDust);
  buff.question = reply.flag(key::question);
  buff.chaltour = reply.flag(key::chalTour);
  buff.turn = reply.flag(key::turn);
  buff.selfboost = reply.flag(key::selfBoost);
  buff.act = reply.flag(key::act);
  buff.mc = reply.flag(key::mc);
  // The fallback is -1 and not 0, so that a reply without this key can be told from one that sends
  // 0.
  buff.actfb = reply.integer(key::actFb, noCarnival);
  buff.glylv = reply.integer(key::glyLv);
}

// Runs only when the reply holds the client object. Without that object the switches keep their
// earlier values.
void readFeatures(const Reply& features, SystemBuff& buff) {
  buff.openNewleague = features.flag(key::newLea);
  buff.openPetEvolve = features.flag(key::petEvo);
  buff.openGemFuse = features.flag(key::gemFuse);
  buff.arena = features.flag(key::arena);
  buff.phan = features.flag(key::phan);
  buff.coast = features.flag(key::coast);
  buff.skres = features.flag(key::skRes);
  buff.fd = features.flag(key::fd);
  buff.present = features.flag(key::present);
  buff.arch = features.flag(key::arch);
  buff.auc = features.flag(key::auc);
  buff.craft = features.flag(key::craft);
  buff.explore = features.flag(key::explore);
  buff.tour = features.flag(key::tour);
  buff.mer = features.flag(key::mer);
  buff.team = features.flag(key::team);
  buff.door = features.flag(key::door);
  buff.manor = features.flag(key::manor);
  buff.reveal = features.flag(key::reveal);
  buff.coatevo = features.flag(key::coatEvo);
  buff.teamtour = features.flag(key::teamTour);
  buff.tst = features.flag(key::tst);
  buff.wizard = features.flag(key::wizard);
}

void updateChampion(const Reply& holder, Champion& champion) {
  champion.uid = holder.integer(key::uid);
  holder.update(key::icon, champion.icon);
  holder.update(key::name, champion.name);
}

void readUnconvertibleIds(const Reply& reply) {
  // The five lists are merged into one, so the old ids must go first, or each new reply would add
  // them again.
  g_unConverCoatid.clear();
  for (const std::string_view list : {key::pet1, key::coat1, key::coat2, key::coat3, key::coat4}) {
    for (const int id : reply.integers(list)) g_unConverCoatid.push_back(id);
  }
}

void updateServerClock(const Reply& reply) {
  // The condition holds only when the reply has a time. Without one, reported goes back to 0 and
  // no older time passes for a fresh one.
  if (int now = 0; reply.update(key::time, now)) {
    serverClock().set(now);
  } else {
    serverClock().reported = 0;
  }
}

// These prices are globals, not part of the model. A price that is left out keeps the value it
// had.
void updateCoatEvolutionPrices(const Reply& prices) {
  prices.update(key::repu, g_coatevo_iRepuCoin);
  prices.update(key::resetGold, g_coatevo_iResetGold);
  prices.update(key::lockDia, g_coatevo_iLockDia);
  prices.update(key::attrLock, g_coatevo_iAttrLockDia);
  prices.update(key::cur1, g_coatevo_vActivateCurrency1);
  prices.update(key::cur2, g_coatevo_vActivateCurrency2);
  prices.update(key::cur3, g_coatevo_vActivateCurrency3);
  prices.update(key::cur4, g_coatevo_vActivateCurrency4);
}

void dealSystemGetBuff(const Reply& reply) {
  SystemBuff& buff = model().systemBuff;
  updateBonuses(reply, buff);
  readEvents(reply, buff);
  if (const Reply features = reply.object(key::client)) readFeatures(features, buff);
  updateChampion(reply.object(key::leader), buff.leader);
  updateChampion(reply.object(key::cham), buff.champion);
  updateChampion(reply.object(key::teamCham), buff.teamChampion);

  NetPort::updateSystemParams(reply.object(key::params));
  readUnconvertibleIds(reply);
  reply.update(key::hon, model().arenaNew.titleHonour);
  updateServerClock(reply);
  model().mercenary.merpos = reply.integer(key::merPos);
  model().mercenary.teampos = reply.integer(key::teamPos);
  updateCoatEvolutionPrices(reply.object(key::coatEvo));
  NetPort::updateWizardParams(reply.object(key::wizard));

  // Has to follow readFeatures when the client object came, because that is what sets phan for
  // this reply. The -1 says that no particular transformation is meant.
  if (buff.phan) HenshinRequests::sendHenshin(cmd::phanGetAttr, noTransformation);
  PlayerRequests::sendSystemBackReward();
  // Fired after all the updates, so that a listener which reads the model finds this reply's
  // values.
  fire(event::refreshBuff);
}

}  // namespace

void addBuffReplies(ReplyTable& table) {
  table.add(cmd::sysGetBuff, dealSystemGetBuff).silent();
  table.add(cmd::sysBackReward).readsNoCode();
}
