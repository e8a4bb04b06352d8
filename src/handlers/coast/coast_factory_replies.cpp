/*
 * Handles the replies about the league's mechas: listing, control, training, repair, revealing
 * parts and upgrades. Results go into the model's coast state, mostly under factory, and changes
 * to the mecha on show are copied into the shared mechaInfo as well. Repairs and upgrades compare
 * mecha ids first, so a result for another mecha does not alter what is shown. The rows at the end
 * tie each command to its handler, its event and its refusal codes.
 */
#include <algorithm>
#include <utility>

#include "client/battle/battle.h"
#include "client/client.h"
#include "client/coast/coast.h"
#include "client/coast/mecha_parsers.h"
#include "client/league/league_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/coast/coast_rows.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

void updateLeagueDuties(const Reply& reply) {
  // Without an info object the league's figures stay as they are.
  if (const Reply info = reply.object(key::info)) updateLeagueExtInfo(info);
}

// The league's mechas

void dealDefCoastLeaMechaList(const Reply& reply) {
  model().coast.leaMechas = reply.list(key::mechas, getLeagueMechaFromObj);
}

void dealDefCoastMechaList(const Reply& reply) {
  model().coast.shopMechas = reply.list(key::mechas, getShopMechaFromObj);
}

void dealDefCoastMechaInfo(const Reply& reply) {
  DefCoastMechaInfo& shown = model().coast.mechaInfo;
  // A reply without a mecha leaves the one on show in place, but the three numbers below are
  // overwritten each time.
  reply.update(key::mecha, shown, getMechaInfoFromObj);
  shown.count = reply.integer(key::count);
  shown.dia = reply.integer(key::dia);
  shown.lvup = reply.integer(key::lvUp);
}

// Serves both taking control and releasing, so after either one the model holds what the reply
// says about the controller.
void dealDefCoastControl(const Reply& reply) {
  model().coast.factory.controlled = {
      .mid = reply.integer(key::mid), .uid = reply.integer(key::uid), .uname = reply.text(key::uName)};
}

void warnOfTakenMecha() {
  // The warning comes with a callback that refreshes the league's mecha list, as the refusal shows
  // that the list on screen is behind.
  Utility::showWarningCallFunWithKey("defcoast_opt_mecha_had_opt", Callback::unowned(&coastMap::refreshLeaMechaList));
}

// Training

void dealDefCoastInitTrain(const Reply& reply) {
  // Builds one choice from its three keys. The first choice takes its price from a gold key, the
  // other two from dia keys.
  const auto choice = [&](std::string_view price, std::string_view repu, std::string_view hon) {
    return DefCoastTrainChoice{.price = reply.integer(price), .repu = reply.integer(repu), .hon = reply.integer(hon)};
  };
  model().coast.factory.trainChoices = {choice(key::gold1, key::repu1, key::hon1),
                                        choice(key::dia2, key::repu2, key::hon2),
                                        choice(key::dia3, key::repu3, key::hon3)};
}

void dealDefCoastTrain(const Reply& reply) {
  CoastState& coast = model().coast;
  coast.factory.trainGain = {
      .repu = reply.integer(key::repu), .hon = reply.integer(key::hon), .exp = reply.integer(key::exp)};
  coast.defcoast_gobal_exp = coast.factory.trainGain.exp;
  updateTrainedMecha(reply.object(key::mecha), coast.mechaInfo);
  // The experience that a training gives is the mecha's, which the factory tells of after the fight: the result
  // panel's experience is the player's own.
  if (storeFight(reply, fightRules::namedMonsters)) {
    // Has to stand between storeFight, which fills in the battle, and the event that starts the
    // replay; earlier it could be overwritten, later it could be seen.
    model().battle.battleInfo.iExp = 0;
    fire(event::replayBattle);
  }
  // Runs whether or not the reply held a fight that could be stored.
  updateLeagueDuties(reply);
}

void tellOfTodaysTraining() { Utility::showInfo(word("warningWord.plist", "defcoast_had_train_today")); }

// Repairs

void dealDefCoastRepairInfo(const Reply& reply) {
  model().coast.factory.repairInfo = {.needval = reply.integer(key::needVal), .userval = reply.integer(key::userVal)};
}

void dealDefCoastRepair(const Reply& reply) {
  // The number in the message is this constant, not a difference worked out from the reply.
  constexpr int durabilityRegained = 1;

  DefCoastFactory::Repair& repair = model().coast.factory.repair;
  // These two are stored even when no mecha follows, so they belong to the latest repair in either
  // case.
  repair.userval = reply.integer(key::userVal);
  repair.repu = reply.integer(key::repu);

  // Without a mecha the repair names none.
  repair.mid = 0;
  const Reply mecha = reply.object(key::mecha);
  // Leaves before the message, so without a mecha nothing is announced and the mecha on show is
  // untouched.
  if (!mecha) return;
  repair.mid = mecha.integer(key::mid);
  repair.durable = mecha.integer(key::durable);
  repair.min = mecha.integer(key::min);
  repair.max = mecha.integer(key::max);
  repair.hp = mecha.integer(key::hp);
  DefCoastMechaInfo& shown = model().coast.mechaInfo;
  // The screen may have moved on to another mecha since the repair was asked for, and that one
  // must not take these values.
  if (shown.mid == repair.mid) {
    shown.durable = repair.durable;
    shown.min = repair.min;
    shown.max = repair.max;
    shown.hp = repair.hp;
  }
  Utility::showInfo(word("defCoastWord.plist", "word_repair_recover", durabilityRegained));
}

// Parts

/// A reveal of a part that is not shown still counts towards the price of the next.
void dealDefCoastReveal(const Reply& reply) {
  DefCoastFactory::Reveal& revealed = model().coast.factory.reveal;
  // The whole result is replaced, so gained does not keep the amount of an earlier reveal when the
  // part is not found below.
  revealed = {.sid = reply.integer(key::sid), .exp = reply.integer(key::exp)};
  DefCoastMechaInfo& shown = model().coast.mechaInfo;
  const auto part = std::ranges::find(shown.equs, revealed.sid, &DefCoastMechaEqu::id);
  // The exchange stores the new experience and returns the old. A part at 40 with a reply of 55
  // ends at 55, and gained is 15.
  if (part != shown.equs.end()) revealed.gained = safeSubtract(revealed.exp, std::exchange(part->exp, revealed.exp));
  shown.count = safeAdd(shown.count, 1);
  updateLeagueDuties(reply);
}

void dealDefCoastUpgradeInfo(const Reply& reply) {
  model().coast.factory.upgradeInfo = {.hon = reply.integer(key::hon), .val = reply.integer(key::val)};
}

/// A reply without a mecha names none, so that no screen takes an older result for it. Only a result for the mecha on
/// show changes it.
void dealDefCoastUpgradeSkill(const Reply& reply) {
  DefCoastMechaInfo& upgraded = model().coast.factory.upgradedMecha;
  upgraded = {};
  if (const Reply mecha = reply.object(key::mecha)) updateUpgradedMecha(mecha, upgraded);
  DefCoastMechaInfo& shown = model().coast.mechaInfo;
  if (upgraded.mid != shown.mid) return;
  // The cast limits the assignment to the Attributes base. The shown mecha's own fields, such as
  // its count and its parts, are not touched by it.
  static_cast<Attributes&>(shown) = upgraded;
  for (const DefCoastMechaEqu& each : upgraded.equs) {
    for (DefCoastMechaEqu& part : shown.equs) {
      // Parts are matched by id and not by place in the list. A part found on one side only is
      // left alone, and a matched one takes just the four values below.
      if (part.id != each.id) continue;
      part.lv = each.lv;
      part.exp = each.exp;
      part.upexp = each.upexp;
      part.val = each.val;
    }
  }
}

}  // namespace
}  // namespace NetPort

void addCoastFactoryReplies(ReplyTable& table) {
  using namespace NetPort;
  // Wordings and a code that several rows share. The same code can mean different things in
  // different rows: 26 has its own answer for control, release, buying and training.
  constexpr ReplyRoute::Wording lowHonour{13, "defcoast_leahon_notenough"}, notManager{25, "league_need_manager"};
  constexpr int lowDevotion = 27;
  const auto add = [&](std::string_view command, const Event<>& event, ReplyHandler handler) -> ReplyRoute& {
    return addCoastRow(table, command).then(std::move(handler)).fires(event);
  };

  add(cmd::coastLeaMechaList, event::defCoastLeaMechaList, dealDefCoastLeaMechaList).warns({{11, "defcoast_fighting"}});
  add(cmd::coastMechaInfo, event::defCoastMechaInfo, dealDefCoastMechaInfo);
  add(cmd::coastControl, event::defCoastControl, dealDefCoastControl)
      .warns({{8, "defcoast_opt_onemecha_only"}, notManager})
      .onCode(26, warnOfTakenMecha);
  add(cmd::coastRelease, event::defCoastRelease, dealDefCoastControl)
      .warns({notManager, {26, "defcoast_release_selfmecha_only"}});
  add(cmd::coastMechaList, event::defCoastMechaList, dealDefCoastMechaList);
  // Buying has no handler, so this row skips the helper and has only an event and warnings.
  addCoastRow(table, cmd::coastBuyMecha)
      .fires(event::defCoastBuyMecha)
      .warns({lowHonour, notManager, {26, "defcoast_mecha_hadbuy"}});

  add(cmd::coastInitTrain, event::defCoastInitTrain, dealDefCoastInitTrain);
  add(cmd::coastTrain, event::defCoastTrain, dealDefCoastTrain)
      .onCode(26, tellOfTodaysTraining)
      .onCode(lowDevotion, warnOfLowDevotion);

  add(cmd::coastRepairInfo, event::defCoastRepairInfo, dealDefCoastRepairInfo);
  add(cmd::coastRepair, event::defCoastRepair, dealDefCoastRepair)
      .warns({{8, "defcoast_dur_limit"}, {13, "defcoast_repairneed_not_eng"}})
      .onCode(lowDevotion, warnOfLowDevotion);

  add(cmd::coastReveal, event::defCoastReveal, dealDefCoastReveal)
      .warns({{8, "defcoast_mechaunit_exp_limit"}})
      .onCode(lowDevotion, warnOfLowDevotion);
  add(cmd::coastUpgradeInfo, event::defCoastUpgradeInfo, dealDefCoastUpgradeInfo).warns({{12, "reinforce_full"}});
  // Here code 27 is about experience and gets its own wording, so warnOfLowDevotion is not used as
  // it is in the training, repair and reveal rows.
  add(cmd::coastUpgradeSkill, event::defCoastUpgradeSkill, dealDefCoastUpgradeSkill)
      .warns({lowHonour, notManager, {27, "defcoast_exp_notenough"}});
}
