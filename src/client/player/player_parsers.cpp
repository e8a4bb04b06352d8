/*
 * Copies parts of a server reply into the player's state in the model, field by field and in
 * place. Values read through update keep what they held when the reply lacks their key, so a
 * partial reply merges with earlier ones. Only the material counts announce themselves with an
 * event; the other two parsers leave that to the caller.
 */
#include "client/player/player_parsers.h"

#include "client/client.h"
#include "client/countdown_parser.h"
#include "client/player/player.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"

void NetPort::updateSystemInfo(const Reply& info) {
  SystemInfo& today = model().player.systemInfo;
  info.update(key::bCount, today.energyBought);
  info.update(key::crCount, today.craftCount);
  info.update(key::covCount, today.convertCount);
  info.update(key::dsnCount, today.disenchantCount);
  info.update(key::exCount, today.goldExchanges);
  // The countdown goes through its own parser, since it is a Countdown and not a plain number.
  updateCountdown(info, key::giveCd, today.giveHp);
}

void NetPort::updateLoginInfo(const Reply& info) {
  LoginInfo& login = model().player.loginInfo;
  info.update(key::sign1, login.diamondGiftReady);
  info.update(key::inlineReward, login.onlineRewardStep);
  info.update(key::sign2, login.onlineRewardReady);
  info.update(key::chName, login.needRename);
}

// The keys count tiers from 1 and the arrays from 0, so "reset1" lands in reset[0] and "turn3" in
// turn[2].
void NetPort::updateTuneNumInfo(const Reply& tune) {
  TuneCounts& counts = model().player.tuneCounts;
  tune.update(key::reset1, counts.reset[0]);
  tune.update(key::reset2, counts.reset[1]);
  tune.update(key::reset3, counts.reset[2]);
  tune.update(key::reset4, counts.reset[3]);
  tune.update(key::rein1, counts.rein[0]);
  tune.update(key::rein2, counts.rein[1]);
  tune.update(key::rein3, counts.rein[2]);
  tune.update(key::rein4, counts.rein[3]);
  tune.update(key::cty, counts.cty);
  // Assigned on every call, whatever it held before, unlike the counts read through update.
  counts.lock = tune.integer(key::lock);
  tune.update(key::risk1, counts.risk1);
  tune.update(key::risk2, counts.risk2);
  tune.update(key::risk3, counts.risk3);
  tune.update(key::pet1, counts.pet1);
  tune.update(key::pet2, counts.pet2);
  tune.update(key::lott1, counts.lott1);
  tune.update(key::lott2, counts.lott2);
  tune.update(key::turn1, counts.turn[0]);
  tune.update(key::turn2, counts.turn[1]);
  tune.update(key::turn3, counts.turn[2]);
  // Fired last, so that listeners find all the counts already written.
  fire(event::refreshRoleInfo);
}

void NetPort::updateTuneIfSent(const Reply& reply) {
  // Without a "tune" object the counts stay as they are and no event is fired.
  if (const Reply tune = reply.object(key::tune)) updateTuneNumInfo(tune);
}
