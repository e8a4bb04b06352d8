/*
 * Brings the player's own variables into the client model and tells the screens about them. A
 * login reply comes in through updateVarInfo, which copies its values into loginVars. Later
 * changes come in through dealUserVarUpdate, which drops those of other users and turns the rest
 * into events. Where a change is also written to the model, that happens before the event fires,
 * so a listener finds the new values. A changed role id goes to enterRole instead, which clears
 * the user data and asks the server for the new role's.
 */
#include "net/user_variables.h"

#include <array>

#include "client/atlas/atlas.h"
#include "client/atlas/stages.h"
#include "client/cache/notices.h"
#include "client/chat/chat_parsers.h"
#include "client/client.h"
#include "client/player/attribute_parsers.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/session.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "core/item_names.h"
#include "core/lists.h"
#include "core/words.h"
#include "net/sfs_controller.h"

namespace NetPort {
namespace {

constexpr std::string_view loginPrefix = "uv_";

// The integers that updateVarInfo looks for in a login reply. A number that is not listed here is
// not copied.
constexpr std::array snapshotNumbers{
    loginVar::dbId,  loginVar::diamond, loginVar::gold,  loginVar::coupon, loginVar::exp,   loginVar::icon,
    loginVar::level, loginVar::hp,      loginVar::atlas, loginVar::iapBuy, loginVar::vip,   loginVar::vipScore,
    loginVar::cage,  loginVar::bagPage, loginVar::stock, loginVar::repu,   loginVar::teach, loginVar::leagueId,
    var::soulCnt,    var::equIdx,       var::warrior,    var::spirit,      var::holyWater,  var::blueEng,
    var::redEng,     var::amuletPage,   var::glyphsPage, var::refine,      var::curio0,     var::curio1,
    var::curio2,     var::curio3,       var::curio4,     var::curio5};

void readRoleAttributes(const Reply& values) {
  RoleAttributes& mine = model().player.myAttributes;
  updateAttributes(values, mine);
  values.update(key::str, mine.str);
  values.update(key::agi, mine.agi);
  values.update(key::sta, mine.sta);
}

void readAtlasProgress() {
  const MapStage furthest = MapStage::ofNumber(model().getMyIntVar(var::atlas));
  model().atlas.maxAtlasId = furthest.chapter;
  model().atlas.maxLevelId = furthest.level;
  // Won only when the stage lies beyond the last map: with g_atlas_iMaxMap at 10, chapter 11
  // counts and chapter 10 does not.
  model().atlas.isAtlasWin = furthest.chapter > g_atlas_iMaxMap;
}

// The user data is cleared before the tutorial status is set and the request goes out, so that the
// clearing cannot wipe either the status or what the answer brings.
void enterRole() {
  model().session.iCurUid = model().getMyIntVar(var::dbId);
  model().clearUserData();
  model().tutorial.teachStatus = model().getMyIntVar(var::teach);
  // Its answer names the worn items and the chat's last lines, whose words the parsing thread reads meanwhile.
  std::vector<std::string> words = Utility::itemNameFiles();
  Utility::mergeVector(words, chatLineWordFiles());
  readWordsAhead(words);
  PlayerRequests::sendSystemInit(DataBase::readPopupNoticeListLastId());
}

}  // namespace

void updateVarInfo(const Reply& snapshot) {
  UserVarInfo& copy = model().player.loginVars;
  snapshot.update(loginVar::account, copy.account);
  snapshot.update(loginVar::nickname, copy.nickname);
  for (std::string_view name : snapshotNumbers) {
    int value = 0;
    // A number that the reply does not yield keeps its earlier value in the copy rather than
    // turning into 0.
    if (!snapshot.update(name, value)) continue;
    // The copy is keyed without the prefix: "uv_x" in the reply is stored as "x", and a name
    // without the prefix is stored as it is.
    if (name.starts_with(loginPrefix)) name.remove_prefix(loginPrefix.size());
    copy.numbers[std::string(name)] = value;
  }
}

void dealUserVarUpdate(const sfs::Event& update) {
  const sfs::Client* connection = getSmartFox();
  const sfs::User* me = connection ? connection->mySelf() : nullptr;
  if (!me || !update.user || update.user->id != me->id) return;
  // True when at least one of the names has changed. The blocks below each ask for themselves, so
  // one update can fire several events.
  const auto changed = [&](auto... names) { return (Utility::contains(update.changedVars, names) || ...); };

  if (changed(var::nickname, var::diamond, var::gold, var::level, var::exp, var::icon, var::vip, var::hp, var::stock)) {
    fire(event::refreshRoleInfo);
  }
  if (changed(var::roleAttr)) {
    // The attributes travel as one nested object under roleAttr, not as variables of their own.
    readRoleAttributes(Reply(update.user->variables).object(var::roleAttr));
    fire(event::refreshRoleAttr);
  }
  if (changed(var::atlas)) {
    readAtlasProgress();
    fire(event::refreshAtlasInfo);
  }
  if (changed(var::iapBuy)) fire(event::homeInfo);
  if (changed(var::coupon)) fire(event::refreshCoupon);
  if (changed(var::repuBuy)) fire(event::refreshRepuCoin);
  if (changed(var::dbId)) enterRole();
  if (changed(var::star1, var::star2, var::star3, var::star4)) fire(event::refreshStars);
}

}  // namespace NetPort
