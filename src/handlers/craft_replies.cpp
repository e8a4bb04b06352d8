/*
 * Handles the answers to making items out of others: results go into the model, ingredients leave
 * the bag, and the screens are told. Crafting leans on two helpers that both change the model and
 * answer whether a worn piece was touched, since the hero's status needs a refresh only then. The
 * bag refresh events go out after the handler's own bag changes, so that listeners find the new
 * contents.
 */
#include "handlers/craft_replies.h"

#include <string_view>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/forge.h"
#include "client/items/item_parsers.h"
#include "client/player/player_parsers.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/event_bus.h"
#include "handlers/bag_updates.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"
#include "widgets/rewards.h"

namespace NetPort {
namespace {

/// True when the piece is worn: then "refresh_status" has been fired.
bool placeCrafted(const Reply& reply) {
  ItemRef piece;
  // The result lies under one of three keys, tried in this order; a pet is assumed when there is
  // neither a coat nor a prop.
  if (const Reply coat = reply.object(key::coat)) {
    piece = receivedItem(coat, getCoatFromObj);
  } else if (const Reply prop = reply.object(key::prop)) {
    // A prop is never reported as worn, so its position isn't looked at.
    model().bag.updateOneBagEqu(receivedItem(prop, getPropFromObj));
    return false;
  } else {
    piece = receivedItem(reply.object(key::pet), getPetFromObj);
  }
  placeItem(piece);
  // The null test has to stand first, as the position is read through the reference.
  return piece && position::isWorn(piece->iPos);
}

/// True when the piece is worn, so that the hero's status has changed.
bool updateCraftProgress(int pos, int progress) {
  if (!position::isWorn(pos)) {
    model().bag.updateOneBagEquCraft3(pos, progress);
    return false;
  }
  model().bag.updateOneBodyEquCraft3(pos, progress);
  return true;
}

void dealEquCraft1(const Reply& reply) {
  const bool succeeded = reply.flag(key::success);
  Utility::showInfoWithKey(succeeded ? "craft_suc" : "craft_fail");
  // A failed craft places nothing, and statusShown is then false.
  const bool statusShown = succeeded && placeCrafted(reply);
  // The order of the tests matters: updateCraftProgress must run for its effect on the model even
  // if the status has been refreshed, so the test of statusShown stands last. With a worn result
  // and a worn piece at pos0, the status is refreshed once and not twice.
  if (reply.has(key::craft3) && updateCraftProgress(positionIn(reply, key::pos0), reply.integer(key::craft3)) &&
      !statusShown) {
    fire(event::refreshStatus);
  }
  updateSystemInfo(reply.object(key::info));
  fire(event::homeInfo);
  // Both removals run after a failed craft too; the ingredients aren't tied to success.
  removeFromBag(reply, key::pos1);
  removeFromBag(reply, key::pos2);
  fire(event::refreshBagExt);
  fire(event::refreshBag);
  fire(succeeded ? event::craftSucceed : event::craftFail);
}

void dealEquGemFuse(const Reply& reply) {
  removeFromBag(reply, key::pos0);
  removeFromBag(reply, key::pos1);
  addToBag(receivedItem(reply.object(key::prop), getPropFromObj));
  fire(event::refreshBag);
  fire(event::craftSucceed);
}

void dealEquConvert(const Reply& reply) {
  model().bag.updateOneBagEqu(receivedItem(reply.object(key::coat), getCoatFromObj));
  model().bag.updateOneBagEqu(receivedItem(reply.object(key::pet), getPetFromObj));
  updateSystemInfo(reply.object(key::info));
  fire(event::homeInfo);
  // Here "success" is a number handed on with the event, not a yes or no. Without it convertAuto
  // isn't fired.
  if (reply.has(key::success)) fire(event::convertAuto, reply.integer(key::success));
  fire(event::refreshBagExt);
}

void dealEquDisenchant(const Reply& reply) {
  updateSystemInfo(reply.object(key::info));
  fire(event::homeInfo);
  Utility::showGains({{RewardType::Star1, reply.integer(key::star1)},
                      {RewardType::Star2, reply.integer(key::star2)},
                      {RewardType::Star3, reply.integer(key::star3)},
                      {RewardType::Star4, reply.integer(key::star4)}});
  // The forge's own state is brought up to date before the event, so a listener doesn't see the
  // unfinished one.
  model().forge.finishDisenchant();
  fire(event::refreshDecompose);
}

}  // namespace
}  // namespace NetPort

void addCraftReplies(ReplyTable& table) {
  using namespace NetPort;
  // Both commands share one handler and one set of warnings, so a change here reaches both.
  for (const std::string_view command : {cmd::equCraft1, cmd::equCraftNew}) {
    table.add(command, dealEquCraft1)
        .warns({{7, "syn_7"}, {11, "syn_0"}, {8, "craft_full_level"}, {13, "craft_over_level"}});
  }
  table.add(cmd::equGemFuse, dealEquGemFuse);
  table.add(cmd::equConvert, dealEquConvert).warns({{26, "convert_same"}}).firesOnFailure(event::fail);
  table.add(cmd::itemConvList).silent();
  table.add(cmd::equDisen, dealEquDisenchant);
}
