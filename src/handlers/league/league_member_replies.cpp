/*
 * Keeps the model of the player's own league in step with the server. The info reply loads the
 * league, its parameters and its members; many later replies name just a uid, and their handlers
 * patch that member in the list before firing the refresh events. The member list is the state
 * shared by nearly all of this, and the league's cur has to follow its size. Posts and the line-up
 * right are tied together, so a change of post must respect the order in which the two are
 * updated.
 */
#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/league/league.h"
#include "client/league/league_parsers.h"
#include "core/config/league.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/league/league_refusals.h"
#include "handlers/league/league_replies.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

// The post is cast straight from the server's number, so the values of LeaguePost have to match
// the ones that the server sends.
LeagueMember readMember(const Reply& entry) {
  return {.uid = entry.integer(key::uid),
          .rank = entry.integer(key::rank),
          .lv = entry.integer(key::lv),
          .devo = entry.integer(key::devo),
          .daydev = entry.integer(key::dayDev),
          .name = entry.text(key::name),
          .pos = static_cast<LeaguePost>(entry.integer(key::pos)),
          .icon = entry.integer(key::icon),
          .embattle = entry.flag(key::embattle)};
}

// Applicants arrive with userId and userName; the id lands in uid, by which a handled application
// is later removed.
Invitation readApplicant(const Reply& entry) {
  return {.uid = entry.integer(key::userId),
          .name = entry.text(key::userName),
          .icon = entry.integer(key::icon),
          .level = entry.integer(key::level)};
}

std::vector<LeagueMember>& members() { return model().league.leagueMembers; }

// Points into the member vector, so the result must not be kept across a change of the list.
// Callers test it for null, which covers a uid that is not a member.
LeagueMember* namedMember(const Reply& reply) { return findBy(members(), &LeagueMember::uid, reply.integer(key::uid)); }

// Has to be called after any change in the number of members, as cur is stored and not computed on
// demand.
void countMembers() { model().league.league.cur = static_cast<int>(members().size()); }

/// Answers whether the reply brought the members.
bool updateLeagueMember(const Reply& reply) {
  if (!reply.update(key::list, members(), readMember)) return false;
  countMembers();
  return true;
}

void dealLeagueGetInfo(const Reply& reply) {
  updateLeagueInfo(reply.object(key::info));
  updateLeague(reply.object(key::league));
  // Comes after updateLeague so that the counted cur has the last word. The events wait until all
  // four parts are stored.
  updateLeagueMember(reply);
  updateLeagueParams(reply.object(key::params));
  fire(event::refreshLeagueMember);
  fire(event::refreshLeagueInfo);
  fire(event::addEnterHelper, HelperGroup::League);
}

void dealLeagueEditNotice(const Reply& reply) {
  model().league.league.notice = reply.text(key::cnt);
  fire(event::refreshLeagueInfo);
  Utility::showWarningWithKey("save_edit");
}

// Unlike the notice, a changed intro fires no event; the player just sees the confirmation.
void dealLeagueEditIntro(const Reply& reply) {
  model().league.league.intro = reply.text(key::cnt);
  Utility::showWarningWithKey("save_edit");
}

// Fires the same event as the row for leaving, so listeners treat a dismissed league like one that
// was left.
void dealLeagueDismiss() { fire(event::exitLeague); }

// Applicants

void dealLeagueGetApp(const Reply& reply) {
  model().league.leagueApplications = reply.list(key::list, readApplicant);
  fire(event::refreshLeagueApply);
}

void dealLeagueDealApp(const Reply& reply) {
  // The application goes whatever was decided. The member list is refreshed only if the reply
  // brought one.
  removeBy(model().league.leagueApplications, &Invitation::uid, reply.integer(key::uid));
  if (updateLeagueMember(reply)) fire(event::refreshLeagueMember);
  fire(event::refreshLeagueApply);
}

void dealLeagueClearInv() {
  model().league.leagueApplications.clear();
  fire(event::refreshLeagueApply);
}

// Posts

/// Comes before a change of posts, so that whoever rises by it keeps a right that they had.
void takeLineUpRightFromOfficers() {
  for (LeagueMember& member : members()) {
    if (member.pos != LeaguePost::Member) member.embattle = false;
  }
}

void dealLeaguePromote(const Reply& reply) {
  const int uid = reply.integer(key::uid);
  // The order matters: a plain member with the right who is promoted still counts as Member here
  // and keeps it. Run after the loop, this would see a ViceLeader and take the right away.
  takeLineUpRightFromOfficers();
  for (LeagueMember& member : members()) {
    if (member.uid == uid) member.pos = LeaguePost::ViceLeader;
  }
  fire(event::refreshLeagueMember);
}

// Changes the post alone; the line-up right stays as it was.
void dealLeagueDemote(const Reply& reply) {
  if (LeagueMember* member = namedMember(reply)) member->pos = LeaguePost::Member;
  fire(event::refreshLeagueMember);
}

void dealLeagueResign(const Reply& reply) {
  const int successor = reply.integer(key::uid);
  takeLineUpRightFromOfficers();
  // One pass settles both sides of the handover. The leader's name is also stored in league.mname
  // and the player's own post in leagueInfo.pos, so each copy has to change along with the member
  // entry.
  for (LeagueMember& member : members()) {
    if (member.uid == successor) {
      member.pos = LeaguePost::Leader;
      model().league.league.mname = member.name;
    } else if (model().isMe(member.uid)) {
      member.pos = LeaguePost::Member;
      model().league.leagueInfo.pos = LeaguePost::Member;
    }
  }
  fire(event::refreshLeagueInfo);
  fire(event::refreshLeagueMember);
}

// A function and not a plain warning key, because the required level is filled into the text.
void warnOfSuccessorLevel() {
  Utility::showWarning(word("warningWord.plist", "league_resign_level", g_league_iReqLevel));
}

void dealLeagueFireOut(const Reply& reply) {
  // The count is redone only if a member was removed; an unknown uid leaves the list and cur
  // alone.
  if (removeBy(members(), &LeagueMember::uid, reply.integer(key::uid))) countMembers();
  fire(event::refreshLeagueInfo);
  fire(event::refreshLeagueMember);
}

void dealLeagueGiveEmbattle(const Reply& reply) {
  const int uid = reply.integer(key::uid);
  // Gives the right to the named member and takes it from everyone else in the same pass. If the
  // uid matches nobody, no member has it afterwards.
  for (LeagueMember& member : members()) member.embattle = member.uid == uid;
  fire(event::refreshLeagueMember);
}

void dealLeagueCancelEmbattle(const Reply& reply) {
  if (LeagueMember* member = namedMember(reply)) member->embattle = false;
  fire(event::refreshLeagueMember);
}

}  // namespace
}  // namespace NetPort

void addLeagueMemberReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::leaGetInfo, dealLeagueGetInfo).silent();
  table.add(cmd::leaGetMember);  // the members are taken from "lea.getinfo"
  table.add(cmd::leaDonate);
  table.add(cmd::leaExit).fires(event::exitLeague);
  // Rows made by addLeaderCommand already warn on codes 24 and 25; a warns call chained to them
  // adds the codes special to that command.
  addLeaderCommand(table, cmd::leaDismiss, dealLeagueDismiss);
  addLeaderCommand(table, cmd::leaEditNotice, dealLeagueEditNotice)
      .warns({{12, "league_notice_len"}, {23, "league_edit_badword"}});
  addLeaderCommand(table, cmd::leaEditIntro, dealLeagueEditIntro)
      .warns({{12, "league_intro_len"}, {23, "league_edit_badword"}});

  addLeaderCommand(table, cmd::leaGetApp, dealLeagueGetApp);
  addLeaderCommand(table, cmd::leaDealApp, dealLeagueDealApp)
      .warns({{8, "league_apply_full"}, {10, "league_apply_count"}, {26, "league_apply_dup"}});
  // Refusals here come as codes 2 and 4 instead of 24 and 25, so the row is added without
  // addLeaderCommand.
  table.add(cmd::leaClearInv, dealLeagueClearInv).warns({{2, "league_not_master"}, {4, "league_not_member2"}});

  addLeaderCommand(table, cmd::leaPromote, dealLeaguePromote).warns({{11, "league_not_member"}});
  addLeaderCommand(table, cmd::leaDemote, dealLeagueDemote);
  addLeaderCommand(table, cmd::leaResign, dealLeagueResign).onCode(13, warnOfSuccessorLevel);
  // Codes are read per command: 11 means "league_not_master" here but "league_not_member" when
  // promoting.
  table.add(cmd::leaFireOut, dealLeagueFireOut).warns({{11, "league_not_master"}});
  addLeaderCommand(table, cmd::leaGiveEmbattle, dealLeagueGiveEmbattle);
  table.add(cmd::leaCancelEmbattle, dealLeagueCancelEmbattle);
}
